// "CL" writes each row as the window's fields would hold it shown. Side by side with the walk
// that shows every row and reads the fields back, on awkward texts: both must write the same
// bytes.

#include "SessionFixture.h"

#include "editing/StoreQuestion.h"
#include "framework/database/DatabaseRecord.h"
#include "sessions/CloneTable.h"
#include "support/AwkwardChapter.h"

namespace {

const char* const kCloneColumns[] = {
    "Date", "Time",   "Question", "Answer", "QNUM",  "A",        "B",     "C",        "D",     "Chapter", "Picture",
    "Call", "E",      "picbox",   "X",      "Memo",  "Page",     "FF",    "Elephant", "Snoop", "Clone",   "Right",
    "Wrong", "Bookmark", "Total", "Score",  "D_Strip1", "Video", "Teach", "Remember", "XX",   "MarkLast",
};

}  // namespace

class SavedRowsTest : public SessionTest {
protected:
    // Every saved column of every Clone row, as its stored type and bytes, in table order.
    static QStringList StoredRows()
    {
        QStringList select;
        for (const char* column : kCloneColumns)
            select << QStringLiteral("typeof(%1) || ':' || hex(%1)").arg(QString::fromLatin1(column));
        return SelectedRows(QStringLiteral("SELECT %1 FROM Clone ORDER BY ID").arg(select.join(QStringLiteral(", "))));
    }
};

TEST_F(SavedRowsTest, RowsAreWrittenAsTheWalkThroughTheDisplayWroteThem)
{
    Execute(QStringLiteral("DELETE FROM Clone"));
    awkward::AddChapter();
    frmMain* w = Launch(QStringLiteral("Edges"));
    ASSERT_TRUE(w);
    ASSERT_EQ(w->txtCount->Text(), QString::number(awkward::kQuestions));
    for (int i = 0; i < 4; ++i)
        QTest::mouseClick(w->cmdNext->widget(), Qt::LeftButton);
    w->txtCorrect->SetText(QStringLiteral(" 3 "));
    w->txtIncorrect->SetText(QStringLiteral("1"));
    w->txtScore->SetText(QStringLiteral("75"));

    QTest::mouseClick(w->cmdClone->widget(), Qt::LeftButton);
    ASSERT_EQ(Responder().Texts().last(), QStringLiteral("Cloning Operation Completed"));

    // The same session the way the save used to make it: each row shown, its fields read back,
    // under the number and the last position the save just used.
    ASSERT_EQ(w->txtCloneNum->Text(), QStringLiteral("1"));
    ASSERT_EQ(w->txtLastClone->Text(), QString::number(awkward::kFirstCall + 4));
    std::vector<DatabaseRecord> shownRows;
    for (w->rs->MoveFirst(); !w->rs->EOF(); w->rs->MoveNext()) {
        w->UpdateDisplay();
        shownRows.push_back(editing::RecordOf(sessions::SavedRowColumns(*w)));
    }
    {
        Transaction save(w->QRVL2D);
        for (const DatabaseRecord& row : shownRows)
            ASSERT_TRUE(w->QRVL2D->InsertRecord(sessions::kCloneTable, row));
        ASSERT_TRUE(save.Commit());
    }

    const QStringList rows = StoredRows();
    ASSERT_EQ(rows.size(), 2 * awkward::kQuestions);
    for (int i = 0; i < awkward::kQuestions; ++i)
        EXPECT_EQ(rows.at(i), rows.at(awkward::kQuestions + i)) << "row " << i + 1;
    // The texts did reach the table: a line field keeps a text of 40,000 characters whole, a text
    // area its line ends as returns.
    EXPECT_EQ(Column(QStringLiteral("SELECT length(Teach) AS n FROM Clone WHERE Call = '916'"), "n").first(),
              QStringLiteral("40000"));
    EXPECT_TRUE(Column(QStringLiteral("SELECT Question FROM Clone WHERE Call = '902'"), "Question")
                    .first()
                    .contains(QStringLiteral("crlf\rend")));
}
