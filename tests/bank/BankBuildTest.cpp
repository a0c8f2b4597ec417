// The tool that turns schema.sql and the content files into the bank: content files run in name order,
// questions are numbered and reset, position marks cover the bank, and any SQL error fails the build.

#include "framework/database/Database.h"
#include "framework/database/RecordSet.h"
#include "support/Patience.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Runs the real build tool as a process of its own on small SQL files and looks at what it leaves
// behind. A test writes its content files into the temporary folder, calls build(), and then
// either opens the output as a database or reads the tool's error text. Each test has its own
// folder, so no bank is carried over from one to the next.
class BankBuild : public ::testing::Test {
protected:
    void write(const QString& name, const QByteArray& sql)
    {
        QFile file(dir.filePath(name));
        // A fatal failure in a helper ends only the helper; the test itself runs on.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(sql);
    }

    // Runs the tool on the content files as given; returns its exit code.
    int build(const QStringList& content)
    {
        // The order the tool is given: output file, schema, then the content files.
        QStringList arguments = {output(), QStringLiteral(QV_SOURCE_DIR "/bank/schema.sql")};
        for (const QString& name : content)
            arguments << dir.filePath(name);
        QProcess tool;
        tool.start(QStringLiteral(QV_BUNDLE_DIR "/../bank/build_bank"), arguments);
        // A tool that does not start, hangs or crashes gives -1 and leaves messages empty, so a
        // test that expects failure must check messages too.
        if (!tool.waitForFinished(patience::Ms()) || tool.exitStatus() != QProcess::NormalExit)
            return -1;
        messages = QString::fromUtf8(tool.readAllStandardError());
        return tool.exitCode();
    }

    // Nothing here creates the "bundle" folder; the tool has to.
    QString output() const { return dir.filePath(QStringLiteral("bundle/QRVL2D.qbk")); }

    // Removes the folder with all files in it when the fixture goes away.
    QTemporaryDir dir;
    QString messages;
};

// The inputs start out wrong on purpose: marks already set on q1, "airway" in another case, and
// the files given in reverse order.
TEST_F(BankBuild, NumbersResetsAndMarksTheQuestions)
{
    write(QStringLiteral("10-questions.sql"),
          "INSERT INTO Questions (Chapter, Question, A, B, C, D, Answer, X, Remember) VALUES\n"
          " ('Airway', 'q1', 'a', 'b', 'c', 'd', 'A', 'X', 'X'),\n"
          " ('Trauma', 'q2', 'a', 'b', 'c', 'd', 'B', '', ''),\n"
          " ('airway', 'q3', 'a', 'b', 'c', 'd', 'C', '', '');\n");
    // Runs first although given last: the chapters must exist before anything refers to them.
    write(QStringLiteral("01-chapters.sql"),
          "-- chapters\nINSERT INTO Chapters (Chapter) VALUES ('Airway'), ('Trauma');\n"
          "INSERT INTO Questions (Chapter, Question) SELECT 'Trauma', 'q0' WHERE (SELECT count(*) FROM Questions) = 0;\n");
    ASSERT_EQ(build({QStringLiteral("10-questions.sql"), QStringLiteral("01-chapters.sql")}), 0) << messages.toStdString();

    const auto db = Database::Connect(output());
    ASSERT_TRUE(db);
    const auto rs = db->SQLSelect(QStringLiteral("SELECT Question, QNUM, Call, X, Remember FROM Questions ORDER BY ID"));
    QStringList rows;
    for (; !rs->EOF(); rs->MoveNext())
        rows << QStringLiteral("%1 %2 %3 %4%5").arg(rs->IdxField(1).StringValue(), rs->IdxField(2).StringValue(),
                                                    rs->IdxField(3).StringValue(), rs->IdxField(4).StringValue(),
                                                    rs->IdxField(5).StringValue());
    // q0 comes first because its INSERT works only on an empty Questions table, which proves the
    // name order. QNUM counts per chapter without regard to case, so q3 is the second of Airway;
    // Call counts through the bank. X is emptied and Remember becomes "R", even for q1.
    EXPECT_EQ(rows, (QStringList{QStringLiteral("q0 1 1 R"), QStringLiteral("q1 1 2 R"), QStringLiteral("q2 2 3 R"),
                                 QStringLiteral("q3 2 4 R")}));
    // Four questions still get 2000 marks, the least a bank has.
    EXPECT_EQ(db->SQLSelect(QStringLiteral("SELECT count(*), min(ID), max(ID) FROM Mark"))->IdxField(1).IntegerValue(), 2000);
}

TEST_F(BankBuild, LargeBankGetsTwiceAsManyPositionMarksAsQuestions)
{
    write(QStringLiteral("20-many.sql"),
          "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1500)\n"
          "INSERT INTO Questions (Chapter, Question) SELECT 'Bulk', 'q' || i FROM n;\n");
    // No chapter row "Bulk" exists, and the build succeeds all the same.
    ASSERT_EQ(build({QStringLiteral("20-many.sql")}), 0) << messages.toStdString();
    const auto db = Database::Connect(output());
    ASSERT_TRUE(db);
    const auto marks = db->SQLSelect(QStringLiteral("SELECT count(*) AS n, max(ID) AS last FROM Mark"));
    // Twice 1500 is above the minimum of 2000, so here the number of questions decides.
    EXPECT_EQ(marks->Field(QStringLiteral("n")).IntegerValue(), 3000);
    EXPECT_EQ(marks->Field(QStringLiteral("last")).IntegerValue(), 3000);
}

TEST_F(BankBuild, SqlErrorFailsTheBuildNamingFileAndLine)
{
    write(QStringLiteral("01-good.sql"), "INSERT INTO Chapters (Chapter) VALUES ('Airway');\n");
    write(QStringLiteral("02-broken.sql"),
          "-- a broken file\nINSERT INTO Chapters (Chapter) VALUES ('Trauma');\n"
          "INSERT INTO Questions (Chapter, NoSuchColumn) VALUES ('Airway', 'x');\n");
    EXPECT_NE(build({QStringLiteral("01-good.sql"), QStringLiteral("02-broken.sql")}), 0);
    // The failing statement starts on the third line, after a comment and a statement that works.
    EXPECT_TRUE(messages.contains(QStringLiteral("02-broken.sql:3"))) << messages.toStdString();
    EXPECT_TRUE(messages.contains(QStringLiteral("NoSuchColumn"))) << messages.toStdString();
    // Neither the bank nor its temporary file may remain, although the first file had already run
    // without error.
    EXPECT_FALSE(QFile::exists(output()));
    EXPECT_FALSE(QFile::exists(output() + QStringLiteral(".tmp")));
}

}  // namespace
