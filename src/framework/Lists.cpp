#include "framework/Lists.h"

#include "framework/Graphics.h"
#include "framework/ListColumns.h"
#include "framework/PlainText.h"
#include "framework/TextFit.h"

#include <QComboBox>
#include <QCompleter>
#include <QDragEnterEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QStylePainter>
#include <QTreeWidget>

namespace {

// Lets the list's owner paint a cell's background or text, falling back to the usual look.
class CellPainter : public QStyledItemDelegate {
public:
    explicit CellPainter(ListBox* list)
        : QStyledItemDelegate(list)
        , list_(list)
    {
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const int row = index.row();
        const int column = index.column();
        QStyleOptionViewItem plain(option);
        if (!list_->ShowsFocusRing())
            plain.state &= ~QStyle::State_HasFocus;
        if (list_->CellBackgroundPaint) {
            painter->save();
            painter->translate(option.rect.topLeft());
            Graphics g(painter, option.rect.width(), option.rect.height());
            const bool painted = list_->CellBackgroundPaint(g, row, column);
            painter->restore();
            if (painted) {
                // The owner painted the row, selection colour included.
                plain.backgroundBrush = Qt::NoBrush;
                plain.state &= ~QStyle::State_Selected;
            }
        }
        if (list_->CellTextPaint) {
            painter->save();
            painter->translate(option.rect.topLeft());
            Graphics g(painter, option.rect.width(), option.rect.height());
            const int baseline = (option.rect.height() + g.TextAscent()) / 2 - 1;
            const bool textDone = list_->CellTextPaint(g, row, column, 2, baseline);
            painter->restore();
            if (textDone)
                return;
            // Not drawn by the owner: the usual text, in the colour the owner chose.
            plain.palette.setColor(QPalette::Text, g.ForeColor());
            plain.palette.setColor(QPalette::HighlightedText, g.ForeColor());
        }
        QStyledItemDelegate::paint(painter, plain, index);
    }

    // A cell too narrow for its text shows it cut short; resting the pointer on it shows it whole.
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override
    {
        const QString text = index.data(Qt::DisplayRole).toString();
        if (event->type() != QEvent::ToolTip
            || listcolumns::CellNeed(view, option.fontMetrics, text) <= option.rect.width())
            return QStyledItemDelegate::helpEvent(event, view, option, index);
        plaintext::ShowTip(event->globalPos(), text, view, option.rect);
        return true;
    }

private:
    ListBox* list_;
};

class ListTree : public QTreeWidget {
public:
    explicit ListTree(ListBox* list)
        : list_(list)
    {
    }

    // The room for the rows changed: the box, or the vertical scroll bar came or went.
    std::function<void()> RoomChanged;

protected:
    // Qt's own search, but for the one it makes of a key without text (Space with Ctrl): that
    // would match every row and step to the next.
    void keyboardSearch(const QString& search) override
    {
        if (!search.isEmpty())
            QTreeWidget::keyboardSearch(search);
    }

    bool viewportEvent(QEvent* event) override
    {
        const bool handled = QTreeWidget::viewportEvent(event);
        if (event->type() == QEvent::Resize && RoomChanged)
            RoomChanged();
        return handled;
    }

    // The list's owner paints the rows; below the last row it paints on, row by row at the
    // row height, so the colours it gives reach the list's bottom edge.
    void paintEvent(QPaintEvent* event) override
    {
        QTreeWidget::paintEvent(event);
        if (!list_->CellBackgroundPaint)
            return;
        const int count = topLevelItemCount();
        int top = 0;
        int height = fontMetrics().height() + 4;
        if (count > 0) {
            const QRect last = visualItemRect(topLevelItem(count - 1));
            top = last.bottom() + 1;
            height = qMax(1, last.height());
        }
        QPainter painter(viewport());
        for (int row = count; top < viewport()->height(); ++row, top += height) {
            for (int column = 0; column < columnCount(); ++column) {
                const int left = header()->sectionViewportPosition(column);
                int width = columnWidth(column);
                if (column == columnCount() - 1)
                    width = qMax(width, viewport()->width() - left);
                const QRect cell(left, top, width, height);
                painter.save();
                painter.setClipRect(cell);
                painter.translate(cell.topLeft());
                Graphics g(&painter, cell.width(), cell.height());
                list_->CellBackgroundPaint(g, row, column);
                painter.restore();
            }
        }
    }

    // A dragged row carries its text, and which list and row it came from, so its own list can
    // move it when drag reordering is on.
    QMimeData* mimeData(const QList<QTreeWidgetItem*>& items) const override
    {
        auto* data = new QMimeData();
        if (items.isEmpty())
            return data;
        data->setText(items.first()->text(0));
        data->setData(kRowFormat, rowTag(indexOfTopLevelItem(items.first())));
        return data;
    }

    QStringList mimeTypes() const override { return {QStringLiteral("text/plain"), kRowFormat}; }

    void dragEnterEvent(QDragEnterEvent* event) override
    {
        if (ownRow(event->mimeData()) >= 0 || event->mimeData()->hasText())
            event->acceptProposedAction();
        else
            event->ignore();
    }
    void dragMoveEvent(QDragMoveEvent* event) override { event->acceptProposedAction(); }
    void dropEvent(QDropEvent* event) override
    {
        const int from = ownRow(event->mimeData());
        if (from >= 0) {
            list_->MoveRow(from, dropRow(event->position().toPoint(), from));
        } else if (list_->DropObject && event->mimeData()->hasText()) {
            list_->DropObject(event->mimeData()->text(), static_cast<int>(event->dropAction()));
        }
        // Taken whatever it was: the drag's source never deletes the row it gave.
        event->setDropAction(Qt::CopyAction);
        event->accept();
    }

private:
    static inline const QString kRowFormat = QStringLiteral("application/x-quorvel-list-row");

    QByteArray rowTag(int row) const
    {
        return QByteArray::number(reinterpret_cast<quintptr>(this)) + ':' + QByteArray::number(row);
    }

    // The row a drag took from this very list when that list reorders by drag; else -1.
    int ownRow(const QMimeData* data) const
    {
        if (!list_->DragReorder() || !data->hasFormat(kRowFormat))
            return -1;
        const QList<QByteArray> parts = data->data(kRowFormat).split(':');
        if (parts.size() != 2 || parts[0] != QByteArray::number(reinterpret_cast<quintptr>(this)))
            return -1;
        bool ok = false;
        const int row = parts[1].toInt(&ok);
        return ok && row >= 0 && row < topLevelItemCount() ? row : -1;
    }

    // Where a row dropped at that point goes: before the row under the pointer's upper half,
    // after it under its lower half, last below the rows.
    int dropRow(const QPoint& point, int from) const
    {
        QTreeWidgetItem* under = itemAt(point);
        if (!under)
            return topLevelItemCount() - 1;
        const QRect rect = visualItemRect(under);
        int to = indexOfTopLevelItem(under) + (point.y() > rect.center().y() ? 1 : 0);
        if (to > from)
            --to;
        return to;
    }

    ListBox* list_;
};

}  // namespace

// ---- ListBox

QWidget* ListBox::makeWidget()
{
    auto* tree = new ListTree(this);
    tree->setRootIsDecorated(false);
    tree->setHeaderHidden(true);
    tree->setColumnCount(1);
    tree->setSelectionMode(QAbstractItemView::SingleSelection);
    tree->setItemDelegate(new CellPainter(this));
    tree->setUniformRowHeights(true);
    // The chosen row reads at better than 4.5:1 and stands out from white rows, whether or not
    // the window is active; the style's own blue reads at less.
    QPalette palette = tree->palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Highlight, QColor(0, 84, 147));
        palette.setColor(group, QPalette::HighlightedText, Qt::white);
    }
    tree->setPalette(palette);
    // Columns wider than the list are cut at its edge, as every list of the program is designed.
    tree->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(tree, &QTreeWidget::itemSelectionChanged, this, [this] { changed(); });
    connect(tree, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (DoubleClick)
            DoubleClick();
    });
    tree->viewport()->installEventFilter(this);
    tree->RoomChanged = [this] { fitColumns(); };
    return tree;
}

void ListBox::applyFont()
{
    Control::applyFont();
    fitColumns();
}

void ListBox::fitColumns()
{
    if (ColumnCount() < 2)
        return;
    QList<int> widths;
    for (const int width : std::as_const(columnWidths_))
        widths.append(width * TextScale() / 100);
    listcolumns::Fit(*tree(), widths);
}

void ListBox::fitColumnsFor(int column, const QString& text)
{
    const int last = ColumnCount() - 1;
    if (last > 0 && column == last && listcolumns::CellNeed(tree(), tree()->fontMetrics(), text) > tree()->columnWidth(last))
        fitColumns();
}

QTreeWidget* ListBox::tree() const
{
    return static_cast<QTreeWidget*>(widget());
}

QWidget* ListBox::focusWidget() const
{
    return widget();
}

void ListBox::changed()
{
    const int index = ListIndex();
    if (index == lastIndex_ && index == -1)
        return;
    lastIndex_ = index;
    NoteCommand();
    if (Change)
        Change();
}

void ListBox::AddRow(const QString& text)
{
    AddRow(QStringList{text});
}

void ListBox::AddRow(const QStringList& cells)
{
    if (!tree())
        return;
    auto* item = new QTreeWidgetItem(cells);
    tree()->addTopLevelItem(item);
    fitColumnsFor(ColumnCount() - 1, item->text(ColumnCount() - 1));
}

void ListBox::AddRows(const QStringList& texts)
{
    if (!tree() || texts.isEmpty())
        return;
    QList<QTreeWidgetItem*> items;
    items.reserve(texts.size());
    for (const QString& text : texts)
        items.append(new QTreeWidgetItem(QStringList{text}));
    // One insertion, so the view lays out and repaints once, not once a row.
    tree()->addTopLevelItems(items);
}

void ListBox::InsertRow(int row, const QString& text)
{
    if (tree())
        tree()->insertTopLevelItem(qBound(0, row, ListCount()), new QTreeWidgetItem(QStringList{text}));
}

void ListBox::RemoveRow(int row)
{
    if (!tree() || row < 0 || row >= ListCount())
        return;
    // Removing rows chooses nothing else and raises no Change: a removed chosen row leaves the
    // list with no choice, and a choice below it stays on its row.
    const int chosen = ListIndex();
    const QSignalBlocker quiet(tree());
    delete tree()->takeTopLevelItem(row);
    tree()->clearSelection();
    if (chosen != row && chosen >= 0)
        tree()->topLevelItem(chosen > row ? chosen - 1 : chosen)->setSelected(true);
    lastIndex_ = ListIndex();
}

void ListBox::MoveRow(int from, int to)
{
    if (!tree() || from < 0 || from >= ListCount())
        return;
    to = qBound(0, to, ListCount() - 1);
    if (to == from)
        return;
    // The choice goes with the row that moves; no Change, as the chosen text is the same.
    const int chosen = ListIndex();
    const QSignalBlocker quiet(tree());
    QTreeWidgetItem* item = tree()->takeTopLevelItem(from);
    tree()->insertTopLevelItem(to, item);
    tree()->clearSelection();
    if (chosen == from)
        item->setSelected(true);
    else if (chosen >= 0)
        tree()->topLevelItem(chosen)->setSelected(true);
    tree()->setCurrentItem(tree()->topLevelItem(qMax(0, ListIndex())), 0, QItemSelectionModel::NoUpdate);
    lastIndex_ = ListIndex();
    tree()->viewport()->update();
}

void ListBox::SetEnableDrag(bool on)
{
    enableDrag_ = on;
    if (tree())
        tree()->setDragEnabled(on || dragReorder_);
}

void ListBox::SetEnableDragReorder(bool on)
{
    dragReorder_ = on;
    if (!tree())
        return;
    tree()->setDragEnabled(on || enableDrag_);
    tree()->setAcceptDrops(on || acceptTextDrop_);
    tree()->setDropIndicatorShown(on);
}

void ListBox::DeleteAllRows()
{
    if (!tree())
        return;
    const QSignalBlocker quiet(tree());
    tree()->clear();
    lastIndex_ = -1;
    fitColumns();
}

int ListBox::ListCount() const
{
    return tree() ? tree()->topLevelItemCount() : 0;
}

int ListBox::ListIndex() const
{
    if (!tree())
        return -1;
    const QList<QTreeWidgetItem*> selected = tree()->selectedItems();
    if (selected.isEmpty())
        return -1;
    return tree()->indexOfTopLevelItem(selected.first());
}

void ListBox::SetListIndex(int row)
{
    if (!tree())
        return;
    if (row < 0 || row >= ListCount()) {
        tree()->clearSelection();
        return;
    }
    QTreeWidgetItem* item = tree()->topLevelItem(row);
    tree()->setCurrentItem(item);
    item->setSelected(true);
}

QString ListBox::Text() const
{
    return List(ListIndex());
}

QString ListBox::List(int row) const
{
    return Cell(row, 0);
}

QString ListBox::Cell(int row, int column) const
{
    if (!tree() || row < 0 || row >= ListCount())
        return QString();
    return tree()->topLevelItem(row)->text(column);
}

void ListBox::SetCell(int row, int column, const QString& text)
{
    if (!tree() || row < 0 || row >= ListCount())
        return;
    tree()->topLevelItem(row)->setText(column, text);
    fitColumnsFor(column, text);
}

QVariant ListBox::RowTag(int row) const
{
    if (!tree() || row < 0 || row >= ListCount())
        return QVariant();
    return tree()->topLevelItem(row)->data(0, Qt::UserRole);
}

void ListBox::SetRowTag(int row, const QVariant& tag)
{
    if (tree() && row >= 0 && row < ListCount())
        tree()->topLevelItem(row)->setData(0, Qt::UserRole, tag);
}

bool ListBox::Selected(int row) const
{
    return tree() && row >= 0 && row < ListCount() && tree()->topLevelItem(row)->isSelected();
}

void ListBox::SetSelected(int row, bool on)
{
    if (tree() && row >= 0 && row < ListCount())
        tree()->topLevelItem(row)->setSelected(on);
}

void ListBox::SetColumnCount(int columns)
{
    if (!tree())
        return;
    tree()->setColumnCount(qMax(1, columns));
    fitColumns();
}

int ListBox::ColumnCount() const
{
    return tree() ? tree()->columnCount() : 1;
}

void ListBox::SetColumnWidths(const QList<int>& widths)
{
    if (!tree())
        return;
    columnWidths_ = widths;
    for (int i = 0; i < widths.size(); ++i)
        tree()->setColumnWidth(i, widths[i]);
    fitColumns();
}

void ListBox::SetHasHeading(bool on)
{
    if (!tree())
        return;
    tree()->setHeaderHidden(!on);
    fitColumns();
}

void ListBox::SetHeading(int column, const QString& heading)
{
    if (!tree())
        return;
    tree()->headerItem()->setText(column, heading);
    fitColumns();
}

void ListBox::SetMultipleSelection(bool on)
{
    if (tree())
        tree()->setSelectionMode(on ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
}

void ListBox::SetScrollbarVertical(bool on)
{
    if (tree())
        tree()->setVerticalScrollBarPolicy(on ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

void ListBox::SetBackColor(const QColor& color)
{
    if (!tree())
        return;
    QPalette palette = tree()->palette();
    palette.setColor(QPalette::Base, color);
    tree()->setPalette(palette);
}

int ListBox::ScrollPosition() const
{
    return tree() ? tree()->verticalScrollBar()->value() : 0;
}

void ListBox::SetScrollPosition(int row)
{
    if (tree())
        tree()->verticalScrollBar()->setValue(row);
}

void ListBox::SetFocusRing(bool on)
{
    focusRing_ = on;
    if (tree()) {
        tree()->setAttribute(Qt::WA_MacShowFocusRect, on);
        tree()->viewport()->update();
    }
}

int ListBox::FocusRow() const
{
    if (!tree() || !tree()->hasFocus() || !tree()->currentItem())
        return -1;
    return tree()->indexOfTopLevelItem(tree()->currentItem());
}

void ListBox::SetAcceptTextDrop(bool on)
{
    acceptTextDrop_ = on;
    if (tree())
        tree()->setAcceptDrops(on || dragReorder_);
}

// ---- PopupMenu

namespace {

// The style draws the chosen row as it is, cut mid-letter where the box is narrow: it is drawn
// cut by the rule every cut text follows, and `drawn` learns what was shown.
class CuttingComboBox : public QComboBox {
public:
    std::function<void(const QString& whole, const QString& shown)> drawn;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QStylePainter painter(this);
        painter.setPen(palette().color(QPalette::Text));
        QStyleOptionComboBox option;
        initStyleOption(&option);
        painter.drawComplexControl(QStyle::CC_ComboBox, option);
        if (!isEditable()) {
            const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
            const QString whole = option.currentText;
            option.currentText = textfit::Cut(font(), whole, field.width() - 2);
            if (drawn)
                drawn(whole, option.currentText);
        }
        painter.drawControl(QStyle::CE_ComboBoxLabel, option);
    }
};

}  // namespace

QWidget* PopupMenu::makeWidget()
{
    auto* combo = new CuttingComboBox();
    combo->drawn = [this](const QString& whole, const QString& shown) { showWholeTextTip(whole, shown); };
    connect(combo, &QComboBox::currentIndexChanged, this, [this] {
        NoteCommand();
        if (Change)
            Change();
    });
    return combo;
}

QComboBox* PopupMenu::combo() const
{
    return qobject_cast<QComboBox*>(widget());
}

void PopupMenu::AddRow(const QString& text)
{
    if (!combo())
        return;
    // Adding rows must not choose one: the original leaves the menu unchosen until told.
    const QSignalBlocker block(combo());
    const int before = combo()->currentIndex();
    combo()->addItem(text);
    if (before == -1)
        combo()->setCurrentIndex(-1);
}

void PopupMenu::AddRows(const QStringList& texts)
{
    if (!combo() || texts.isEmpty())
        return;
    const QSignalBlocker block(combo());
    const int before = combo()->currentIndex();
    combo()->addItems(texts);
    if (before == -1)
        combo()->setCurrentIndex(-1);
}

void PopupMenu::InsertRow(int row, const QString& text)
{
    if (!combo())
        return;
    const QSignalBlocker block(combo());
    const int before = combo()->currentIndex();
    combo()->insertItem(row, text);
    if (before == -1)
        combo()->setCurrentIndex(-1);
}

void PopupMenu::RemoveRow(int row)
{
    if (combo())
        combo()->removeItem(row);
}

void PopupMenu::DeleteAllRows()
{
    if (combo())
        combo()->clear();
}

int PopupMenu::ListCount() const
{
    return combo() ? combo()->count() : 0;
}

int PopupMenu::ListIndex() const
{
    return combo() ? combo()->currentIndex() : -1;
}

void PopupMenu::SetListIndex(int row)
{
    if (!combo())
        return;
    const int target = (row >= 0 && row < ListCount()) ? row : -1;
    if (target == combo()->currentIndex()) {
        if (Change)
            Change();   // choosing the chosen row still counts as a change, as in code it does
        return;
    }
    combo()->setCurrentIndex(target);
}

QString PopupMenu::Text() const
{
    return combo() ? combo()->currentText() : QString();
}

void PopupMenu::SetText(const QString& text)
{
    if (!combo())
        return;
    const int row = combo()->findText(text, Qt::MatchFixedString);
    if (row >= 0)
        SetListIndex(row);
}

QString PopupMenu::List(int row) const
{
    return (combo() && row >= 0 && row < ListCount()) ? combo()->itemText(row) : QString();
}

QVariant PopupMenu::RowTag(int row) const
{
    return combo() ? combo()->itemData(row) : QVariant();
}

void PopupMenu::SetRowTag(int row, const QVariant& tag)
{
    if (combo())
        combo()->setItemData(row, tag);
}

// ---- ComboBox

QWidget* ComboBox::makeWidget()
{
    auto* box = qobject_cast<QComboBox*>(PopupMenu::makeWidget());
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setCompleter(nullptr);   // no completion while typing unless the window asks for it
    connect(box->lineEdit(), &QLineEdit::textEdited, this, [this] {
        if (Change)
            Change();
    });
    return box;
}

QString ComboBox::Text() const
{
    return combo() ? combo()->currentText() : QString();
}

void ComboBox::SetAutoComplete(bool on)
{
    if (!combo())
        return;
    if (!on) {
        combo()->setCompleter(nullptr);
        return;
    }
    auto* completer = new QCompleter(combo()->model(), combo());
    completer->setCompletionMode(QCompleter::InlineCompletion);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    combo()->setCompleter(completer);
}

void ComboBox::SetText(const QString& text)
{
    if (combo())
        combo()->setEditText(text);
}
