// The hub's pick of a wrongly answered question: a double-click on its row in the hub's list
// shows that question in the main window at its own position, ready to be answered there.

#include "DrillFixture.h"

#include <QTreeWidget>

namespace {

// Double-clicks the first row of the list that reads the text, as the user does.
void doubleClickRow(ListBox* list, const QString& text)
{
    const int row = int(RowsOf(list).indexOf(text));
    ASSERT_GE(row, 0) << "no row " << text.toStdString();
    auto* tree = static_cast<QTreeWidget*>(list->widget());
    QTreeWidgetItem* item = tree->topLevelItem(row);
    tree->scrollToItem(item);
    const QPoint at = tree->visualItemRect(item).center();
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, at);
}

}  // namespace

using FindFastTest = DrillTest;

TEST_F(FindFastTest, AQuestionOnTheLastRowIsShownAtItsPositionAndAnsweredThere)
{
    struct Case {
        const char* filter;
        const char* question;   // the set's last row
        const char* call;
        const char* position;
        const char* marks;      // Mark.XX after the answer ("-" empty)
    };
    const Case cases[] = {
        {"Airway", "Which manoeuvre opens the airway of a suspected spinal injury?", "4", "3", "--X-"},
        // Past the four mark rows: counted by the window itself.
        {"All", "Does this chapter stay apart?", "6", "6", "----"},
    };
    Execute(QStringLiteral("UPDATE Questions SET X = 'X' WHERE ID IN (4, 6)"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.filter);
        frmContents* hub = OpenHub();
        Choose(hub, QString::fromLatin1(c.filter));
        doubleClickRow(hub->List2, QString::fromLatin1(c.question));
        ASSERT_TRUE(frmMain::exists());
        frmMain* w = frmMain::instance();
        EXPECT_EQ(w->txtQuestion->Text(), QString::fromLatin1(c.question));
        EXPECT_EQ(w->txtCall->Text(), QString::fromLatin1(c.call));
        EXPECT_EQ(w->txtSet->Text(), QString::fromLatin1(c.position));
        EXPECT_EQ(w->lblX->Text(), QString());

        RadioButton* right = w->txtAnswer->Text() == QStringLiteral("D") ? w->optD : w->optA;
        QTest::mouseClick(right->widget(), Qt::LeftButton);
        EXPECT_EQ(Counters(w), QStringList({"1", "0", "1", "100"}));
        EXPECT_EQ(MarkLetters(), QString::fromLatin1(c.marks));

        Responder().Clear();
        w->cmdNext->Push();
        EXPECT_EQ(Responder().Texts(), QStringList({"This is the last question."}));
        w->cmdExit->Push();
        ASSERT_FALSE(frmMain::exists());
    }
}
