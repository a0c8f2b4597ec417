// What the drill does when the bank does not take a write: an answer, a position mark, an
// answer mode, a clear of the memories or a session copy is not shown or counted as done, and
// one message says what was not stored and why.

#include "questions/DrillFixture.h"

#include "answering/AnswerMode.h"
#include "support/BankFaults.h"
#include "support/RealInput.h"

#include <QFile>

#include <cstdio>

#include <functional>
#include <memory>

namespace {

// The reason part of a message, which follows the "\r" after what was not done. Tests that hold
// the bank busy can compare the whole text with it.
const QString kBusy = QStringLiteral("The question bank is in use by another program. Close it there and try again.");

// Reads the row from the bank and not from the window, in the order X, Elephant, E, Snoop,
// Remember. The expected lists below rely on that order; place 3 is Snoop.
QStringList memoriesInRow(int id)
{
    QStringList values;
    for (const char* column : {"X", "Elephant", "E", "Snoop", "Remember"})
        values << DrillTest::Value(QStringLiteral("SELECT * FROM Questions WHERE ID = ?"), QString::fromLatin1(column),
                                   {id});
    return values;
}

// Another program holding the bank, or one table refusing writes, for as long as it lives.
class Refusal {
public:
    // An empty table name stands for the whole bank being held. The constructor is private, so
    // these two functions use new directly, as make_unique could not reach it.
    static std::unique_ptr<Refusal> Busy() { return std::unique_ptr<Refusal>(new Refusal(QString())); }
    static std::unique_ptr<Refusal> Table(const char* table)
    {
        return std::unique_ptr<Refusal>(new Refusal(QString::fromLatin1(table)));
    }
    // Only a table's refusal has to be taken back by hand; the lock of a busy bank ends with the
    // lock_ member.
    ~Refusal()
    {
        if (!table_.isEmpty())
            AllowWrites(table_);
    }

private:
    explicit Refusal(const QString& table) : table_(table)
    {
        if (table_.isEmpty())
            lock_ = std::make_unique<WriteLockHolder>();
        else
            RefuseWrites(table_);
    }
    QString table_;
    // Null when a single table refuses.
    std::unique_ptr<WriteLockHolder> lock_;
};

}  // namespace

using RefusedWritesTest = DrillTest;

// Each case makes the bank refuse during one click, checks what window and bank show, then gives
// the same answer again with the bank willing. The second try proves that the first left no count
// or mark behind.
TEST_F(RefusedWritesTest, AnAnswerTheBankRefusesIsNotShownCountedOrStoredInTheSession)
{
    struct Case {
        const char* name;
        std::function<std::unique_ptr<Refusal>()> refuse;
        const char* message;
        QStringList memoriesAfter;   // of the answered question
        bool choiceKept;
    };
    // The R in Remember is a starting value set for each case. A stored answer turns it into X, so
    // a row that was written cannot pass for an untouched one.
    const QStringList untouched = {"", "", "", "", "R"};
    const Case cases[] = {
        {"held by another program", Refusal::Busy, "Your answer was not stored.\r", untouched, false},
        {"the question row refused", [] { return Refusal::Table("Questions"); }, "Your answer was not stored.\r",
         untouched, false},
        // The memories are the question's own: they stay stored, but the drill counts nothing.
        {"the position mark refused", [] { return Refusal::Table("Mark"); },
         "Your answer was stored, but not counted.\r", {"", "", "", "A", "X"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The second try of the case before has stored an answer in this row, so it is put back
        // before the next launch.
        Execute(QStringLiteral("UPDATE Questions SET X = '', Elephant = '', E = '', Snoop = '', Remember = 'R' "
                               "WHERE ID = 1"));
        Responder().Clear();
        frmMain* w = Launch(QStringLiteral("Airway"));
        ASSERT_TRUE(w);
        {
            // The refusal lives only inside this block. It must end before the second try below,
            // or that answer would be refused as well.
            const auto refusal = c.refuse();
            QTest::mouseClick(w->optA->widget(), Qt::LeftButton);   // right
        }
        // One refused answer gives one message, even where part of it was stored. Only its
        // beginning is compared, because the reason after it differs between the cases.
        ASSERT_EQ(Responder().Texts().size(), 1);
        EXPECT_TRUE(Responder().Texts().first().startsWith(QString::fromLatin1(c.message)))
            << Responder().Texts().first().toStdString();
        EXPECT_EQ(w->optA->Value(), c.choiceKept);
        EXPECT_FALSE(w->txtSA->Visible());
        EXPECT_EQ(w->lblX->Text(), QString());
        EXPECT_EQ(Counters(w), QStringList({"0", "0", "0", "0"}));
        // In the mark case the panel shows A although nothing was counted; in the other two it
        // stays empty.
        EXPECT_EQ(w->txtSnoop->Text(), c.memoriesAfter.at(3)) << "the memory panel shows what the row holds";
        EXPECT_EQ(memoriesInRow(1), c.memoriesAfter);
        EXPECT_EQ(MarkColumn(), QStringList({"", "", "", ""}));

        // The answer given again once the bank takes it counts once.
        w->optA->SetValue(false);
        // In the mark case A was still chosen, so it is switched off first to make this click a
        // new choice. The counters then read one right, none wrong, one in all, 100 percent.
        QTest::mouseClick(w->optA->widget(), Qt::LeftButton);
        EXPECT_EQ(Counters(w), QStringList({"1", "0", "1", "100"}));
        w->cmdExit->Push();
        // Exit stores the session's counters. A value of 2 would mean that the refused try had
        // been counted after all.
        EXPECT_EQ(Value(QStringLiteral("SELECT Correct FROM Settings1"), QStringLiteral("Correct")),
                  QStringLiteral("1"));
        Window::CloseAll();
        // Closed windows are deleted by deferred events, which are run here so that the next case
        // does not launch beside the old windows.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// In this mode choosing A counts nothing yet; the Answer button judges and marks. The choice is
// therefore made before the refusal starts, and the refused write is the button's alone.
TEST_F(RefusedWritesTest, AnswerCountsNothingWhenThePositionCannotBeMarked)
{
    SetAnswerMode(answering::kUseAnswerButton);
    frmMain* w = Launch(QStringLiteral("Airway"));
    ASSERT_TRUE(w);
    QTest::mouseClick(w->optA->widget(), Qt::LeftButton);
    {
        const auto refusal = Refusal::Table("Mark");
        QTest::mouseClick(w->cmdAnswer2->widget(), Qt::LeftButton);
    }
    ASSERT_EQ(Responder().Texts().size(), 1);
    EXPECT_TRUE(Responder().Texts().first().startsWith(QStringLiteral("Your answer was not counted.\r")));
    EXPECT_FALSE(w->txtSA->Visible());
    EXPECT_EQ(w->txtCount1->Text(), QStringLiteral("0"));
    EXPECT_EQ(w->lblX->Text(), QString());

    // The choice survived the refusal, so pressing Answer again is enough.
    QTest::mouseClick(w->cmdAnswer2->widget(), Qt::LeftButton);
    EXPECT_TRUE(w->txtSA->Visible());
    EXPECT_EQ(w->txtCount1->Text(), QStringLiteral("1"));
    EXPECT_EQ(MarkColumn(), QStringList({"X", "", "", ""}));
}

TEST_F(RefusedWritesTest, AnAnswerModeTheBankRefusesIsNotApplied)
{
    frmMain* w = Launch(QStringLiteral("Airway"));
    ASSERT_TRUE(w);
    {
        const auto refusal = Refusal::Busy();
        w->ChooseMenuItem(QStringLiteral("OptionsTurboAnswer"));
    }
    EXPECT_EQ(Responder().Texts(), QStringList({"The answer mode was not stored.\r" + kBusy}));
    EXPECT_EQ(w->txtOption->Text(), answering::kBypassAnswerButton);
    // The menu offers the modes that are not in force and hides the current one. Turbo still
    // visible and bypass still hidden show that the menu did not run ahead of the bank.
    EXPECT_TRUE(w->OptionsTurboAnswer()->Visible());
    EXPECT_FALSE(w->mnuBipassAnswerButton()->Visible());
    EXPECT_EQ(Value(QStringLiteral("SELECT state FROM Settings1"), QStringLiteral("state")), answering::kBypassAnswerButton);
}

TEST_F(RefusedWritesTest, AClearTheBankRefusesClearsNothingAndSaysSo)
{
    // Three clears of different reach, each tried against the same full row and high score. A
    // refused clear changes neither, so the cases need no reset between them.
    const std::pair<const char*, std::function<void(frmMain*)>> clears[] = {
        {"Question Memory of the bank, with the high scores", [](frmMain* w) { w->cmdClearMemory->Push(); }},
        {"Elephant Memory of the chapter",
         [](frmMain* w) { w->ChooseMenuItem(QStringLiteral("ClearElephantChapter")); }},
        {"question markers", [](frmMain* w) { w->ChooseMenuItem(QStringLiteral("ClearMarkers")); }},
    };
    for (const auto& [name, clear] : clears) {
        SCOPED_TRACE(name);
        Responder().Clear();
        frmMain* w = Launch(QStringLiteral("Airway"));
        ASSERT_TRUE(w);
        // Moves off the first question, so that a window which restarted the drill after the clear
        // would show a different text.
        w->cmdNext->Push();
        const QString shown = w->txtQuestion->Text();
        // Answers the confirmation in advance. Since that prompt may be recorded too, the refusal
        // is looked for as the last text.
        Responder().QueueYes();
        {
            const auto refusal = Refusal::Busy();
            clear(w);
        }
        EXPECT_EQ(Responder().Texts().last(), "Nothing was cleared.\r" + kBusy);
        EXPECT_FALSE(Responder().Texts().contains(QStringLiteral("Please exit out of chapter for changes to take effect.")));
        // Question 4 has a value in all five columns, so a clear that got through to even one of
        // them would show. The chapter's Line of 50 does the same for the high score.
        EXPECT_EQ(memoriesInRow(4), QStringList({"X", "X", "X", "B", "X"}));
        EXPECT_EQ(Value(QStringLiteral("SELECT Line FROM Chapters WHERE ID = 1"), QStringLiteral("Line")),
                  QStringLiteral("50"));
        EXPECT_EQ(w->txtQuestion->Text(), shown) << "the window stays where it was";
        Window::CloseAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(RefusedWritesTest, ASessionCopyTheBankRefusesIsNotReportedDone)
{
    frmMain* w = Launch(QStringLiteral("Airway"));
    ASSERT_TRUE(w);
    {
        // Only the Clone table refuses, so the failure comes from the copy itself. The count of 0
        // below shows that no partial row stayed behind.
        const auto refusal = Refusal::Table("Clone");
        w->cmdClone->Push();
    }
    ASSERT_EQ(Responder().Texts().size(), 1);
    EXPECT_TRUE(Responder().Texts().first().startsWith(QStringLiteral("The session was not saved.\r")));
    EXPECT_EQ(Value(QStringLiteral("SELECT COUNT(*) AS n FROM Clone"), QStringLiteral("n")), QStringLiteral("0"));
}

// Another program takes the bank from its path while a drill runs: moves it away, or puts a new
// copy in its place by a rename, as a copy tool or an editor does. What happened is said once,
// with the first write it stops; then the sign says it, and a later store says it in one line.
// Neither file changes. A path is known read-only for the whole run, so each case has a test
// (and a bank path) of its own.
void BankTakenFromItsPath(bool replaced, const QString& reason, const QString& line)
{
    // The ASSERT macros return from the function they stand in, so this helper has to be void, and
    // a failure here ends the helper and not the calling test.
    frmMain* w = DrillTest::Launch(QStringLiteral("Airway"));
    ASSERT_TRUE(w);
    // The new name lies in the same directory, so the rename moves the very file the program has
    // open and does not copy it.
    const QString away = BankPath() + QStringLiteral(".away");
    ASSERT_EQ(std::rename(QFile::encodeName(BankPath()).constData(), QFile::encodeName(away).constData()), 0);
    if (replaced) {
        // The copy has the same content as the original, so the two can be told apart only as
        // files, not by what they hold.
        ASSERT_TRUE(QFile::copy(away, BankPath()));
    }
    // A file that cannot be opened gives an empty array. After a plain move the bank's path reads
    // as empty before and after, so the last comparison also catches a new bank written there.
    const auto bytes = [](const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QByteArray before = bytes(away);
    const QByteArray inPlace = bytes(BankPath());

    // The first write after the move is the one that brings the full reason. The sign's help tag
    // keeps the same text for later.
    real::Click(w->optA);
    EXPECT_EQ(w->txtSA->Text(), QStringLiteral("Correct")) << "the choice is judged and shown all the same";
    EXPECT_EQ(w->lblCovemark->Text(), QStringLiteral("Bank read-only"));
    EXPECT_EQ(w->lblCovemark->HelpTag(), reason);
    real::Click(w->cmdClone);
    real::Click(w->optB);
    // Three actions give two texts: the answer to A with the full reason, then the session copy
    // with the short line. The later answer to B adds none, because the sign already says it.
    EXPECT_EQ(Responder().Texts(), QStringList({QStringLiteral("Your answer was not stored.\r") + reason, line}));
    real::Click(w->cmdExit);
    EXPECT_FALSE(frmMain::exists()) << "the way out stays open";
    EXPECT_EQ(frmContents::instance()->lblReadOnly->Text(), QStringLiteral("Bank read-only"));
    // Still two: leaving the drill adds no message of its own, and the hub carries the sign on.
    EXPECT_EQ(Responder().Texts().size(), 2);
    EXPECT_EQ(bytes(away), before);
    EXPECT_EQ(bytes(BankPath()), inPlace);
}

TEST_F(RefusedWritesTest, ABankMovedAwayIsToldAsGoneOnceThenShownReadOnly)
{
    // With false nothing takes the bank's place, so the reason tells the user to put the file
    // back.
    BankTakenFromItsPath(false,
                         QStringLiteral("The question bank file was deleted or moved away while the program was running, "
                                        "so nothing more can be stored in it. To go on with it, quit, put it back in "
                                        "its place and start the program again."),
                         QStringLiteral("Nothing was stored: the question bank file was deleted or moved away while the "
                                        "program was running."));
}

TEST_F(RefusedWritesTest, ABankReplacedIsToldAsReplacedOnceThenShownReadOnly)
{
    // With true a file stands at the bank's path again, yet the program must keep to the one it
    // opened. The reason therefore speaks of a replacement and asks only for a restart.
    BankTakenFromItsPath(true,
                         QStringLiteral("The question bank file was replaced by another database file while the "
                                        "program was running. The program goes on with the bank it opened, and "
                                        "nothing more is stored until the program is started again."),
                         QStringLiteral("Nothing was stored: the question bank file was replaced by another database "
                                        "file while the program was running; the program goes on with the bank it "
                                        "opened, and nothing is stored until it is started again."));
}
