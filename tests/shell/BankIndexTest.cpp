// The bank's chapter index: a bank without it gets it at opening, a bank busy elsewhere opens
// without it, and with it a chapter holds exactly the questions it held before.

#include "contents/frmContents.h"
#include "data/Text.h"
#include "framework/Framework.h"
#include "framework/database/Database.h"
#include "framework/database/RecordSet.h"
#include "questions/QuestionQueries.h"
#include "shell/Startup.h"
#include "shell/frmSplash.h"
#include "support/BankFaults.h"
#include "support/TestBank.h"
#include "support/TestResponder.h"

#include <QCoreApplication>
#include <QFile>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

const char* const kIndex = "QuestionsByChapter";

// Runs SQL over a plain SQLite connection, as any other tool would (without the program's own
// upper()), and gives the first column of its first row.
QString plainQuery(const char* sql)
{
    sqlite3* db = nullptr;
    QString first;
    if (sqlite3_open_v2(QFile::encodeName(BankPath()).constData(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW)
            first = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
        sqlite3_finalize(stmt);
    }
    sqlite3_close_v2(db);
    return first;
}

bool hasIndex()
{
    return plainQuery("SELECT COUNT(*) FROM sqlite_master WHERE type = 'index' AND name = 'QuestionsByChapter'")
        == QStringLiteral("1");
}

void launchFromTheSplash()
{
    StartApplication();
    frmSplash::instance()->cmdLaunch->Push();
}

QList<qint64> questionIds(const std::shared_ptr<RecordSet>& set)
{
    QList<qint64> found;
    for (set->MoveFirst(); !set->EOF(); set->MoveNext())
        found << set->Field(QStringLiteral("ID")).IntegerValue();
    return found;
}

}  // namespace

TEST(BankIndex, ABankWithoutItGetsItAtOpeningAndStaysSoundForOtherTools)
{
    InstallSampleBank();
    ASSERT_TRUE(hasIndex());
    plainQuery("DROP INDEX QuestionsByChapter");
    ASSERT_FALSE(hasIndex());

    launchFromTheSplash();

    ASSERT_TRUE(frmContents::instance()->Visible());
    EXPECT_TRUE(hasIndex());
    EXPECT_EQ(plainQuery("PRAGMA integrity_check"), QStringLiteral("ok"));
}

TEST(BankIndex, ABankBusyElsewhereOpensWithoutItAndSaysNothing)
{
    InstallSampleBank();
    plainQuery("DROP INDEX QuestionsByChapter");
    {
        WriteLockHolder writer;
        launchFromTheSplash();
        EXPECT_TRUE(Responder().Texts().isEmpty());
        EXPECT_TRUE(frmContents::instance()->Visible());
    }
    EXPECT_FALSE(hasIndex());
}

// Chapter names whose capitals only the program's own upper() folds, beside plain ones: the
// statement tested on the index gives the same rows, in the same order, as the whole table does.
TEST(BankIndex, AChapterHoldsTheSameQuestionsAsTheWholeTableGives)
{
    InstallSampleBank();
    const QStringList names = {QStringLiteral("Ärzte"), QStringLiteral("äRZTE"), QStringLiteral("ſun"),
                               QStringLiteral("Sun"),   QStringLiteral("ıce"),   QStringLiteral("ICE"),
                               QStringLiteral("\u212Aelvin"), QStringLiteral("kelvin"), QStringLiteral("O'Brien %_")};
    QString whyNot;
    auto db = Database::Connect(BankPath(), &whyNot);
    ASSERT_TRUE(db) << whyNot.toStdString();
    for (int i = 0; i < names.size() * 2; ++i)
        ASSERT_TRUE(db->SQLExecute(QStringLiteral("INSERT INTO Questions (Question, Chapter, X) VALUES (?, ?, ?)"),
                                   {QStringLiteral("Q%1").arg(i), names[(i * 7) % names.size()],
                                    i % 3 ? QString() : QStringLiteral("x")}));

    for (const QString& filter : names) {
        SCOPED_TRACE(filter.toStdString());
        const auto whole = db->SQLSelect(QStringLiteral("SELECT * FROM Questions WHERE UPPER(Chapter) = ? ORDER BY ID"),
                                         {text::Upper(filter)});
        const auto indexed = questions::SelectChapter(db, filter);
        EXPECT_FALSE(questionIds(whole).isEmpty());
        EXPECT_EQ(questionIds(indexed), questionIds(whole));
        const QString wrong = QStringLiteral("UPPER(X) = 'X' AND UPPER(Chapter) = ?");
        EXPECT_EQ(questionIds(db->SQLSelect(questions::SelectQuestionsWhere(QStringLiteral("*"), wrong,
                                                                    QStringLiteral("ORDER BY ID")),
                                    {text::Upper(filter)})),
                  questionIds(db->SQLSelect(QStringLiteral("SELECT * FROM Questions WHERE ") + wrong + QStringLiteral(" ORDER BY ID"),
                                    {text::Upper(filter)})));
    }

    // Only the index is read to find them.
    const auto plan = db->SQLSelect(QStringLiteral("EXPLAIN QUERY PLAN ")
                                        + questions::SelectQuestionsWhere(QStringLiteral("*"), QStringLiteral("UPPER(Chapter) = ?"),
                                                                          QStringLiteral("ORDER BY ID")),
                                    {QStringLiteral("SUN")});
    QStringList steps;
    for (plan->MoveFirst(); !plan->EOF(); plan->MoveNext())
        steps << plan->Field(QStringLiteral("detail")).StringValue();
    EXPECT_TRUE(steps.join(QLatin1Char('\n')).contains(QStringLiteral("COVERING INDEX ") + QLatin1String(kIndex)))
        << steps.join(QLatin1Char('\n')).toStdString();
}
