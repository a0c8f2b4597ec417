// Statements: user text travels as bound values and matches only itself; failures give empty sets
// and an error instead of stopping the caller; inserts and bulk changes report what they did.

#include "BankFixture.h"

namespace {

// Collects one field from the first record to EOF, in result order; an empty set gives an empty
// list. The walk leaves the set at its end, so a caller that wants to read fields afterwards has
// to move back first.
QStringList column(const std::shared_ptr<RecordSet>& rs, const QString& name)
{
    QStringList values;
    for (rs->MoveFirst(); !rs->EOF(); rs->MoveNext())
        values << rs->Field(name).StringValue();
    return values;
}

TEST_F(BankFixture, LikeWithEscapedTextMatchesOnlyTheTextItself)
{
    // Each typed text holds one character with a meaning of its own in SQL or LIKE: quote,
    // percent, underscore, backslash. Unescaped, the underscore in a_b would stand for any single
    // character, and the percent in 50% for any run of them.
    const struct {
        QString typed;
        QString onlyMatch;
    } cases[] = {
        {QStringLiteral("O'Brien"), QStringLiteral("O'Brien sign")},
        {QStringLiteral("50%"), QStringLiteral("50% rule")},
        {QStringLiteral("a_b"), QStringLiteral("a_b ratio")},
        {QStringLiteral("k\\s"), QStringLiteral("back\\slash")},
    };
    for (const auto& c : cases) {
        // The C++ literal '\\' reaches SQLite as a single backslash, the escape character that
        // EscapeLike puts in. The outer percent signs are added after escaping so that they stay
        // wildcards: 50% becomes %50\%%.
        const auto rs = db->SQLSelect(QStringLiteral("SELECT terms FROM Terms WHERE terms LIKE ? ESCAPE '\\'"),
                                      {QLatin1Char('%') + EscapeLike(c.typed) + QLatin1Char('%')});
        // Comparing whole lists checks the count as well as the text, so one extra match fails the
        // case.
        EXPECT_EQ(column(rs, QStringLiteral("terms")), QStringList{c.onlyMatch}) << c.typed.toStdString();
    }
    EXPECT_EQ(EscapeLike(QStringLiteral("100%_\\")), QStringLiteral("100\\%\\_\\\\"));
}

TEST_F(BankFixture, QuoteInABoundValueIsPlainText)
{
    const QString name = QStringLiteral("O'Brien sign");
    // SQLite's built-in UPPER folds only ASCII letters, while toUpper folds all of Unicode; the
    // two agree here because the name is plain ASCII.
    EXPECT_EQ(db->SQLSelect(QStringLiteral("SELECT * FROM Terms WHERE UPPER(terms) = ?"), {name.toUpper()})->RecordCount(), 1);

    // Pasted into the SQL text, the quote would close the literal and the DELETE would run as a
    // statement.
    const QString hostile = QStringLiteral("x'; DELETE FROM Terms; --");
    ASSERT_TRUE(db->SQLExecute(QStringLiteral("UPDATE Terms SET def = ? WHERE terms = ?"), {hostile, name}));
    EXPECT_EQ(db->Changes(), 1);
    EXPECT_EQ(storedText(QStringLiteral("SELECT def FROM Terms WHERE terms = ?"), {name}), hostile);
    // All eight terms still being there shows that the DELETE stayed text.
    EXPECT_EQ(storedText(QStringLiteral("SELECT count(*) FROM Terms")), QStringLiteral("8"));
}

TEST_F(BankFixture, FailedStatementGivesEmptySetAndAnError)
{
    const QString failing[] = {
        QStringLiteral("SELECT * FROM NoSuchTable"),
        QStringLiteral("SELEC * FROM Questions"),
        QStringLiteral("SELECT * FROM Questions WHERE ID = ?"),              // parameter missing
        QStringLiteral("SELECT * FROM Chapters; DELETE FROM Chapters"),      // a select runs one statement
    };
    for (const QString& sql : failing) {
        const auto rs = db->SQLSelect(sql);
        // An ASSERT, since the checks below dereference rs and a null set would crash the run.
        ASSERT_NE(rs, nullptr);
        EXPECT_TRUE(db->Error()) << sql.toStdString();
        EXPECT_FALSE(db->ErrorMessage().isEmpty());
        EXPECT_EQ(rs->RecordCount(), 0);
        // An empty set stands at both ends at once, and reading a field from it gives empty text.
        EXPECT_TRUE(rs->EOF() && rs->BOF());
        EXPECT_EQ(rs->Field(QStringLiteral("Chapter")).StringValue(), QString());
    }
    // Both chapters remain, so the DELETE behind the fourth select's semicolon never ran.
    EXPECT_EQ(storedText(QStringLiteral("SELECT count(*) FROM Chapters")), QStringLiteral("2"));

    EXPECT_FALSE(db->SQLExecute(QStringLiteral("UPDATE NoSuchTable SET X = ''")));
    EXPECT_TRUE(db->Error());

    // The next good statement clears the error.
    EXPECT_EQ(db->SQLSelect(QStringLiteral("SELECT * FROM Chapters"))->RecordCount(), 2);
    EXPECT_FALSE(db->Error());
}

TEST_F(BankFixture, InsertRecordStoresItsColumnsAndReportsTheRowid)
{
    DatabaseRecord record;
    record.Column(QStringLiteral("Terms"), QStringLiteral("Pulse ox'"));
    record.Column(QStringLiteral("Def"), QStringLiteral("first"));
    record.Column(QStringLiteral("Def"), QStringLiteral("Oxygen saturation."));  // the last value counts
    ASSERT_TRUE(db->InsertRecord(QStringLiteral("Vocab"), record));
    // Taken straight after the insert, because a later insert on db would replace it.
    const qint64 id = db->LastRowID();
    EXPECT_GT(id, 0);

    const auto rs = other->SQLSelect(QStringLiteral("SELECT * FROM Vocab WHERE ID = ?"), {id});
    ASSERT_EQ(rs->RecordCount(), 1);
    EXPECT_EQ(rs->Field(QStringLiteral("terms")).StringValue(), QStringLiteral("Pulse ox'"));
    EXPECT_EQ(rs->Field(QStringLiteral("def")).StringValue(), QStringLiteral("Oxygen saturation."));
    EXPECT_EQ(rs->Field(QStringLiteral("Extra")).StringValue(), QString());  // not given: empty text
    // A null QString equals an empty one, so the comparison above can't tell NULL from empty text;
    // this check does.
    EXPECT_FALSE(rs->Field(QStringLiteral("Extra")).IsNull());

    DatabaseRecord settings;
    // The two colours are written and read crosswise: 0x123456 goes in as an integer and comes out
    // as red 0x12, green 0x34, blue 0x56, while the QColor comes out as 0xABCDEF, red in the
    // highest byte.
    settings.IntegerColumn(QStringLiteral("fontColor"), 0x123456);
    settings.ColorColumn(QStringLiteral("backcolor"), QColor(0xAB, 0xCD, 0xEF));
    ASSERT_TRUE(db->InsertRecord(QStringLiteral("Settings1"), settings));
    // typeof reports how SQLite stored the value, which reading it back as a number would not
    // reveal.
    const auto row = other->SQLSelect(QStringLiteral("SELECT typeof(backcolor) AS kind, * FROM Settings1 WHERE ID = ?"),
                                      {db->LastRowID()});
    EXPECT_EQ(row->Field(QStringLiteral("fontColor")).ColorValue(), QColor(0x12, 0x34, 0x56));
    EXPECT_EQ(row->Field(QStringLiteral("backcolor")).IntegerValue(), 0xABCDEF);
    EXPECT_EQ(row->Field(QStringLiteral("kind")).StringValue(), QStringLiteral("integer"));

    EXPECT_FALSE(db->InsertRecord(QStringLiteral("NoSuchTable"), record));
    EXPECT_TRUE(db->Error());
}

TEST_F(BankFixture, ChangesCountsTheRowsOfTheLastChange)
{
    ASSERT_TRUE(db->SQLExecute(QStringLiteral("UPDATE Questions SET X = 'X' WHERE Chapter = ?"), {QStringLiteral("Airway")}));
    EXPECT_EQ(db->Changes(), 3);
    // An update that matches no row still succeeds, and the count drops to 0 instead of keeping
    // the 3 from before.
    ASSERT_TRUE(db->SQLExecute(QStringLiteral("UPDATE Questions SET X = '' WHERE Chapter = 'None'")));
    EXPECT_EQ(db->Changes(), 0);
}

TEST_F(BankFixture, ExecuteWithoutParametersRunsEveryStatement)
{
    ASSERT_TRUE(db->SQLExecute(QStringLiteral("UPDATE Questions SET X = ''; UPDATE Chapters SET Line = '';")));
    // Looks at what the second statement changed, which shows that execution went on past the
    // first semicolon.
    EXPECT_EQ(storedText(QStringLiteral("SELECT Line FROM Chapters WHERE Chapter = 'Airway'")), QString());

    // With parameters only one statement is allowed, and nothing runs otherwise.
    EXPECT_FALSE(db->SQLExecute(QStringLiteral("UPDATE Chapters SET Line = ?; DELETE FROM Chapters"), {QStringLiteral("1")}));
    EXPECT_EQ(storedText(QStringLiteral("SELECT count(*) FROM Chapters")), QStringLiteral("2"));
}

}  // namespace
