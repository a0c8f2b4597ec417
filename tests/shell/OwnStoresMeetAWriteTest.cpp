// The stores the program makes of its own accord (a new pass's marks emptied as a chapter or a set
// is loaded, or as the window gives way once its chapter's last question is deleted) meeting
// another program's write: the user is told, once, in the window where the user works, in the
// words the state is told by everywhere; the answers that follow are judged without a word more,
// and the file keeps the other program's bytes, also once the program lets go of it. And a bank
// found read-only as a window opened, with no store since: the first answer or "Exit" tells it,
// once.

#include "framework/database/RunBank.h"
#include "questions/DrillFixture.h"
#include "shell/ReadOnlyBank.h"
#include "support/PathChanges.h"
#include "support/RealInput.h"
#include "support/WriteInAStore.h"

#include <QAbstractButton>
#include <QMessageBox>

#include <functional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

// Named, as the suite's files are built together.
namespace ownaccord {

const QString kDrilled = QStringLiteral("Trauma");   // question 1 answers B
const QString kNext = QStringLiteral("Airway");

// Question 1 of the chapter answered, so that its position is counted in the pass.
frmMain* drillingWithAPositionCounted(const QString& chapter = kDrilled)
{
    frmMain* w = DrillTest::LoadByClicks(DrillTest::OpenHub(), chapter);
    if (!w)
        return nullptr;
    DrillTest::AnswerByClicks(w, w->optB);
    EXPECT_EQ(DrillTest::MarkLetters(), QStringLiteral("X---")) << "position 1 counted";
    return w;
}

// A chapter of one question, which answers B.
const QString kOneQuestion = QStringLiteral("Burns");

void addChapterOfOneQuestion()
{
    DrillTest::Execute(QStringLiteral("INSERT INTO Chapters (Chapter, Line) VALUES (?, '')"), {kOneQuestion});
    DrillTest::Execute(QStringLiteral("INSERT INTO Questions (Question, A, B, C, D, Answer, QNUM, Call, Chapter, FF, "
                                      "X, Elephant, E, Snoop, Remember) VALUES ('Burns question?', 'Wrong', 'Right', "
                                      "'Wrong', 'Wrong', 'B', '1', '99', ?, '1', '', '', '', '', 'R')"),
                       {kOneQuestion});
}

// The sign of the window where the user works.
Label* signOf(Window* w)
{
    if (auto* main = dynamic_cast<frmMain*>(w))
        return main->lblCovemark;
    return static_cast<frmContents*>(w)->lblReadOnly;
}

// The answers that follow, where the window is open: judged, and the state not told again.
void answerTwice()
{
    for (Control* (*choice)(frmMain*) : {+[](frmMain* w) -> Control* { return w->optA; },
                                         +[](frmMain* w) -> Control* { return w->optB; }}) {
        if (frmMain* w = DrillTest::Shown())
            DrillTest::AnswerByClicks(w, choice(w));
    }
}

// How many messages so far speak of the state.
int statedTimes(const char* words)
{
    return Responder().Texts(DialogKind::Message).filter(QString::fromLatin1(words)).size();
}

struct OwnStore {
    const char* name;
    std::function<void()> before;   // what the user did before
    // The input whose command makes the store, as the user gives it, with the other program's
    // write given where it comes; the window where the user works afterwards.
    std::function<Window*(WriteInAStore&, const std::function<void()>& write)> give;
};

void PrintTo(const OwnStore& store, std::ostream* out)
{
    *out << store.name;
}

const OwnStore kOwnStores[] = {
    {"chapter_popup", [] { ASSERT_TRUE(drillingWithAPositionCounted()); },
     [](WriteInAStore& inTheStore, const std::function<void()>& write) -> Window* {
         inTheStore.Give(write);
         real::ChooseInPopup(DrillTest::Shown()->cmb1, kNext);
         return DrillTest::Shown();
     }},
    {"set_reloaded_from_the_menu", [] { ASSERT_TRUE(drillingWithAPositionCounted()); },
     [](WriteInAStore& inTheStore, const std::function<void()>& write) -> Window* {
         inTheStore.Give(write);
         real::ChooseFromMenuBar(DrillTest::Shown(), QStringLiteral("mnuQuestions"),
                                 QStringLiteral("QuestionsOrderQuestions"));
         return DrillTest::Shown();
     }},
    // The chapter's last question deleted and "No" to adding some: the marks are emptied as the
    // window gives way to the hub. The other program writes while the user reads the question.
    {"leaving_an_emptied_chapter",
     [] {
         addChapterOfOneQuestion();
         ASSERT_TRUE(drillingWithAPositionCounted(kOneQuestion));
     },
     [](WriteInAStore&, const std::function<void()>& write) -> Window* {
         frmMain* w = DrillTest::Shown();
         real::ChooseFromMenuBar(w, QStringLiteral("mnuQuestions"), QStringLiteral("QuestionsUnlockQuestions"));
         Responder().QueueYes();
         Responder().QueueRealDialog();
         const real::ClickInDialog no([&write](QWidget* dialog) -> QAbstractButton* {
             write();
             auto* box = qobject_cast<QMessageBox*>(dialog);
             return box ? box->button(QMessageBox::No) : nullptr;
         });
         real::Click(w->cmdDelete);
         EXPECT_TRUE(no.Shown());
         return frmContents::instance();
     }},
};

// The writes another program makes without SQLite's locks: another SQLite program's commit waits
// for the lock the store holds.
std::vector<InPlaceWriteInfo> writesWithoutLocks()
{
    std::vector<InPlaceWriteInfo> writes;
    for (const InPlaceWriteInfo& write : EveryInPlaceWrite()) {
        if (write.write != InPlaceWrite::PagesChanged)
            writes.push_back(write);
    }
    return writes;
}

using Case = std::tuple<OwnStore, InPlaceWriteInfo>;

class OwnStoreMeetsAWrite : public DrillTest, public ::testing::WithParamInterface<Case> {};

TEST_P(OwnStoreMeetsAWrite, IsToldOnceWhereTheUserWorks)
{
    const OwnStore& store = std::get<0>(GetParam());
    const InPlaceWriteInfo& write = std::get<1>(GetParam());
    WriteInAStore inTheStore;
    ASSERT_NO_FATAL_FAILURE(store.before());
    bool written = false;
    QByteArray theirs;
    Responder().Clear();
    Window* w = store.give(inTheStore, [&] {
        written = WriteInPlace(write.write);
        theirs = BankFileBytes();
    });
    ASSERT_TRUE(written) << "the other program wrote nothing";

    const QStringList told = Responder().Texts(DialogKind::Message);
    ASSERT_TRUE(w) << told.join(" | ").toStdString();
    EXPECT_TRUE(w->Visible());
    ASSERT_EQ(told.size(), 1) << told.join(" | ").toStdString();
    EXPECT_TRUE(told.first().contains(QString::fromLatin1(write.told))) << told.first().toStdString();
    EXPECT_FALSE(told.first().contains(QStringLiteral("damaged"))) << told.first().toStdString();
    EXPECT_EQ(signOf(w)->Text(), bank::kBankReadOnly);

    answerTwice();
    EXPECT_EQ(statedTimes(write.told), told.size()) << Responder().Texts().join(" | ").toStdString();
    EXPECT_EQ(BankFileBytes(), theirs) << "the file as the other program wrote it";
    Window::CloseAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    runbank::LetGo();
    EXPECT_EQ(BankFileBytes(), theirs) << "as the program let go of it";
}

INSTANTIATE_TEST_SUITE_P(EveryWrite, OwnStoreMeetsAWrite,
                         ::testing::Combine(::testing::ValuesIn(kOwnStores), ::testing::ValuesIn(writesWithoutLocks())),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

// What the user does first in the main window once the bank is read-only.
struct FirstStore {
    const char* name;
    const QString* mode;
    std::function<void(frmMain*)> give;
    const char* sentence;   // what the first message says was not done
};

void PrintTo(const FirstStore& store, std::ostream* out)
{
    *out << store.name;
}

void answerB(frmMain* w)
{
    DrillTest::AnswerByClicks(w, w->optB);
}

const FirstStore kFirstStores[] = {
    {"answer_bypass", &answering::kBypassAnswerButton, answerB, "Your answer was not stored.\r"},
    {"answer_use_answer_button", &answering::kUseAnswerButton, answerB, "Your answer was not stored.\r"},
    {"answer_turbo", &answering::kTurboAnswer, answerB, "Your answer was not stored.\r"},
    {"exit", &answering::kBypassAnswerButton, [](frmMain* w) { real::Click(w->cmdExit); },
     "Your session was not stored.\r"},
};

class FirstStoreOnABankFoundReadOnly : public DrillTest, public ::testing::WithParamInterface<FirstStore> {};

// The bank was replaced before the main window opened: the window shows the sign, and the first
// store the user makes tells what it means, once; what follows says nothing more.
TEST_P(FirstStoreOnABankFoundReadOnly, TellsTheStateOnce)
{
    const FirstStore& store = GetParam();
    SetAnswerMode(*store.mode);
    frmContents* hub = OpenHub();
    QString whyNot;
    const std::unique_ptr<PathChangeMade> made = MakePathChange(PathChange::AnotherSoundBank, &whyNot);
    ASSERT_TRUE(made) << whyNot.toStdString();
    const QByteArray standing = WhatStandsAtBankPath();
    frmMain* w = LoadByClicks(hub, kDrilled);
    ASSERT_TRUE(w);
    ASSERT_EQ(w->lblCovemark->Text(), bank::kBankReadOnly);
    Responder().Clear();

    store.give(w);
    const QStringList told = Responder().Texts(DialogKind::Message);
    ASSERT_EQ(told.size(), 1) << told.join(" | ").toStdString();
    EXPECT_TRUE(told.first().startsWith(QString::fromLatin1(store.sentence))) << told.first().toStdString();
    EXPECT_TRUE(told.first().contains(QStringLiteral("replaced by another database file")))
        << told.first().toStdString();

    answerTwice();
    EXPECT_EQ(statedTimes("replaced by another database file"), 1) << Responder().Texts().join(" | ").toStdString();
    EXPECT_EQ(WhatStandsAtBankPath(), standing);
}

INSTANTIATE_TEST_SUITE_P(EveryFirstStore, FirstStoreOnABankFoundReadOnly, ::testing::ValuesIn(kFirstStores),
                         [](const ::testing::TestParamInfo<FirstStore>& info) { return std::string(info.param.name); });

}  // namespace ownaccord
