// A bank that SQLite reports damaged, met in a drill: from the first time, nothing more is
// written to it in the run, whatever the student does; it is said once, with the ways out, and
// the windows where the user works show the bank read-only from then on. A choice is still judged
// and shown; a question that cannot be read is told, and the program goes on.

#include "questions/DrillFixture.h"
#include "support/BankFaults.h"
#include "support/RealInput.h"

#include "framework/Application.h"
#include "shell/BankWrites.h"
#include "terms/frmTerms.h"

#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>

namespace {

const QString kReadOnly = QStringLiteral("Bank read-only");
const QString kNothingStored =
    QStringLiteral("Nothing was stored: the question bank file is damaged and is only read from now on.");
const QString kDamagedNews = QStringLiteral("The question bank file is damaged. Nothing more will be stored in it in this "
                                            "run, and starting the program again does not mend it.\r");

// What the user reads the first time the damage is met, after the line on what was not done.
QString notice()
{
    return kDamagedNews
        + QStringLiteral("To work on a sound bank, quit, then put a copy of the file that you kept in place of %1, or "
                         "move that file away and start the program with scripts/run, which puts the sample bank in "
                         "its place: a new bank that holds none of your own answers, sessions or edits.")
              .arg(QDir::toNativeSeparators(BankPath()));
}

}  // namespace

class DamagedBankTest : public DrillTest {
protected:
    static constexpr int kQuestions = 30;   // in the bank's one chapter

    void SetUp() override { ASSERT_FALSE(InstallFixtureBank(QStringLiteral("chapter30_bank")).isEmpty()); }

    // Every row of every table, one a line, as another program reads them (by rowid, past the
    // indexes).
    static std::string EveryRow()
    {
        QStringList rows;
        for (const QString& table :
             Column(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"), "name")) {
            for (const QString& row : SelectedRows(QStringLiteral("SELECT * FROM \"%1\" ORDER BY rowid").arg(table)))
                rows << table + QStringLiteral(": ") + row;
        }
        return rows.join(QLatin1Char('\n')).toStdString();
    }

    // Questions from..to of the chapter, each answered "A" by a click on its choice, then "Next"
    // up to the last question.
    static void Answer(frmMain* w, int from, int to)
    {
        for (int question = from; question <= to; ++question) {
            ASSERT_EQ(w->txtQuestion->Text(), QStringLiteral("Shock question %1?").arg(question));
            real::Click(w->optA);
            if (question == kQuestions)
                return;
            real::Click(w->cmdNext);
            RunTimers();
        }
    }

    // Two choices on a bank damaged from the first question, in an answer mode.
    void ChoicesAreJudgedAndShown(const QString& mode, bool pressAnswer);

    // "CL", then "Exit" back to the hub: on a sound bank the session is saved, then stored as the
    // last one. Here "CL" says in one line that it stores nothing, and "Exit" leaves without a word.
    static void SaveAndLeave(frmMain* w)
    {
        const int told = Responder().Texts().size();
        real::Click(w->cmdClone);
        EXPECT_EQ(Responder().Texts().mid(told), QStringList{kNothingStored});
        real::Click(w->cmdExit);
        EXPECT_FALSE(frmMain::exists());
        EXPECT_EQ(Responder().Texts().size(), told + 1);
    }
};

TEST_F(DamagedBankTest, NothingIsWrittenAfterTheFirstWriteThatMeetsTheDamage)
{
    UnindexQuestions(11, 20);
    const QStringList damage = IntegrityCheck();
    frmMain* w = Launch(QStringLiteral("Shock"));
    ASSERT_TRUE(w);
    EXPECT_EQ(w->lblCovemark->Text(), QStringLiteral("Covemark Software"));

    Answer(w, 1, 10);
    EXPECT_EQ(Responder().Texts(), QStringList());
    EXPECT_EQ(Counters(w), QStringList({"10", "0", "10", "100"}));
    const std::string beforeTheDamageIsMet = EveryRow();

    // Question 11's row no longer matches the index: its answer is the first write refused.
    Answer(w, 11, 30);
    ASSERT_EQ(Responder().Texts().size(), 1) << Responder().Texts().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(Responder().Texts().first(), QStringLiteral("Your answer was not stored.\r") + notice());
    EXPECT_EQ(w->lblCovemark->Text(), kReadOnly);
    const auto* bar = qobject_cast<QLabel*>(w->lblCovemark->widget());
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->text(), kReadOnly) << "shown whole";
    EXPECT_EQ(w->lblCovemark->HelpTag() + QLatin1Char('\r'), kDamagedNews);
    EXPECT_LE(QFontMetrics(bar->font()).horizontalAdvance(bar->text()), bar->contentsRect().width());
    EXPECT_EQ(Counters(w), QStringList({"10", "0", "10", "100"})) << "no later answer counts as stored";

    SaveAndLeave(w);
    EXPECT_FALSE(Responder().Texts().contains(QStringLiteral("Cloning Operation Completed")));
    EXPECT_EQ(Column(QStringLiteral("SELECT ID FROM Clone"), "ID"), QStringList()) << "no saved session";
    EXPECT_EQ(EveryRow(), beforeTheDamageIsMet);
    EXPECT_EQ(IntegrityCheck(), damage);

    // The student can still read the chapter, all thirty questions.
    Responder().Clear();
    real::Click(frmContents::instance()->cmdLoadChapter);
    ASSERT_TRUE(frmMain::exists());
    EXPECT_EQ(frmMain::instance()->txtCount->Text(), QStringLiteral("30"));
    EXPECT_EQ(frmMain::instance()->lblCovemark->Text(), kReadOnly);
}

TEST_F(DamagedBankTest, DamageMetFirstByAReadStopsEveryLaterWrite)
{
    frmContents* hub = OpenHub();
    DamageTable("Terms");
    const QStringList damage = IntegrityCheck();

    real::Click(hub->cmdTerms);
    ASSERT_EQ(Responder().Texts().size(), 1);
    EXPECT_TRUE(Responder().Texts().first().startsWith(QStringLiteral("The glossary could not be read.\r") + kDamagedNews))
        << Responder().Texts().first().toStdString();
    // Read here, not before: the test's own read would find the damage first.
    const std::string rows = EveryRow();

    frmMain* w = Launch(QStringLiteral("Shock"));
    ASSERT_TRUE(w);
    EXPECT_EQ(w->lblCovemark->Text(), kReadOnly);
    Answer(w, 1, 3);
    EXPECT_EQ(Counters(w), QStringList({"0", "0", "0", "0"}));
    SaveAndLeave(w);

    EXPECT_EQ(EveryRow(), rows);
    EXPECT_EQ(IntegrityCheck(), damage);
}

// A file is known damaged by its path for the whole run, so each answer mode has a test (and a
// bank path) of its own.
void DamagedBankTest::ChoicesAreJudgedAndShown(const QString& mode, bool pressAnswer)
{
    SetAnswerMode(mode);
    UnindexQuestions(1, 30);
    frmMain* w = Launch(QStringLiteral("Shock"));
    ASSERT_TRUE(w);
    const QByteArray bytes = BankFileBytes();
    Responder().Clear();

    // A wrong choice, then, after the notice, a right one.
    const struct {
        RadioButton* frmMain::*choice;
        const char* verdict;
    } answers[] = {{&frmMain::optB, "Incorrect"}, {&frmMain::optA, "Correct"}};
    for (const auto& a : answers) {
        SCOPED_TRACE(a.verdict);
        real::Click(w->*a.choice);
        if (pressAnswer)
            real::Click(w->cmdAnswer2);
        EXPECT_TRUE((w->*a.choice)->Value()) << "the choice stays chosen";
        EXPECT_TRUE(w->txtSA->Visible());
        EXPECT_EQ(w->txtSA->Text(), QString::fromLatin1(a.verdict));
        EXPECT_TRUE(w->txtAnswer->Visible());
        EXPECT_EQ(w->txtAnswer->Text(), QStringLiteral("A"));
        // Nothing claims to be stored: the memories show the row, the score box counts nothing.
        EXPECT_EQ(QStringList({w->txtX->Text(), w->txtSnoop->Text()}), QStringList({"", ""}));
        EXPECT_EQ(Counters(w), QStringList({"0", "0", "0", "0"}));
        real::Click(w->cmdNext);
        RunTimers();
    }
    EXPECT_EQ(Responder().Texts(), QStringList{QStringLiteral("Your answer was not stored.\r") + notice()});
    EXPECT_EQ(w->lblCovemark->Text(), kReadOnly);
    EXPECT_EQ(BankFileBytes(), bytes);
}

TEST_F(DamagedBankTest, AChoiceIsJudgedAndShownAtOnceAndNothingIsStored)
{
    ChoicesAreJudgedAndShown(QStringLiteral("Bypass Answer Button"), false);
}

TEST_F(DamagedBankTest, AChoiceIsJudgedAndShownByAnswerAndNothingIsStored)
{
    ChoicesAreJudgedAndShown(QStringLiteral("Use Answer Button"), true);
}

TEST_F(DamagedBankTest, QuestionsThatCannotBeReadAreToldAndTheProgramGoesOn)
{
    frmContents* hub = OpenHub();
    DamageTable("Questions");
    const QByteArray bytes = BankFileBytes();

    real::Click(hub->cmdLoadAll);
    EXPECT_FALSE(Application::QuitRequested());
    ASSERT_FALSE(Responder().Texts().isEmpty());
    EXPECT_EQ(Responder().Texts().last(), QStringLiteral("The question bank could not be read.\r") + notice())
        << Responder().Texts().join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(frmMain::exists());
    EXPECT_TRUE(hub->Visible());
    EXPECT_TRUE(hub->lblReadOnly->Visible());
    EXPECT_EQ(hub->lblReadOnly->Text(), kReadOnly);
    EXPECT_EQ(BankFileBytes(), bytes);
}

TEST_F(DamagedBankTest, AfterTheNoticeTheSignStaysAndARefusedCommandSaysSoInOneLine)
{
    UnindexQuestions(1, 30);
    frmMain* w = Launch(QStringLiteral("Shock"));
    ASSERT_TRUE(w);
    real::Click(w->optA);
    ASSERT_EQ(Responder().Texts().size(), 1);
    real::Click(w->cmdExit);
    ASSERT_FALSE(frmMain::exists());
    const QByteArray bytes = BankFileBytes();
    Responder().Clear();

    // The hub shows the state as the main window does, whole, with what it means as its tip.
    frmContents* hub = frmContents::instance();
    EXPECT_TRUE(hub->lblReadOnly->Visible());
    EXPECT_EQ(hub->lblReadOnly->Text(), kReadOnly);
    EXPECT_EQ(hub->lblReadOnly->HelpTag() + QLatin1Char('\r'), kDamagedNews);
    const auto* shown = qobject_cast<QLabel*>(hub->lblReadOnly->widget());
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->text(), kReadOnly) << "shown whole";

    // A window that has no sign says the same one line.
    real::Click(hub->cmdTerms);
    ASSERT_TRUE(frmTerms::exists());
    frmTerms* terms = frmTerms::instance();
    real::Click(terms->cmdUnlock);
    EXPECT_EQ(Responder().Texts(), QStringList{kNothingStored});
    EXPECT_TRUE(terms->txtTerm->ReadOnly()) << "no typing is offered that could not be kept";
    EXPECT_EQ(BankFileBytes(), bytes);
}
