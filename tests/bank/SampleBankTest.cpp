// The sample bank as shipped: the tables and columns the program relies on, the single settings row,
// enough position marks, and questions the program can show, judge and number.

#include "framework/database/Database.h"
#include "framework/database/RecordSet.h"
#include "support/TestBank.h"

#include <QMap>
#include <QSet>
#include <gtest/gtest.h>

namespace {

// Checks the shipped sample bank through the program's own database classes. SetUp installs the
// bank and connects to it before each test; the tests then only read, through columnsOf and number
// or by walking a record set from the first row to EOF. Tests that go over all questions collect
// their findings in a list and check it once at the end, so one run shows every faulty row and not
// just the first.
class SampleBank : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString path = InstallSampleBank();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use db
        // without checking it.
        ASSERT_FALSE(path.isEmpty());
        db = Database::Connect(path);
        ASSERT_TRUE(db);
    }

    QStringList columnsOf(const QString& table)
    {
        QStringList names;
        for (auto rs = db->SQLSelect(QStringLiteral("SELECT name FROM pragma_table_info(?)"), {table}); !rs->EOF(); rs->MoveNext())
            names << rs->Field(QStringLiteral("name")).StringValue();
        return names;
    }

    // For queries whose answer is the first column of a single row, such as a count.
    qint64 number(const QString& sql)
    {
        return db->SQLSelect(sql)->IdxField(1).IntegerValue();
    }

    std::shared_ptr<Database> db;
};

TEST_F(SampleBank, HasTheEightTablesWithEveryColumnTheProgramUses)
{
    // The columns are compared as lists, so their order counts as well as their names: a column
    // added or moved in the schema must be added or moved here.
    const QMap<QString, QStringList> expected = {
        {QStringLiteral("Questions"),
         QStringLiteral("ID Question Answer QNUM A B C D Chapter Picture Call E picbox X Memo FF Elephant Snoop "
                        "Photo D_Strip1 Video Teach Remember XX").split(u' ')},
        {QStringLiteral("Chapters"), QStringLiteral("ID Chapter Line").split(u' ')},
        {QStringLiteral("Mark"), QStringLiteral("ID Key XX").split(u' ')},
        {QStringLiteral("Clone"),
         QStringLiteral("Date Time ID Question Answer QNUM A B C D Chapter Picture Call E picbox X Memo Page FF "
                        "Elephant Snoop Clone Right Wrong Bookmark Total Score D_Strip1 Video Teach Remember XX "
                        "MarkLast").split(u' ')},
        {QStringLiteral("Recall"), QStringLiteral("ID Chapter Time Count Correct Incorrect Score Call QNUM").split(u' ')},
        {QStringLiteral("Settings1"),
         QStringLiteral("ID fontmain fontbold fontItal fontColor backcolor balloon skin Images state Call Correct "
                        "Incorrect Score Count Total Chapter Date1 Time1 User First").split(u' ')},
        {QStringLiteral("Terms"), QStringLiteral("ID terms def chapter").split(u' ')},
        {QStringLiteral("Vocab"), QStringLiteral("ID Terms Def Extra").split(u' ')},
    };
    QStringList tables;
    // The names are not filtered, so a table SQLite makes for itself, such as sqlite_sequence for
    // AUTOINCREMENT, would count as one too many.
    for (auto rs = db->SQLSelect(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"));
         !rs->EOF(); rs->MoveNext())
        tables << rs->Field(QStringLiteral("name")).StringValue();
    // Both lists are sorted by the same Qt rule, so the comparison does not depend on how SQLite
    // orders names.
    QStringList expectedTables = expected.keys();
    expectedTables.sort();
    tables.sort();
    EXPECT_EQ(tables, expectedTables);

    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        EXPECT_EQ(columnsOf(it.key()), it.value()) << it.key().toStdString();

    // The colour settings are integers 0xRRGGBB; everything else is text.
    const auto types = db->SQLSelect(QStringLiteral("SELECT name, type FROM pragma_table_info('Settings1') WHERE type <> 'TEXT'"));
    QStringList integers;
    for (; !types->EOF(); types->MoveNext())
        integers << types->Field(QStringLiteral("name")).StringValue();
    // Any further column of this table that is not TEXT fails here, as does one of these three
    // turned into text.
    EXPECT_EQ(integers, (QStringList{QStringLiteral("ID"), QStringLiteral("fontColor"), QStringLiteral("backcolor")}));
}

TEST_F(SampleBank, HasOneSettingsRowWithTheDefaultsAndTheFirstRecallRow)
{
    const auto settings = db->SQLSelect(QStringLiteral("SELECT * FROM Settings1"));
    // Fatal, because the checks below read the fields of this one row.
    ASSERT_EQ(settings->RecordCount(), 1);
    const QStringList skins = {
        QStringLiteral("Apple"), QStringLiteral("Beach 1"), QStringLiteral("Beach 2"), QStringLiteral("Beach 3"),
        QStringLiteral("Beach 4"), QStringLiteral("Beach 5"), QStringLiteral("Blue Linin"), QStringLiteral("Bluff"),
        QStringLiteral("Breakers"), QStringLiteral("Covemark 1"), QStringLiteral("Covemark 2"), QStringLiteral("Dune"),
        QStringLiteral("Fire"), QStringLiteral("Gray"), QStringLiteral("Plasma"), QStringLiteral("Tolbeck Cherry"),
        QStringLiteral("Sunset"), QStringLiteral("White")};
    // Any skin on the list will do; the test does not tie the bank to a certain one.
    EXPECT_TRUE(skins.contains(settings->Field(QStringLiteral("skin")).StringValue()));
    EXPECT_EQ(settings->Field(QStringLiteral("state")).StringValue(), QStringLiteral("Use Answer Button"));
    EXPECT_EQ(settings->Field(QStringLiteral("fontmain")).StringValue(), QStringLiteral("System"));
    EXPECT_EQ(settings->Field(QStringLiteral("fontbold")).StringValue(), QStringLiteral("0"));
    EXPECT_EQ(settings->Field(QStringLiteral("fontItal")).StringValue(), QStringLiteral("10"));
    EXPECT_EQ(settings->Field(QStringLiteral("fontColor")).ColorValue(), QColor(Qt::black));
    EXPECT_EQ(settings->Field(QStringLiteral("backcolor")).ColorValue(), QColor(Qt::black));
    EXPECT_EQ(settings->Field(QStringLiteral("Chapter")).StringValue(), QStringLiteral("All"));  // first start shows the whole bank

    const auto recall = db->SQLSelect(QStringLiteral("select * from Recall"));
    // Further rows are allowed; only the first one is looked at.
    ASSERT_GE(recall->RecordCount(), 1);
    EXPECT_EQ(recall->Field(QStringLiteral("Count")).StringValue(), QStringLiteral("Normal"));
}

TEST_F(SampleBank, ListsTheChaptersInTheirOrder)
{
    const QStringList chapters = {
        QStringLiteral("Emergency Care Systems"),
        QStringLiteral("Workforce Safety and Wellness"),
        QStringLiteral("Medical, Legal, and Ethical Issues"),
        QStringLiteral("The Human Body"),
        QStringLiteral("Lifting and Moving Patients"),
        QStringLiteral("Airway Management"),
        QStringLiteral("Patient Assessment"),
        QStringLiteral("Cardiovascular Emergencies"),
        QStringLiteral("Respiratory Emergencies"),
        QStringLiteral("Diabetic Emergencies and Altered Mental Status"),
        QStringLiteral("Bleeding and Shock"),
        QStringLiteral("Soft-Tissue Injuries and Burns"),
        QStringLiteral("Musculoskeletal Care"),
        QStringLiteral("Obstetrics and Pediatric Emergencies"),
        QStringLiteral("NR - Airway, Respiration, And Ventilation"),
        QStringLiteral("NR - Cardiology And Resuscitation"),
        QStringLiteral("NR - Trauma"),
        QStringLiteral("NR - Medical And OB-Gyn"),
        QStringLiteral("NR - EMS Operations"),
        QStringLiteral("NR - All Categories"),
    };
    QStringList listed;
    // There is no ORDER BY, so this checks the order in which the rows come out of a plain read of
    // the table, which SQLite does by rowid. Chapters inserted in another order would fail.
    for (auto rs = db->SQLSelect(QStringLiteral("select ID, Chapter, Line from Chapters")); !rs->EOF(); rs->MoveNext()) {
        listed << rs->Field(QStringLiteral("Chapter")).StringValue();
        // The shipped bank must bring no values in Line along.
        EXPECT_EQ(rs->Field(QStringLiteral("Line")).StringValue(), QString());
    }
    EXPECT_EQ(listed, chapters);
}

TEST_F(SampleBank, EveryQuestionCanBeShownAndJudged)
{
    const qint64 questions = number(QStringLiteral("SELECT count(*) FROM Questions"));
    // Without questions the loop below would find no fault and pass.
    ASSERT_GT(questions, 0);

    QStringList faults;
    const QSet<QString> letters = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")};
    const QSet<QString> levels = {QStringLiteral("1"), QStringLiteral("2")};
    for (auto rs = db->SQLSelect(QStringLiteral("SELECT * FROM Questions")); !rs->EOF(); rs->MoveNext()) {
        // Takes rs by reference and so reads the row the loop stands on at the time of the call.
        auto text = [&](const char* name) { return rs->Field(QString::fromLatin1(name)).StringValue(); };
        const QString where = QStringLiteral("question %1: ").arg(text("ID"));
        // The letters are matched exactly: "a" or "A " is a fault.
        if (!letters.contains(text("Answer")))
            faults << where + QStringLiteral("answer \"%1\"").arg(text("Answer"));
        for (const char* choice : {"A", "B", "C", "D"}) {
            // A choice of nothing but spaces counts as empty.
            if (text(choice).trimmed().isEmpty())
                faults << where + QStringLiteral("empty choice %1").arg(QLatin1String(choice));
        }
        if (text("Question").trimmed().isEmpty())
            faults << where + QStringLiteral("no question text");
        if (!levels.contains(text("FF")))
            faults << where + QStringLiteral("level \"%1\"").arg(text("FF"));
        // Reset means "R" in Remember and nothing in the other five columns; one leftover is
        // enough for a fault.
        if (text("Remember") != QStringLiteral("R") || !text("X").isEmpty() || !text("E").isEmpty()
            || !text("Elephant").isEmpty() || !text("Snoop").isEmpty() || !text("XX").isEmpty())
            faults << where + QStringLiteral("answer memories not reset");
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}

TEST_F(SampleBank, NumbersQuestionsWithoutGapsPerChapterAndAcrossTheBank)
{
    // The key is the chapter name in capitals, so spellings that differ only in case share one
    // count. A chapter not met before starts at 0, which makes its first question 1.
    QMap<QString, qint64> lastInChapter;
    qint64 call = 0;
    QStringList faults;
    // Both numbers are expected to rise with ID, so the rows must come in that order.
    for (auto rs = db->SQLSelect(QStringLiteral("SELECT ID, Chapter, QNUM, Call FROM Questions ORDER BY ID")); !rs->EOF();
         rs->MoveNext()) {
        const QString chapter = rs->Field(QStringLiteral("Chapter")).StringValue().toUpper();
        const qint64 expectedQnum = ++lastInChapter[chapter];
        // Compared as text, so a number stored as "01" is a fault too.
        if (rs->Field(QStringLiteral("QNUM")).StringValue() != QString::number(expectedQnum))
            faults << QStringLiteral("question %1: QNUM %2, expected %3")
                          .arg(rs->Field(QStringLiteral("ID")).StringValue(), rs->Field(QStringLiteral("QNUM")).StringValue())
                          .arg(expectedQnum);
        // The step is part of the condition and is taken for every row, so the message below
        // already shows the expected number.
        if (rs->Field(QStringLiteral("Call")).StringValue() != QString::number(++call))
            faults << QStringLiteral("question %1: Call %2, expected %3")
                          .arg(rs->Field(QStringLiteral("ID")).StringValue(), rs->Field(QStringLiteral("Call")).StringValue())
                          .arg(call);
    }
    // One missing number shifts all that follow it, so the first 20 faults tell enough.
    EXPECT_TRUE(faults.isEmpty()) << faults.mid(0, 20).join(u'\n').toStdString();
}

TEST_F(SampleBank, EveryChapterAQuestionNamesHasItsChapterRow)
{
    // Upper case on both sides lets a question's chapter differ from its row in case, as the
    // numbering does. A question without any chapter finds no match either and is listed.
    const auto orphans = db->SQLSelect(QStringLiteral(
        "SELECT DISTINCT Chapter FROM Questions q WHERE NOT EXISTS "
        "(SELECT 1 FROM Chapters c WHERE UPPER(c.Chapter) = UPPER(q.Chapter))"));
    QStringList names;
    for (; !orphans->EOF(); orphans->MoveNext())
        names << orphans->Field(QStringLiteral("Chapter")).StringValue();
    EXPECT_TRUE(names.isEmpty()) << names.join(QStringLiteral(", ")).toStdString();
}

TEST_F(SampleBank, HasAPositionMarkForEveryQuestionOfTheWholeBank)
{
    const qint64 questions = number(QStringLiteral("SELECT count(*) FROM Questions"));
    const auto marks = db->SQLSelect(QStringLiteral("select ID, Key, XX from Mark"));
    EXPECT_GE(marks->RecordCount(), questions);
    // The fixed minimum holds however few questions the sample has.
    EXPECT_GE(marks->RecordCount(), 2000);
    qint64 position = 0;
    for (; !marks->EOF(); marks->MoveNext()) {
        // The marks must be numbered 1, 2, 3 and so on in the order the query gives them. Fatal,
        // since after one gap all later rows would fail as well.
        ASSERT_EQ(marks->Field(QStringLiteral("ID")).IntegerValue(), ++position);
        ASSERT_EQ(marks->Field(QStringLiteral("XX")).StringValue(), QString());
    }
}

}  // namespace
