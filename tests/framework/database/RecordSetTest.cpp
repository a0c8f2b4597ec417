// Record sets: a snapshot walked in both directions, fields by name or place, and write-back of exactly
// the fields a window changed, to exactly its row.

#include "BankFixture.h"

namespace {

// Checks record sets on a fixture bank by selecting through `db`, acting on the set, then
// comparing the set with what is stored, read by `storedText` or through the second connection
// `other`. A change goes through `Edit`, then setters on fields, then `Update`; a move before
// `Update` throws it away. The expected values rest on the fixture's rows, such as three Airway
// questions, two chapters and eight terms, so a change to the fixture means changing the numbers
// here. The query below sorts by ID because the tests tell the Airway rows apart by their place in
// the walk.
const QString AirwayInOrder = QStringLiteral("SELECT * FROM Questions WHERE Chapter = 'Airway' ORDER BY ID");

// Reads the row the set stands on at the time of the call. Off the rows it gives an empty string,
// which the tests use to see that the set stands before the first row or in the gap a deletion
// left.
QString question(const std::shared_ptr<RecordSet>& rs)
{
    return rs->Field(QStringLiteral("Question")).StringValue();
}

TEST_F(BankFixture, WalksTheSnapshotBothWays)
{
    const auto rs = db->SQLSelect(AirwayInOrder);
    ASSERT_EQ(rs->RecordCount(), 3);
    EXPECT_FALSE(rs->BOF() || rs->EOF());
    EXPECT_EQ(question(rs), QStringLiteral("First airway question?"));
    EXPECT_EQ(rs->RowNumber(), 1);

    rs->MoveLast();
    EXPECT_EQ(question(rs), QStringLiteral("Third airway question?"));
    EXPECT_EQ(rs->RowNumber(), 3);
    rs->MoveNext();
    EXPECT_TRUE(rs->EOF());
    EXPECT_EQ(rs->RowNumber(), 0);
    rs->MoveNext();  // stays past the end
    EXPECT_TRUE(rs->EOF());
    // Two moves past the end are undone by one step back: the set stops one place after its last
    // row and does not count further moves.
    rs->MovePrevious();
    EXPECT_EQ(question(rs), QStringLiteral("Third airway question?"));

    rs->MoveFirst();
    rs->MovePrevious();
    EXPECT_TRUE(rs->BOF());
    // Row numbers count from 1, so 0 means "on no row" at either end; only `BOF` and `EOF` tell
    // which end it is.
    EXPECT_EQ(rs->RowNumber(), 0);
    EXPECT_FALSE(rs->EOF());
    EXPECT_EQ(question(rs), QString());
    rs->MoveNext();
    EXPECT_EQ(question(rs), QStringLiteral("First airway question?"));

    // An empty set is at both ends at once, so a loop on `EOF` runs no pass. Its columns are still
    // known, since they come from the statement and not from a row.
    const auto none = db->SQLSelect(QStringLiteral("SELECT * FROM Questions WHERE Chapter = 'None'"));
    EXPECT_TRUE(none->EOF() && none->BOF());
    EXPECT_EQ(none->RecordCount(), 0);
    EXPECT_EQ(none->FieldCount(), 24);
}

TEST_F(BankFixture, ReadingPastTheEndGivesEmptyValues)
{
    const auto rs = db->SQLSelect(QStringLiteral("SELECT * FROM Settings1"));
    // The settings table has a single row, so one move is enough to leave it.
    rs->MoveNext();
    ASSERT_TRUE(rs->EOF());
    const DatabaseField color = rs->Field(QStringLiteral("fontColor"));
    // A null and an empty `QString` compare equal, so this check accepts either.
    EXPECT_EQ(color.StringValue(), QString());
    EXPECT_EQ(color.IntegerValue(), 0);
    EXPECT_EQ(color.DoubleValue(), 0.0);
    EXPECT_EQ(color.ColorValue(), QColor(Qt::black));
    EXPECT_EQ(rs->IdxField(1).StringValue(), QString());

    // Neither `Edit` nor the setter reports that there is no row to change; the refusal shows only
    // in the result of `Update`, and the stored skin stays as it was.
    rs->Edit();
    rs->Field(QStringLiteral("skin")).SetStringValue(QStringLiteral("Fire"));
    EXPECT_FALSE(rs->Update());
    EXPECT_EQ(storedText(QStringLiteral("SELECT skin FROM Settings1")), QStringLiteral("Covemark 1"));
}

TEST_F(BankFixture, FieldsByNameWithoutRegardToCaseAndByPlace)
{
    const auto rs = db->SQLSelect(QStringLiteral("SELECT ID, Chapter AS Name, Line FROM Chapters ORDER BY ID"));
    EXPECT_EQ(rs->FieldCount(), 3);
    EXPECT_EQ(rs->Field(QStringLiteral("NAME")).StringValue(), QStringLiteral("Airway"));
    EXPECT_EQ(rs->Field(QStringLiteral("line")).IntegerValue(), 80);
    EXPECT_EQ(rs->Field(QStringLiteral("Name")).Name(), QStringLiteral("Name"));
    EXPECT_EQ(rs->IdxField(2).StringValue(), QStringLiteral("Airway"));  // counted from 1
    // Places 0 and 4 lie just outside the three fields. They give an empty field instead of the
    // nearest one or a failure.
    EXPECT_EQ(rs->IdxField(0).StringValue(), QString());
    EXPECT_EQ(rs->IdxField(4).StringValue(), QString());
    EXPECT_EQ(rs->Field(QStringLiteral("Chapter")).StringValue(), QString());  // selected under another name
}

TEST_F(BankFixture, ValuesReadAsTextNumbersAndColours)
{
    // Each stored value is read three ways, and the readings differ in strictness. "12 apples"
    // gives the integer 12 from its leading digits but no colour, so black. "&hFF8000" is a colour
    // in hexadecimal but the integer 0. Colours are 0xRRGGBB: 16744448 is 0xFF8000, so red 255,
    // green 128, blue 0. The fraction of 2.5 is cut off, and -1 gives black, not the white its low
    // 24 bits would make.
    const struct {
        QVariant stored;
        QString text;
        qint64 integer;
        QColor color;
    } cases[] = {
        {QStringLiteral("12"), QStringLiteral("12"), 12, QColor(0, 0, 12)},
        {QStringLiteral("12 apples"), QStringLiteral("12 apples"), 12, QColor(Qt::black)},
        {QStringLiteral(""), QString(), 0, QColor(Qt::black)},
        {QStringLiteral("red"), QStringLiteral("red"), 0, QColor(Qt::black)},
        {qlonglong(0xFF8000), QStringLiteral("16744448"), 0xFF8000, QColor(255, 128, 0)},
        {QStringLiteral("&hFF8000"), QStringLiteral("&hFF8000"), 0, QColor(255, 128, 0)},
        {2.5, QStringLiteral("2.5"), 2, QColor(0, 0, 2)},
        {qlonglong(-1), QStringLiteral("-1"), -1, QColor(Qt::black)},
    };
    for (const auto& c : cases) {
        // A bare parameter has no column affinity, so SQLite hands the value back in the type it
        // was bound with. Selecting from a table column could convert it first.
        const auto rs = db->SQLSelect(QStringLiteral("SELECT ? AS V"), {c.stored});
        const DatabaseField v = rs->Field(QStringLiteral("v"));
        EXPECT_EQ(v.StringValue(), c.text) << c.stored.toString().toStdString();
        EXPECT_EQ(v.IntegerValue(), c.integer) << c.stored.toString().toStdString();
        EXPECT_EQ(v.ColorValue(), c.color) << c.stored.toString().toStdString();
    }
}

TEST_F(BankFixture, UpdateWritesOnlyTheEditedFieldsOfItsRow)
{
    const auto rs = db->SQLSelect(AirwayInOrder);
    // The second row is used so that a write landing on the first row, or on every row, would
    // show.
    rs->MoveNext();
    const qint64 id = rs->Field(QStringLiteral("ID")).IntegerValue();

    // Another window changes a column of the same row after the select.
    ASSERT_TRUE(other->SQLExecute(QStringLiteral("UPDATE Questions SET Memo = 'edited elsewhere' WHERE ID = ?"), {id}));

    // The set still holds the `Memo` it read before the other connection's change. An `Update`
    // that wrote back the whole row would put that old text over "edited elsewhere".
    rs->Edit();
    rs->Field(QStringLiteral("x")).SetStringValue(QStringLiteral("X"));
    rs->Field(QStringLiteral("Snoop")).SetStringValue(QStringLiteral("C"));
    EXPECT_EQ(rs->Field(QStringLiteral("X")).StringValue(), QStringLiteral("X"));  // seen before the write
    ASSERT_TRUE(rs->Update()) << rs->ErrorMessage().toStdString();

    // Every question is read through the other connection, so the loop also catches an edit that
    // reached a wrong row.
    const auto stored = other->SQLSelect(QStringLiteral("SELECT ID, X, Snoop, Memo FROM Questions ORDER BY ID"));
    for (; !stored->EOF(); stored->MoveNext()) {
        const bool edited = stored->Field(QStringLiteral("ID")).IntegerValue() == id;
        EXPECT_EQ(stored->Field(QStringLiteral("X")).StringValue(), edited ? QStringLiteral("X") : QString());
        EXPECT_EQ(stored->Field(QStringLiteral("Snoop")).StringValue(), edited ? QStringLiteral("C") : QString());
        if (edited) {
            EXPECT_EQ(stored->Field(QStringLiteral("Memo")).StringValue(), QStringLiteral("edited elsewhere"));
        }
    }
    // The set's own row shows what was written and stays where it was.
    EXPECT_EQ(rs->Field(QStringLiteral("Snoop")).StringValue(), QStringLiteral("C"));
    EXPECT_EQ(question(rs), QStringLiteral("Second airway question?"));
}

TEST_F(BankFixture, SetsWithoutTheKeyColumnAreWritableToo)
{
    // The chapter is stored as "Études cliniques". Its first letter is already a capital, so
    // `upper` has only ASCII letters to change, which SQLite's own `upper` can do. Lower-case
    // keywords and a bound parameter must not make the set read-only either.
    const auto rs = db->SQLSelect(QStringLiteral("select Line from Chapters where upper(Chapter) = ?"),
                                  {QStringLiteral("ÉTUDES CLINIQUES")});
    ASSERT_EQ(rs->RecordCount(), 1);
    EXPECT_EQ(rs->FieldCount(), 1);  // the rowid the set keeps is not a field
    rs->Edit();
    rs->Field(QStringLiteral("Line")).SetIntegerValue(75);
    ASSERT_TRUE(rs->Update()) << rs->ErrorMessage().toStdString();
    EXPECT_EQ(storedText(QStringLiteral("SELECT Line FROM Chapters WHERE Chapter = 'Études cliniques'")), QStringLiteral("75"));
    // The other chapter keeps its 80, so the write was tied to one row although no key was
    // selected.
    EXPECT_EQ(storedText(QStringLiteral("SELECT Line FROM Chapters WHERE Chapter = 'Airway'")), QStringLiteral("80"));
}

TEST_F(BankFixture, ColourWrittenAsAnIntegerIsReadBackAsTheSameColour)
{
    const auto rs = db->SQLSelect(QStringLiteral("SELECT ID, fontmain, fontColor, backcolor FROM Settings1"));
    EXPECT_EQ(rs->Field(QStringLiteral("fontcolor")).ColorValue(), QColor(255, 128, 0));
    rs->Edit();
    rs->Field(QStringLiteral("backcolor")).SetColorValue(QColor(0x12, 0x34, 0x56));
    ASSERT_TRUE(rs->Update());
    // `typeof` is checked as well as the number, since text holding the same digits would look the
    // same when joined. 0x123456 is 1193046, so the expected text is "integer:1193046".
    EXPECT_EQ(storedText(QStringLiteral("SELECT typeof(backcolor) || ':' || backcolor FROM Settings1")),
              QStringLiteral("integer:%1").arg(0x123456));
    EXPECT_EQ(other->SQLSelect(QStringLiteral("SELECT * FROM Settings1"))->Field(QStringLiteral("backcolor")).ColorValue(),
              QColor(0x12, 0x34, 0x56));
}

TEST_F(BankFixture, RowsThatAreNotTableRowsCannotBeChanged)
{
    // None of these results has rows that stand for exactly one row of one table: grouped, joined,
    // made distinct, united or computed from a constant.
    const QString readOnly[] = {
        QStringLiteral("SELECT Chapter, count(*) AS n FROM Questions GROUP BY Chapter"),
        QStringLiteral("SELECT q.Question, c.Line FROM Questions q JOIN Chapters c ON c.Chapter = q.Chapter"),
        QStringLiteral("SELECT DISTINCT Chapter FROM Questions"),
        QStringLiteral("SELECT Chapter FROM Questions UNION ALL SELECT Chapter FROM Chapters"),
        QStringLiteral("SELECT 'Airway' AS Chapter"),
    };
    for (const QString& sql : readOnly) {
        const auto rs = db->SQLSelect(sql);
        // Without rows the refusals below would prove nothing, as an empty set has no row to
        // change anyway.
        ASSERT_GT(rs->RecordCount(), 0) << sql.toStdString();
        EXPECT_FALSE(rs->IsEditable()) << sql.toStdString();
        rs->Edit();
        // The field is taken by place because the first column's name is not the same in all the
        // queries.
        rs->IdxField(1).SetStringValue(QStringLiteral("Changed"));
        EXPECT_FALSE(rs->Update()) << sql.toStdString();
        EXPECT_TRUE(rs->Error());
        EXPECT_FALSE(rs->DeleteRecord());
    }
    EXPECT_EQ(storedText(QStringLiteral("SELECT count(*) FROM Questions WHERE Chapter = 'Changed'")), QStringLiteral("0"));
    EXPECT_EQ(storedText(QStringLiteral("SELECT count(*) FROM Chapters")), QStringLiteral("2"));
}

TEST_F(BankFixture, MovingAwayDropsChangesNotWritten)
{
    const auto rs = db->SQLSelect(AirwayInOrder);
    rs->Edit();
    rs->Field(QStringLiteral("X")).SetStringValue(QStringLiteral("X"));
    // The two moves lead back to the same row, so the empty `X` below means the change was
    // dropped, not that another row is being read.
    rs->MoveNext();
    rs->MovePrevious();
    EXPECT_EQ(rs->Field(QStringLiteral("X")).StringValue(), QString());
    EXPECT_TRUE(rs->Update());  // nothing left to write
    EXPECT_EQ(storedText(QStringLiteral("SELECT count(*) FROM Questions WHERE X = 'X'")), QStringLiteral("0"));
}

TEST_F(BankFixture, UpdateOfARowDeletedElsewhereFails)
{
    const auto rs = db->SQLSelect(AirwayInOrder);
    ASSERT_TRUE(other->SQLExecute(QStringLiteral("DELETE FROM Questions WHERE ID = ?"), {rs->RowID()}));
    rs->Edit();
    rs->Field(QStringLiteral("X")).SetStringValue(QStringLiteral("X"));
    // For SQLite an UPDATE that matches no row is a success, so a result taken from SQLite's
    // return code alone would be true here.
    EXPECT_FALSE(rs->Update());
    EXPECT_TRUE(rs->Error());
}

TEST_F(BankFixture, DeleteRecordRemovesTheRowAndKeepsTheWalkGoing)
{
    const auto rs = db->SQLSelect(AirwayInOrder);
    rs->MoveNext();
    ASSERT_TRUE(rs->DeleteRecord());
    EXPECT_EQ(rs->RecordCount(), 2);
    EXPECT_EQ(storedText(QStringLiteral("SELECT count(*) FROM Questions WHERE Question = 'Second airway question?'")),
              QStringLiteral("0"));
    EXPECT_EQ(question(rs), QString());  // between rows until the next move
    EXPECT_EQ(rs->RowNumber(), 2) << "the number of the row that followed";
    // With row 2 of 3 deleted, the set stands in the gap between its neighbours. A step back
    // reaches the first row, and a step on from there reaches the former third, now row 2.
    rs->MovePrevious();
    EXPECT_EQ(question(rs), QStringLiteral("First airway question?"));
    rs->MoveNext();
    EXPECT_EQ(question(rs), QStringLiteral("Third airway question?"));

    // The program's "delete every row" walk: delete, commit, move next, until the end.
    const auto all = db->SQLSelect(QStringLiteral("SELECT ID, Terms, Def FROM Terms"));
    int deleted = 0;
    // `DeleteRecord` must not step to the next row itself. If it did, `MoveNext` would skip a row
    // after each deletion and only 4 of the 8 terms would go. The set also has to outlive the
    // commit made on each pass.
    for (; !all->EOF(); all->MoveNext()) {
        ASSERT_TRUE(all->DeleteRecord());
        EXPECT_TRUE(db->Commit());
        ++deleted;
    }
    EXPECT_EQ(deleted, 8);
    EXPECT_EQ(storedText(QStringLiteral("SELECT count(*) FROM Terms")), QStringLiteral("0"));
}

TEST_F(BankFixture, SnapshotHoldsNoLockAndKeepsItsRows)
{
    const auto rs = db->SQLSelect(AirwayInOrder);
    // A select still being stepped could hold a read lock and, with a rollback journal, keep this
    // write from committing. The UPDATE has no WHERE, so it changes the rows the set has already
    // read.
    ASSERT_TRUE(other->SQLExecute(QStringLiteral("UPDATE Questions SET Question = 'Changed?'")));
    EXPECT_EQ(question(rs), QStringLiteral("First airway question?"));
    EXPECT_EQ(rs->RecordCount(), 3);
}

TEST_F(BankFixture, EveryStorageClassIsReadBackAsSQLiteGaveIt)
{
    // A short last value keeps the row in the compact form, a long one past 64 KiB in the wide form.
    for (const QString& last : {QStringLiteral("end"), QString(70000, QChar(u'q'))}) {
        SCOPED_TRACE(last.size());
        // The values are picked to show losses on the way. -9007199254740993 is one beyond what a
        // double holds exactly, so a detour through `double` would end in 992. The blob starts
        // with a zero byte, which would cut it short if it were handled as a C string.
        const auto rs = db->SQLSelect(QStringLiteral("SELECT NULL AS n, -9007199254740993 AS i, 2.5 AS r, ? AS t, "
                                                     "X'00FF10' AS b, '' AS e, ? AS big"),
                                      {QStringLiteral("Étude \u2013 ß"), last});
        ASSERT_EQ(rs->RecordCount(), 1);
        const QVariant values[] = {rs->IdxField(1).Value(), rs->IdxField(2).Value(), rs->IdxField(3).Value(),
                                   rs->IdxField(4).Value(), rs->IdxField(5).Value(), rs->IdxField(6).Value()};
        EXPECT_FALSE(values[0].isValid());
        EXPECT_TRUE(rs->IdxField(1).IsNull());
        // The type is checked apart from the value, because `toLongLong` would also convert a text
        // or a double.
        EXPECT_EQ(values[1].typeId(), QMetaType::LongLong);
        EXPECT_EQ(values[1].toLongLong(), Q_INT64_C(-9007199254740993));
        EXPECT_EQ(values[2].typeId(), QMetaType::Double);
        EXPECT_EQ(values[2].toDouble(), 2.5);
        EXPECT_EQ(values[3], QVariant(QStringLiteral("Étude \u2013 ß")));
        EXPECT_EQ(values[4], QVariant(QByteArray("\x00\xff\x10", 3)));
        EXPECT_EQ(values[5], QVariant(QString()));
        EXPECT_FALSE(rs->IdxField(6).IsNull()) << "empty text is no NULL";
        EXPECT_EQ(rs->IdxField(7).StringValue(), last);
    }
}

TEST_F(BankFixture, AWriteMadePastTheSetIsTakenInOnlyByItsRow)
{
    const auto rs = db->SQLSelect(AirwayInOrder);
    const qint64 first = rs->RowID();
    // The set moves off the first row so that the write noted for that row concerns one it is not
    // standing on.
    rs->MoveNext();
    const qint64 second = rs->RowID();
    const QString memo = rs->Field(QStringLiteral("Memo")).StringValue();

    // Table and column are given in other letter case than the bank's and must still match. The
    // next two calls must change nothing: one has the current row's number but another table, the
    // other a row number the set does not hold.
    rs->NoteWrite(QStringLiteral("questions"), first, QStringLiteral("memo"), QStringLiteral("noted"));
    rs->NoteWrite(QStringLiteral("Chapters"), second, QStringLiteral("Memo"), QStringLiteral("another table's row"));
    rs->NoteWrite(QStringLiteral("Questions"), 999999, QStringLiteral("Memo"), QStringLiteral("no such row"));

    EXPECT_EQ(rs->Field(QStringLiteral("Memo")).StringValue(), memo) << "the set stays where it was";
    rs->MoveFirst();
    EXPECT_EQ(rs->Field(QStringLiteral("Memo")).StringValue(), QStringLiteral("noted"));
    EXPECT_EQ(rs->Field(QStringLiteral("Question")).StringValue(), QStringLiteral("First airway question?"))
        << "the row's other fields stay as they were";

    // A value that takes the row past 64 KiB and back leaves its other fields whole.
    for (const QString& memo : {QString(70000, QChar(u'm')), QStringLiteral("short again")}) {
        // The set now stands on the noted row, so the new value must show at once, without a move.
        // The first pass makes the row grow past the limit and the second makes it shrink again.
        rs->NoteWrite(QStringLiteral("Questions"), first, QStringLiteral("Memo"), memo);
        EXPECT_EQ(rs->Field(QStringLiteral("Memo")).StringValue(), memo);
        EXPECT_EQ(rs->Field(QStringLiteral("Question")).StringValue(), QStringLiteral("First airway question?"));
        EXPECT_EQ(rs->Field(QStringLiteral("ID")).IntegerValue(), first);
    }
}

}  // namespace
