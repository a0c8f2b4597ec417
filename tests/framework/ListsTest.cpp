// Lists and combo boxes as the user meets them: removing rows chooses nothing else, rows moved by
// drag reordering, the painted row colour down to the bottom edge, and no completion unasked.

#include "framework/TestWindows.h"
#include "support/ListRows.h"

#include <QApplication>
#include <QDropEvent>
#include <QImage>
#include <QMimeData>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <memory>

namespace {

frmKeys* OpenWithRows(const QStringList& rows)
{
    frmKeys* w = frmKeys::instance();
    for (const QString& row : rows)
        w->List1->AddRow(row);
    return w;
}

QTreeWidget* Tree(ListBox* list)
{
    return static_cast<QTreeWidget*>(list->widget());
}

QPoint RowCentre(ListBox* list, int row)
{
    return Tree(list)->visualItemRect(Tree(list)->topLevelItem(row)).center();
}

// A row dragged out of a list and let go over a list at a point (in its rows' coordinates):
// the data a drag of that row carries, delivered as the drop manager delivers it.
void DragRow(ListBox* from, int row, ListBox* onto, const QPoint& at)
{
    QTreeWidget* source = Tree(from);
    std::unique_ptr<QMimeData> data(source->model()->mimeData({source->model()->index(row, 0)}));
    QWidget* target = Tree(onto)->viewport();
    QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &enter);
    QDragMoveEvent move(at, Qt::CopyAction | Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &move);
    QDropEvent drop(at, Qt::CopyAction | Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &drop);
}

}  // namespace

TEST(Lists, RemovingRowsChoosesNoOtherRowAndRaisesNoChange)
{
    frmKeys* w = OpenWithRows({QStringLiteral("Airway"), QStringLiteral("Cardiac"), QStringLiteral("Trauma")});
    QTest::mouseClick(Tree(w->List1)->viewport(), Qt::LeftButton, {}, RowCentre(w->List1, 1));
    ASSERT_EQ(w->log, QStringList{QStringLiteral("change Cardiac")});
    w->log.clear();

    w->List1->RemoveRow(0);   // a row above the choice: the choice stays on its row
    EXPECT_EQ(w->List1->Text(), QStringLiteral("Cardiac"));
    w->List1->RemoveRow(w->List1->ListIndex());   // the chosen row: nothing is chosen after it
    EXPECT_EQ(w->List1->ListIndex(), -1);
    EXPECT_EQ(RowsOf(w->List1), QStringList{QStringLiteral("Trauma")});

    QTest::mouseClick(Tree(w->List1)->viewport(), Qt::LeftButton, {}, RowCentre(w->List1, 0));
    w->List1->DeleteAllRows();   // a refill
    EXPECT_EQ(w->List1->ListIndex(), -1);
    EXPECT_EQ(w->log, QStringList{QStringLiteral("change Trauma")}) << "only the user's clicks raised Change";
}

TEST(Lists, DragReorderingMovesTheRowWithinItsOwnListOnly)
{
    frmKeys* w = OpenWithRows({QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three")});
    w->List1->SetEnableDrag(true);

    // Without reordering a row dropped back on its list changes nothing.
    DragRow(w->List1, 0, w->List1, RowCentre(w->List1, 2) + QPoint(0, 3));
    EXPECT_EQ(RowsOf(w->List1), (QStringList{QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three")}));

    w->List1->SetEnableDragReorder(true);
    w->List1->SetListIndex(0);
    DragRow(w->List1, 0, w->List1, RowCentre(w->List1, 2) + QPoint(0, 3));   // below the last row's middle
    EXPECT_EQ(RowsOf(w->List1), (QStringList{QStringLiteral("two"), QStringLiteral("three"), QStringLiteral("one")}));
    EXPECT_EQ(w->List1->Text(), QStringLiteral("one")) << "the choice moves with its row";
    DragRow(w->List1, 2, w->List1, RowCentre(w->List1, 0) - QPoint(0, 3));   // above the first row's middle
    EXPECT_EQ(RowsOf(w->List1), (QStringList{QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three")}));
}

TEST(Lists, PaintedRowColourReachesTheBottomEdge)
{
    frmKeys* w = OpenWithRows({QStringLiteral("one"), QStringLiteral("two")});
    QWidget* rowsArea = Tree(w->List1)->viewport();
    const QImage shown = rowsArea->grab().toImage();
    const QColor rowColour(60, 84, 108);
    EXPECT_EQ(shown.pixelColor(rowsArea->width() / 2, RowCentre(w->List1, 1).y()), rowColour);
    EXPECT_EQ(shown.pixelColor(rowsArea->width() / 2, rowsArea->height() - 2), rowColour)
        << "below the last row";
}

TEST(Lists, ComboBoxCompletesNothingUnlessAsked)
{
    frmKeys* w = frmKeys::instance();
    QApplication::setActiveWindow(w->host());
    for (const char* face : {"Serif", "Sans"})
        w->cmbFaces->AddRow(QString::fromLatin1(face));
    w->cmbFaces->SetText(QString());
    w->cmbFaces->SetFocus();
    QWidget* typing = QApplication::focusWidget();
    ASSERT_TRUE(typing);
    QTest::keyClicks(typing, QStringLiteral("Se"));
    EXPECT_EQ(w->cmbFaces->Text(), QStringLiteral("Se"));

    w->cmbFaces->SetAutoComplete(true);
    w->cmbFaces->SetText(QString());
    QTest::keyClicks(typing, QStringLiteral("Se"));
    EXPECT_EQ(w->cmbFaces->Text(), QStringLiteral("Serif"));
}

TEST(Lists, RowsAddedInOneGoFollowInOrderAndChangeNoChoice)
{
    frmKeys* w = OpenWithRows({QStringLiteral("first")});
    QTest::mouseClick(Tree(w->List1)->viewport(), Qt::LeftButton, {}, RowCentre(w->List1, 0));
    w->log.clear();

    w->List1->AddRows({QStringLiteral("second"), QString(), QStringLiteral("third")});
    w->List1->AddRows({});
    EXPECT_EQ(RowsOf(w->List1), (QStringList{QStringLiteral("first"), QStringLiteral("second"), QString(),
                                           QStringLiteral("third")}));
    EXPECT_EQ(w->List1->Text(), QStringLiteral("first"));
    EXPECT_TRUE(w->log.isEmpty());
    const QImage shown = Tree(w->List1)->viewport()->grab().toImage();
    EXPECT_EQ(shown.pixelColor(Tree(w->List1)->viewport()->width() / 2, RowCentre(w->List1, 3).y()),
              QColor(60, 84, 108))
        << "a row added in one go is painted by the owner too";

    w->cmbFaces->AddRows({QStringLiteral("Serif"), QStringLiteral("Sans")});
    w->cmbFaces->AddRows({QStringLiteral("Mono")});
    EXPECT_EQ(w->cmbFaces->ListCount(), 3);
    EXPECT_EQ(w->cmbFaces->List(2), QStringLiteral("Mono"));
    EXPECT_EQ(w->cmbFaces->ListIndex(), -1) << "adding rows chooses none";
}
