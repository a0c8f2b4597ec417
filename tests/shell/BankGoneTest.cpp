// The bank's file deleted or moved away while the program runs, before a window that reads the bank
// opens: the window reads the bank the program still holds open, the program goes on until the
// user ends it, the bank is read-only for the run, and a store is refused in the one line once the
// state has been told. Each window is opened as the user opens it, on the sample bank; a path is
// read-only for the whole run, so each case is a test (and a bank path) of its own. A bank replaced
// by another file opens that file, read-only once the replacement was found.

#include "framework/Application.h"
#include "framework/WindowHost.h"
#include "printing/frmBuild.h"
#include "questions/DrillFixture.h"
#include "questions/frmInput.h"
#include "shell/ReadOnlyBank.h"
#include "support/BankFaults.h"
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
const QString kGone = QStringLiteral(
    "The question bank file was deleted or moved away while the program was running, so nothing more can be "
    "stored in it. To go on with it, quit, put it back in its place and start the program again.");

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
    // The hub opens a fresh connection of its own to add a chapter.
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
     // "Save" stays offered, the name typed.
     [](Window* w) { real::Click(as<frmContents>(w)->cmdSave); }},
};

enum class Away { Deleted, Moved };

struct Case {
    const WindowRow* window;
    Away away;
};

void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.window->name << (c.away == Away::Deleted ? ", deleted" : ", moved");
}

std::vector<Case> everyCase()
{
    std::vector<Case> cases;
    for (const WindowRow& window : kWindows)
        for (Away away : {Away::Deleted, Away::Moved})
            cases.push_back({&window, away});
    return cases;
}

// Moved to another folder of the user's, as a file manager moves it.
QString movedPath()
{
    return QDir::home().filePath(QStringLiteral("Elsewhere/QRVL2D.qbk"));
}

}  // namespace

class SampleBankTest : public DrillTest {
protected:
    void SetUp() override { ASSERT_FALSE(InstallSampleBank().isEmpty()); }
};

class BankGone : public SampleBankTest, public ::testing::WithParamInterface<Case> {};
using BankReplaced = SampleBankTest;

TEST_P(BankGone, AWindowOpenedAfterwardsReadsTheOpenBankAndRefusesStoresInOneLine)
{
    const WindowRow& row = *GetParam().window;
    const bool moved = GetParam().away == Away::Moved;
    frmContents* hub = OpenHub();
    ASSERT_NO_FATAL_FAILURE(row.before(hub));
    const QStringList expected = row.expected();
    ASSERT_FALSE(expected.isEmpty());
    const QByteArray bytes = BankFileBytes();

    if (moved) {
        ASSERT_TRUE(QDir::home().mkpath(QStringLiteral("Elsewhere")));
        ASSERT_TRUE(QFile::rename(BankPath(), movedPath()));
    } else {
        ASSERT_TRUE(QFile::remove(BankPath()));
    }
    Window* w = row.open(hub);

    ASSERT_TRUE(w);
    EXPECT_FALSE(Application::QuitRequested());
    EXPECT_TRUE(w->Visible());
    EXPECT_EQ(row.shown(w), expected);
    EXPECT_EQ(hub->lblReadOnly->Text(), bank::kBankReadOnly);

    row.store(w);
    row.store(w);
    const QStringList told = Responder().Texts(DialogKind::Message);
    ASSERT_GE(told.size(), 2) << told.join(" | ").toStdString();
    EXPECT_TRUE(told.first().endsWith(QStringLiteral("\r") + kGone)) << told.first().toStdString();
    for (const QString& line : told.mid(1))
        EXPECT_EQ(line, kNothingStoredBankGone);
    EXPECT_FALSE(Application::QuitRequested());
    EXPECT_FALSE(QFile::exists(BankPath())) << "no bank is made in its place";
    if (moved) {
        QFile file(movedPath());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), bytes);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, BankGone, ::testing::ValuesIn(everyCase()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             std::string name = info.param.window->name;
                             std::replace_if(name.begin(), name.end(), [](char c) { return !std::isalnum(c); }, '_');
                             return name + (info.param.away == Away::Deleted ? "_deleted" : "_moved");
                         });

// Another file put at the bank's path (a copy tool's rename), found by the hub's next store: a
// window opened then opens that file, shows what it holds, and takes no store.
TEST_F(BankReplaced, AWindowOpenedOnceTheReplacementWasFoundOpensTheNewFileReadOnly)
{
    frmContents* hub = OpenHub();
    const QString kept = BankPath() + QStringLiteral(".kept");
    ASSERT_TRUE(QFile::rename(BankPath(), kept));
    ASSERT_TRUE(QFile::copy(kept, BankPath()));
    Execute(QStringLiteral("UPDATE Questions SET Question = 'In the new file' WHERE Chapter = ?"), {kChapter});
    const QByteArray inPlace = BankFileBytes();
    real::ChooseInPopup(hub->cmbSkin, QStringLiteral("Fire"));
    ASSERT_EQ(Responder().Texts().size(), 1);
    Responder().Clear();

    frmMain* w = loadChapter(hub);
    ASSERT_TRUE(w);
    EXPECT_FALSE(Application::QuitRequested());
    EXPECT_EQ(w->txtQuestion->Text(), QStringLiteral("In the new file"));
    EXPECT_EQ(w->lblCovemark->Text(), bank::kBankReadOnly);
    real::Click(w->cmdClone);
    EXPECT_EQ(Responder().Texts(DialogKind::Message),
              QStringList{QStringLiteral("Nothing was stored: the question bank file was replaced by another file "
                                         "while the program was running.")});
    EXPECT_EQ(BankFileBytes(), inPlace);
}
