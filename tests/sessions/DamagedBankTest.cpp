// A bank that SQLite reports damaged, met in a drill: from the first time, nothing more is
// written to it in the run, whatever the student does; it is said once, with the ways out, and
// the status bar shows the bank read-only from then on. Reading goes on.

#include "questions/DrillFixture.h"
#include "support/BankFaults.h"
#include "support/RealInput.h"

#include <QFontMetrics>
#include <QLabel>

namespace {

const QString kReadOnly = QStringLiteral("Bank read-only");
const QString kDamagedNews = QStringLiteral("The question bank file is damaged. Nothing more will be stored in it until "
                                            "the program is started again.\r");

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

    // "CL", then "Exit" back to the hub: the session is saved, then stored as the last one.
    static void SaveAndLeave(frmMain* w)
    {
        real::Click(w->cmdClone);
        real::Click(w->cmdExit);
        EXPECT_FALSE(frmMain::exists());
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
    EXPECT_TRUE(Responder().Texts().first().startsWith(QStringLiteral("Your answer was not stored.\r") + kDamagedNews))
        << Responder().Texts().first().toStdString();
    EXPECT_TRUE(Responder().Texts().first().contains(QStringLiteral("\"Replace Datebase With New Copy\"")));
    EXPECT_EQ(w->lblCovemark->Text(), kReadOnly);
    const auto* bar = qobject_cast<QLabel*>(w->lblCovemark->widget());
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->text(), kReadOnly) << "shown whole";
    EXPECT_EQ(w->lblCovemark->HelpTag() + QLatin1Char('\r'), kDamagedNews);
    EXPECT_LE(QFontMetrics(bar->font()).horizontalAdvance(bar->text()), bar->contentsRect().width());
    EXPECT_EQ(Counters(w), QStringList({"10", "0", "10", "100"})) << "no later answer counts as stored";

    SaveAndLeave(w);
    EXPECT_EQ(Responder().Texts().size(), 1) << Responder().Texts().join(QLatin1Char('\n')).toStdString();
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

    EXPECT_EQ(Responder().Texts().size(), 1) << Responder().Texts().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(EveryRow(), rows);
    EXPECT_EQ(IntegrityCheck(), damage);
}
