// The road of an answer through the real windows: the hub launches the main window on a
// chapter of the sample bank, and a right and then a wrong answer in each answer mode show,
// count, store and move as the mode says.

#include "ChoiceOf.h"
#include "answering/AnswerMode.h"
#include "contents/frmContents.h"
#include "data/Text.h"
#include "framework/database/Database.h"
#include "framework/database/RecordSet.h"
#include "mainwindow/frmMain.h"
#include "support/DeferredTimers.h"
#include "support/ListRows.h"
#include "support/TestBank.h"
#include "support/TestResponder.h"

#include <QCoreApplication>
#include <QTest>
#include <gtest/gtest.h>

using namespace answering;

namespace {

const QString kChapter = QStringLiteral("Airway Management");

// One answer mode and what the window must do in it. The flags are given by position in kRoads, so
// a field added or moved here means editing each row there.
struct ModeRoad {
    const char* name;
    // A reference, so building the table reads no string: the mode's text is read when a test
    // runs, and the constant has to outlive the table.
    const QString& mode;
    bool pressesAnswer;   // the student presses "Answer" after the choice
    bool letterShown, verdictShown, scoreBoxShown;
    bool movesOn;
};

// GoogleTest prints the parameter with this when a test fails; without it the message would show
// the raw bytes of the struct.
std::ostream& operator<<(std::ostream& out, const ModeRoad& road)
{
    return out << road.name;
}

// Read a row as: presses Answer, letter, verdict, score box, moves on. TurboAnswer thus needs no
// press, hides the letter, shows verdict and score, and then stands on the next question.
const ModeRoad kRoads[] = {
    {"UseAnswerButton", kUseAnswerButton, true, true, true, true, false},
    {"BypassAnswerButton", kBypassAnswerButton, false, true, true, true, false},
    {"TurboAnswer", kTurboAnswer, false, false, true, true, true},
    {"DontTell", kDontTell, false, false, false, false, true},
    {"ShowOnlyCorrectAnswer", kShowOnlyCorrectAnswer, false, false, false, true, false},
};

// Takes the first letter that differs from the answer: "A" gives "B", while "B", "C" or "D" gives
// "A".
QString wrongLetterFor(const QString& answer)
{
    for (const char* letter : {"A", "B", "C", "D"}) {
        if (!text::SameText(answer, QString::fromLatin1(letter)))
            return QString::fromLatin1(letter);
    }
    return QString();
}

// Opens the bank by its path instead of borrowing the window's connection, so the checks read what
// was stored. A failure is recorded here and a null pointer returned.
std::shared_ptr<Database> bank()
{
    auto db = Database::Connect(BankPath());
    EXPECT_TRUE(db) << "the test bank cannot be opened";
    return db;
}

// The values come in the order X, Elephant, E, Snoop, Remember. If the bank cannot be opened the
// list is empty, so the caller's comparison fails instead of crashing.
QStringList memoriesOf(qint64 id)
{
    QStringList values;
    auto db = bank();
    if (!db)
        return values;
    auto row = db->SQLSelect(QStringLiteral("SELECT X, Elephant, E, Snoop, Remember FROM Questions WHERE ID = ?"), {id});
    for (const char* column : {"X", "Elephant", "E", "Snoop", "Remember"})
        values << row->Field(QString::fromLatin1(column)).StringValue();
    return values;
}

// Every other column of a question row: answering never writes them.
QStringList otherColumnsOf(qint64 id)
{
    // A column missing from this list is not watched, so a new column of Questions has to be added
    // here to be covered.
    static const char* const kColumns[] = {"Question", "Answer", "QNUM",  "A",        "B",     "C",
                                           "D",        "Chapter", "Picture", "Call",   "picbox", "Memo",
                                           "FF",       "Photo",   "D_Strip1", "Video", "Teach",  "XX"};
    QStringList values;
    auto db = bank();
    if (!db)
        return values;
    auto row = db->SQLSelect(QStringLiteral("SELECT * FROM Questions WHERE ID = ?"), {id});
    for (const char* column : kColumns)
        values << row->Field(QString::fromLatin1(column)).StringValue();
    return values;
}

// The ID in Mark is the position in the set, not the ID of the question. An empty result means the
// position is not marked.
QString markOf(int position)
{
    auto db = bank();
    return db ? db->SQLSelect(QStringLiteral("SELECT XX FROM Mark WHERE ID = ?"), {position})->Field("XX").StringValue()
              : QString();
}

}  // namespace

class DrillAnswers : public ::testing::TestWithParam<ModeRoad> {
protected:
    void SetUp() override
    {
        // The bank has to be in place before the mode is written into it, and both before Launch,
        // whose window is expected to show that mode.
        ASSERT_FALSE(InstallSampleBank().isEmpty());
        ASSERT_TRUE(bank()->SQLExecute(QStringLiteral("UPDATE Settings1 SET state = ?"), {GetParam().mode}));
    }

    // "Load Chapter" on the chapter chosen in the hub's list.
    frmMain* Launch()
    {
        frmContents* hub = frmContents::instance();
        QCoreApplication::processEvents();
        ChooseRow(hub->List1, kChapter);
        hub->cmdLoadChapter->Push();
        EXPECT_TRUE(frmMain::exists());
        return frmMain::exists() ? frmMain::instance() : nullptr;
    }

    // Right, wrong, answered and the score in percent: one right and one wrong give 1, 1, 2, 50.
    QStringList counters(frmMain* w) const
    {
        return {w->txtCorrect->Text(), w->txtIncorrect->Text(), w->txtCount1->Text(), w->txtScore->Text()};
    }

    // Clicks a choice as the student does, and "Answer" where the mode asks for it.
    void answer(frmMain* w, const QString& letter)
    {
        RadioButton* choice = ChoiceOf(w, letter);
        // A failed assertion leaves only this helper; the test goes on and fails at its next
        // expectations.
        ASSERT_NE(choice, nullptr);
        QTest::mouseClick(choice->widget(), Qt::LeftButton);
        if (GetParam().pressesAnswer) {
            EXPECT_FALSE(w->txtSA->Visible()) << "nothing shown before Answer";
            w->cmdAnswer2->Push();
        }
    }

    // What the window shows after an answer, on the question it then stands on.
    void expectShown(frmMain* w, const QString& verdict, int positionAfter)
    {
        const ModeRoad& road = GetParam();
        // The verdict's text is checked in every mode, even where the box is hidden, as in
        // DontTell.
        EXPECT_EQ(w->txtSA->Text(), verdict);
        EXPECT_EQ(w->txtAnswer->Visible(), road.letterShown);
        EXPECT_EQ(w->txtSA->Visible(), road.verdictShown);
        EXPECT_EQ(w->grp1->Visible(), road.scoreBoxShown);
        EXPECT_EQ(w->txtSet->Text(), QString::number(positionAfter));
    }
};

TEST_P(DrillAnswers, ARightAndAWrongAnswer)
{
    const ModeRoad& road = GetParam();
    frmMain* w = Launch();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->txtOption->Text(), road.mode);
    ASSERT_EQ(w->txtSet->Text(), QStringLiteral("1"));
    ASSERT_EQ(counters(w), QStringList({"0", "0", "0", "0"}));

    // Right.
    const qint64 first = w->rs->Field(QStringLiteral("ID")).IntegerValue();
    // The ID, letter and other columns are taken before the click, because a mode that moves on
    // already stands on question 2 afterwards.
    const QString firstLetter = w->txtAnswer->Text();
    const QStringList firstRest = otherColumnsOf(first);
    answer(w, firstLetter);
    expectShown(w, QStringLiteral("Correct"), road.movesOn ? 2 : 1);
    EXPECT_EQ(counters(w), QStringList({"1", "0", "1", "100"}));
    // A right answer stores just the letter and the answered mark; the first three memories stay
    // empty.
    EXPECT_EQ(memoriesOf(first), QStringList({"", "", "", text::Upper(firstLetter), "X"}));
    EXPECT_EQ(otherColumnsOf(first), firstRest);
    EXPECT_EQ(markOf(1), QStringLiteral("X"));

    if (!road.movesOn)
        w->cmdNext->Push();
    // This has to run before the second answer, or the pending clearing could take that choice
    // away.
    ASSERT_TRUE(RunDeferredTimers());   // the deferred clearing of the choice
    ASSERT_EQ(w->txtSet->Text(), QStringLiteral("2"));
    for (RadioButton* choice : {w->optA, w->optB, w->optC, w->optD})
        EXPECT_FALSE(choice->Value());
    EXPECT_EQ(w->lblX->Text(), QString()) << "the next position is not counted yet";

    // Wrong.
    const qint64 second = w->rs->Field(QStringLiteral("ID")).IntegerValue();
    const QString wrong = wrongLetterFor(w->txtAnswer->Text());
    const QStringList secondRest = otherColumnsOf(second);
    answer(w, wrong);
    expectShown(w, QStringLiteral("Incorrect"), road.movesOn ? 3 : 2);
    EXPECT_EQ(counters(w), QStringList({"1", "1", "2", "50"}));
    // A wrong answer sets the first three memories as well.
    EXPECT_EQ(memoriesOf(second), QStringList({"X", "X", "X", wrong, "X"}));
    EXPECT_EQ(otherColumnsOf(second), secondRest);
    EXPECT_EQ(markOf(2), QStringLiteral("X"));
    // In the modes that move on the window now stands on position 3, which must not be marked
    // merely by being shown.
    EXPECT_EQ(markOf(3), QString());
    EXPECT_TRUE(Responder().Texts().isEmpty()) << Responder().Texts().join(" | ").toStdString();
}

// The row's name becomes part of the test's name, so it must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(EveryMode, DrillAnswers, ::testing::ValuesIn(kRoads),
                         [](const ::testing::TestParamInfo<ModeRoad>& info) { return std::string(info.param.name); });
