// What becomes of the bank's file while the program runs, before a window that reads the bank
// opens: deleted, moved away, replaced by any other file or a folder, or made read-only. The window
// reads the bank the program holds open, the program goes on until the user ends it, nothing at
// the path is written, the bank is read-only for the run, and a store is refused in the one line
// once the state has been told. Each window is opened as the user opens it, on the sample bank; a
// path is read-only for the whole run, so each case is a test (and a bank path) of its own.

#include "framework/Application.h"
#include "framework/WindowHost.h"
#include "printing/frmBuild.h"
#include "questions/DrillFixture.h"
#include "questions/frmInput.h"
#include "shell/ReadOnlyBank.h"
#include "support/BankFaults.h"
#include "support/PathChanges.h"
#include "support/PrintedJob.h"
#include "support/RealInput.h"
#include "terms/frmReview.h"
#include "terms/frmTerms.h"
#include "terms/frmVocab.h"
#include "contents/frmNR.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <functional>
#include <ostream>

namespace {

const QString kChapter = QStringLiteral("Airway Management");

// The window when it is open.
template <class W>
W* opened()
{
    return W::exists() ? W::instance() : nullptr;
}

QStringList sorted(QStringList rows)
{
    std::sort(rows.begin(), rows.end());
    return rows;
}

// "Load Chapter" on the chapter, clicked.
frmMain* loadChapter(frmContents* hub)
{
    ChooseRow(hub->List1, kChapter);
    real::Click(hub->cmdLoadChapter);
    return opened<frmMain>();
}

// The main window's "Print", clicked.
frmBuild* printingCentre(frmContents* hub)
{
    frmMain* main = loadChapter(hub);
    if (!main)
        return nullptr;
    real::Click(main->cmdBuild);
    return opened<frmBuild>();
}

frmTerms* glossary(frmContents* hub)
{
    real::Click(hub->cmdTerms);
    return opened<frmTerms>();
}

struct WindowRow {
    const char* name;
    std::function<void(frmContents*)> before;   // while the bank is there: what it holds, what is open
    std::function<QStringList()> expected;      // what the window should show, read while the bank is there
    std::function<Window*(frmContents*)> open;  // as the user opens it once the bank went
    std::function<QStringList(Window*)> shown;
    std::function<void(Window*)> store;         // a command whose work is to store, clicked
};

template <class W>
W* as(Window* w)
{
    return static_cast<W*>(w);
}

// Only the hub's own launcher opens the review notes and the registry scores: its buttons for
// them are never shown.
const WindowRow kWindows[] = {
    {"main window",
     [](frmContents*) {},
     [] { return BankTest::Column("SELECT Question FROM Questions WHERE Chapter = ?", "Question", {kChapter}); },
     [](frmContents* hub) -> Window* { return loadChapter(hub); },
     [](Window* w) { return BankTest::ColumnOf(*as<frmMain>(w)->rs, QStringLiteral("Question")); },
     [](Window* w) { real::Click(as<frmMain>(w)->cmdClone); }},
    {"printing centre",
     [](frmContents*) { BankTest::Execute("UPDATE Settings1 SET fontmain = 'Serif', fontbold = '14', fontItal = '12'"); },
     [] { return QStringList{"Serif", "14", "12"}; },
     [](frmContents* hub) -> Window* { return printingCentre(hub); },
     [](Window* w) {
         auto* centre = as<frmBuild>(w);
         return QStringList{centre->txtFont->Text(), centre->txtFontSize->Text(), centre->txtPrintFont->Text()};
     },
     [](Window* w) { real::Click(as<frmBuild>(w)->cmdChange); }},
    // The centre open before the bank went takes a fresh connection for the test.
    {"printing centre's random terminology test",
     [](frmContents* hub) { ASSERT_TRUE(printingCentre(hub)); },
     [] { return QStringList{"3"}; },
     [](frmContents*) -> Window* {
         frmBuild* centre = opened<frmBuild>();
         if (!centre)
             return nullptr;
         real::Click(centre->txtRanTest);
         real::Type(centre->txtRanTest->widget(), QStringLiteral("3"));
         QueuePdf();
         real::Click(centre->cmdTermTest);
         return centre;
     },
     [](Window* w) { return QStringList{QString::number(as<frmBuild>(w)->rs->RecordCount())}; },
     [](Window* w) { real::Click(as<frmBuild>(w)->cmdChange); }},
    // The main window open before the bank went; the dialog's "Ok" takes a fresh connection.
    {"random test dialog",
     [](frmContents* hub) { ASSERT_TRUE(loadChapter(hub)); },
     [] { return QStringList{"2"}; },
     [](frmContents*) -> Window* {
         frmMain* main = opened<frmMain>();
         if (!main)
             return nullptr;
         real::ChooseFromMenuBar(main, QStringLiteral("mnuQuestions"), QStringLiteral("RandomFromCurrent"));
         frmInput* dialog = opened<frmInput>();
         if (!dialog)
             return nullptr;
         real::Click(dialog->txtInput);
         real::Type(dialog->txtInput->widget(), QStringLiteral("2"));
         real::Click(dialog->cmdOK);
         return main;
     },
     [](Window* w) { return QStringList{QString::number(as<frmMain>(w)->rs->RecordCount())}; },
     [](Window* w) { real::Click(as<frmMain>(w)->cmdClone); }},
    {"glossary",
     [](frmContents*) {},
     [] { return sorted(BankTest::Column("SELECT terms FROM Terms", "terms")); },
     [](frmContents* hub) -> Window* { return glossary(hub); },
     [](Window* w) { return sorted(RowsOf(as<frmTerms>(w)->List1)); },
     [](Window* w) { real::Click(as<frmTerms>(w)->cmdUnlock); }},
    {"vocabulary test builder",
     [](frmContents*) {},
     [] { return sorted(BankTest::Column("SELECT terms FROM Terms", "terms")); },
     [](frmContents* hub) -> Window* {
         frmTerms* terms = glossary(hub);
         if (!terms)
             return nullptr;
         real::Click(terms->cmdCreate);
         return opened<frmVocab>();
     },
     [](Window* w) { return sorted(RowsOf(as<frmVocab>(w)->List1)); },
     [](Window* w) { real::Click(as<frmVocab>(w)->cmdClear); }},
    {"review notes",
     [](frmContents*) {},
     [] { return BankTest::Column("SELECT Chapter FROM Recall ORDER BY ID", "Chapter"); },
     [](frmContents* hub) -> Window* {
         hub->cmdReview->Push();
         return opened<frmReview>();
     },
     [](Window* w) { return RowsOf(as<frmReview>(w)->List1); },
     [](Window* w) { real::Click(as<frmReview>(w)->cmdUnlock); }},
    {"registry scores",
     [](frmContents*) { BankTest::Execute("UPDATE Chapters SET Line = '80' WHERE Chapter = 'NR - Trauma'"); },
     [] { return QStringList{"80"}; },
     [](frmContents* hub) -> Window* {
         hub->cmdNR->Push();
         return opened<frmNR>();
     },
     [](Window* w) { return QStringList{as<frmNR>(w)->txt3->Text()}; },
     // The window stores nothing of its own: the hub behind it, "Add New Chapter".
     [](Window*) { real::Click(frmContents::instance()->cmdNew); }},
    {"term chosen in an open glossary",
     [](frmContents* hub) { ASSERT_TRUE(glossary(hub)); },
     [] { return QStringList{BankTest::Value("SELECT def FROM Terms ORDER BY terms LIMIT 1 OFFSET 1", "def")}; },
     [](frmContents*) -> Window* {
         frmTerms* terms = opened<frmTerms>();
         if (!terms)
             return nullptr;
         ChooseRow(terms->List1, sorted(RowsOf(terms->List1)).value(1));
         return terms;
     },
     [](Window* w) { return QStringList{as<frmTerms>(w)->txtDef->Text()}; },
     [](Window* w) { real::Click(as<frmTerms>(w)->cmdUnlock); }},
    {"hub adding a chapter",
     [](frmContents*) {},
     [] { return BankTest::Column("SELECT Chapter FROM Chapters ORDER BY ID", "Chapter"); },
     [](frmContents* hub) -> Window* {
         real::Click(hub->cmdNew);
         real::Type(hub->txtNewChapter->widget(), QStringLiteral("Burns"));
         real::Click(hub->cmdSave);
         return hub;
     },
     [](Window* w) { return RowsOf(as<frmContents>(w)->List1); },
     // "Add New Chapter" itself is refused before it asks for a name.
     [](Window* w) { real::Click(as<frmContents>(w)->cmdNew); }},
};

template <class Change>
struct WindowCase {
    const WindowRow* window;
    const Change* change;
};

using Case = WindowCase<PathChangeInfo>;

template <class Change>
void PrintTo(const WindowCase<Change>& c, std::ostream* out)
{
    *out << c.window->name << ", " << c.change->name;
}

// Every window against every change.
template <class Change>
std::vector<WindowCase<Change>> everyWindowWith(const std::vector<Change>& changes)
{
    std::vector<WindowCase<Change>> cases;
    for (const WindowRow& window : kWindows)
        for (const Change& change : changes)
            cases.push_back({&window, &change});
    return cases;
}

template <class Change>
std::string caseName(const ::testing::TestParamInfo<WindowCase<Change>>& info)
{
    std::string name = info.param.window->name;
    std::replace_if(name.begin(), name.end(), [](char c) { return !std::isalnum(c); }, '_');
    return name + "_" + info.param.change->name;
}

}  // namespace

class SampleBankTest : public DrillTest {
protected:
    void SetUp() override { ASSERT_FALSE(InstallSampleBank().isEmpty()); }
};

class BankChanged : public SampleBankTest, public ::testing::WithParamInterface<Case> {};

TEST_P(BankChanged, AWindowOpenedAfterwardsReadsTheOpenBankAndRefusesStoresInOneLine)
{
    const WindowRow& row = *GetParam().window;
    const PathChangeInfo& change = *GetParam().change;
    frmContents* hub = OpenHub();
    ASSERT_NO_FATAL_FAILURE(row.before(hub));
    const QStringList expected = row.expected();
    ASSERT_FALSE(expected.isEmpty());
    const QByteArray bytes = BankFileBytes();

    QString whyNot;
    const std::unique_ptr<PathChangeMade> made = MakePathChange(change.change, &whyNot);
    if (!made)
        GTEST_SKIP() << "cannot be made here: " << whyNot.toStdString();
    const QByteArray standing = WhatStandsAtBankPath();
    Responder().Clear();
    Window* w = row.open(hub);

    ASSERT_TRUE(w);
    EXPECT_FALSE(Application::QuitRequested());
    EXPECT_TRUE(w->Visible());
    EXPECT_EQ(row.shown(w), expected);
    EXPECT_EQ(hub->lblReadOnly->Text(), bank::kBankReadOnly);
    // At most the state told, where opening is itself a store (the hub's new chapter).
    EXPECT_LE(Responder().Texts(DialogKind::Message).size(), 1)
        << Responder().Texts(DialogKind::Message).join(" | ").toStdString();

    row.store(w);
    row.store(w);
    const QStringList told = Responder().Texts(DialogKind::Message);
    ASSERT_GE(told.size(), 2) << told.join(" | ").toStdString();
    EXPECT_TRUE(told.first().contains(QString::fromLatin1(change.told))) << told.first().toStdString();
    for (const QString& line : told) {
        EXPECT_FALSE(line.contains(QStringLiteral("Aborting"))) << line.toStdString();
        EXPECT_TRUE(line.contains(QString::fromLatin1(change.told))) << line.toStdString();
    }
    for (const QString& line : told.mid(1)) {
        EXPECT_TRUE(line.startsWith(QStringLiteral("Nothing was stored: "))) << line.toStdString();
        EXPECT_FALSE(line.contains(QLatin1Char('\r'))) << "one line: " << line.toStdString();
    }
    EXPECT_FALSE(Application::QuitRequested());
    EXPECT_EQ(WhatStandsAtBankPath(), standing) << "nothing is written at the bank's path";
    if (change.change == PathChange::Moved) {
        QFile file(MovedBankPath());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), bytes);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, BankChanged, ::testing::ValuesIn(everyWindowWith(EveryPathChange())),
                         caseName<PathChangeInfo>);

// Another bank saved over the path: the program is not led to it. The window opened afterwards
// shows the bank the program opened, and a store says what stands at the path now and that
// nothing is stored until the program is started again.
TEST_F(SampleBankTest, ABankReplacedByAnotherIsNotFollowed)
{
    frmContents* hub = OpenHub();
    const QString question = Value(QStringLiteral("SELECT Question FROM Questions WHERE Chapter = ? ORDER BY ID"),
                                   "Question", {kChapter});
    const QString kept = BankPath() + QStringLiteral(".kept");
    ASSERT_TRUE(QFile::copy(BankPath(), kept));
    Execute(QStringLiteral("UPDATE Questions SET Question = 'In the new file' WHERE Chapter = ?"), {kChapter});
    ASSERT_TRUE(QFile::rename(BankPath(), BankPath() + QStringLiteral(".new")));
    ASSERT_TRUE(QFile::rename(kept, BankPath()));
    const QByteArray inPlace = BankFileBytes();

    frmMain* w = loadChapter(hub);
    ASSERT_TRUE(w);
    EXPECT_FALSE(Application::QuitRequested());
    EXPECT_EQ(w->txtQuestion->Text(), QStringLiteral("In the new file")) << "the bank the program opened";
    EXPECT_EQ(w->lblCovemark->Text(), bank::kBankReadOnly);
    real::Click(w->cmdClone);
    real::Click(w->cmdClone);
    const QStringList told = Responder().Texts(DialogKind::Message);
    ASSERT_EQ(told.size(), 2) << told.join(" | ").toStdString();
    EXPECT_EQ(told.last(),
              QStringLiteral("Nothing was stored: the question bank file was replaced by another database file while "
                             "the program was running; the program goes on with the bank it opened, and nothing is "
                             "stored until it is started again."));
    EXPECT_EQ(BankFileBytes(), inPlace);
    EXPECT_NE(question, QStringLiteral("In the new file"));
}

class DrillBankChanged : public DrillTest, public ::testing::WithParamInterface<PathChangeInfo> {
protected:
    void SetUp() override { ASSERT_FALSE(InstallFixtureBank(QStringLiteral("session_bank")).isEmpty()); }
};

// The hub closed by its close box beside a drill, the bank's file changed, then the drill's
// "Exit": the session cannot be stored (told once), and the fresh hub opens on the bank the
// program holds; the program goes on.
TEST_P(DrillBankChanged, ExitThroughAFreshHubGoesOn)
{
    frmContents* hub = OpenHub();
    Choose(hub, QStringLiteral("Trauma"));
    real::Click(hub->cmdMistakes);
    ASSERT_TRUE(frmMain::exists());
    frmMain* w = frmMain::instance();
    const QStringList chapters = RowsOf(hub->List1);
    real::CloseBox(hub);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    ASSERT_FALSE(frmContents::exists());
    QString whyNot;
    const std::unique_ptr<PathChangeMade> made = MakePathChange(GetParam().change, &whyNot);
    if (!made)
        GTEST_SKIP() << "cannot be made here: " << whyNot.toStdString();
    const QByteArray standing = WhatStandsAtBankPath();
    Responder().Clear();

    real::Click(w->cmdExit);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();

    const QStringList told = Responder().Texts(DialogKind::Message);
    ASSERT_EQ(told.size(), 1) << told.join(" | ").toStdString();
    EXPECT_TRUE(told.first().startsWith(QStringLiteral("Your session was not stored.\r"))) << told.first().toStdString();
    EXPECT_TRUE(told.first().contains(QString::fromLatin1(GetParam().told))) << told.first().toStdString();
    EXPECT_FALSE(Application::QuitRequested());
    ASSERT_TRUE(frmContents::exists());
    EXPECT_TRUE(frmContents::instance()->Visible());
    EXPECT_EQ(RowsOf(frmContents::instance()->List1), chapters);
    EXPECT_EQ(frmContents::instance()->lblReadOnly->Text(), bank::kBankReadOnly);
    EXPECT_EQ(WhatStandsAtBankPath(), standing);
}

INSTANTIATE_TEST_SUITE_P(EveryChange, DrillBankChanged, ::testing::ValuesIn(EveryPathChange()),
                         [](const ::testing::TestParamInfo<PathChangeInfo>& info) { return std::string(info.param.name); });

namespace {

bool stillOpen(Window* w)
{
    return w && Window::OpenWindows().contains(w) && !w->IsClosed();
}

}  // namespace

class BankWrittenOver : public SampleBankTest, public ::testing::WithParamInterface<WindowCase<InPlaceWriteInfo>> {};

// Another program writes new bytes into the bank's own file (same file, same path) while the
// program holds it. Nothing of them is shown: a window open before keeps what it shows, one that
// would read them says it could not. Nothing more is stored, told truly at the first store and
// in one line after; the program goes on, and the file keeps the other program's bytes.
TEST_P(BankWrittenOver, NothingOfTheNewBytesIsShownAndNothingIsStored)
{
    const WindowRow& row = *GetParam().window;
    const InPlaceWriteInfo& write = *GetParam().change;
    frmContents* hub = OpenHub();
    ASSERT_NO_FATAL_FAILURE(row.before(hub));
    ASSERT_TRUE(WriteInPlace(write.write));
    const QByteArray written = BankFileBytes();
    Responder().Clear();
    Window* w = row.open(hub);

    EXPECT_FALSE(Application::QuitRequested());
    if (stillOpen(w)) {
        for (const QString& value : row.shown(w))
            EXPECT_FALSE(value.startsWith(kOtherBankMark) || value == QStringLiteral("99")) << value.toStdString();
    }
    EXPECT_EQ(hub->lblReadOnly->Text(), bank::kBankReadOnly);
    EXPECT_TRUE(hub->lblReadOnly->HelpTag().contains(QString::fromLatin1(write.told)))
        << hub->lblReadOnly->HelpTag().toStdString();

    for (int i = 0; i < 2; ++i) {
        if (stillOpen(w))
            row.store(w);
        else
            real::Click(hub->cmdNew);
    }
    const QStringList told = Responder().Texts(DialogKind::Message);
    ASSERT_GE(told.size(), 2) << told.join(" | ").toStdString();
    for (const QString& line : told) {
        EXPECT_FALSE(line.contains(QStringLiteral("Aborting"))) << line.toStdString();
        EXPECT_TRUE(line.contains(QString::fromLatin1(write.told))) << line.toStdString();
    }
    for (const QString& line : told.mid(1))
        EXPECT_FALSE(line.contains(QLatin1Char('\r'))) << "one line: " << line.toStdString();
    EXPECT_FALSE(Application::QuitRequested());
    EXPECT_EQ(BankFileBytes(), written) << "nothing reaches the file";
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, BankWrittenOver, ::testing::ValuesIn(everyWindowWith(EveryInPlaceWrite())),
                         caseName<InPlaceWriteInfo>);

// Each state a store meets is told by what truly happened, and only by that. The permissions are
// the owner's own changes, seen as the owner sees them (also when the tests run as root).
TEST_F(SampleBankTest, EveryRefusalNamesItsOwnCause)
{
    struct Refusal {
        const char* name;
        std::function<std::unique_ptr<PathChangeMade>(QString*)> make;
        QString words;
    };
    auto pathChange = [](PathChange change) {
        return [change](QString* whyNot) { return MakePathChange(change, whyNot); };
    };
    const Refusal refusals[] = {
        {"emptied",
         [](QString*) -> std::unique_ptr<PathChangeMade> {
             EXPECT_TRUE(WriteInPlace(InPlaceWrite::Emptied));
             return std::make_unique<PathChangeMade>();
         },
         QStringLiteral("The question bank file was emptied by another program while this one was running.")},
        {"folder shut", pathChange(PathChange::FolderShut),
         QStringLiteral("The question bank file cannot be reached any more (the folder ")},
        {"read-only file", [](QString* whyNot) { return ChangeMode(BankPath(), 0444, whyNot); },
         QStringLiteral("The question bank was made read-only while the program was running (the file can only be "
                        "read).")},
        {"read-only folder",
         [](QString* whyNot) { return ChangeMode(QFileInfo(BankPath()).absolutePath(), 0555, whyNot); },
         QStringLiteral("The question bank was made read-only while the program was running (its folder ")},
    };
    const QStringList others = {QStringLiteral("deleted or moved away"), QStringLiteral("replaced"),
                                QStringLiteral("written over"), QStringLiteral("damaged")};
    for (const Refusal& refusal : refusals) {
        SCOPED_TRACE(refusal.name);
        ASSERT_FALSE(InstallSampleBank().isEmpty());
        frmContents* hub = OpenHub();
        QString whyNot;
        const std::unique_ptr<PathChangeMade> made = refusal.make(&whyNot);
        if (!made) {
            ADD_FAILURE() << "cannot be made here: " << whyNot.toStdString();
            continue;
        }
        Responder().Clear();
        real::Click(hub->cmdNew);
        const QStringList told = Responder().Texts(DialogKind::Message);
        ASSERT_EQ(told.size(), 1) << told.join(" | ").toStdString();
        EXPECT_TRUE(told.first().startsWith(QStringLiteral("Nothing was stored.\r") + refusal.words))
            << told.first().toStdString();
        for (const Refusal& other : refusals) {
            if (&other != &refusal) {
                EXPECT_FALSE(told.first().contains(other.words)) << told.first().toStdString();
            }
        }
        for (const QString& word : others)
            EXPECT_FALSE(told.first().contains(word)) << told.first().toStdString();
        EXPECT_EQ(hub->lblReadOnly->Text(), bank::kBankReadOnly);
        Window::CloseAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
