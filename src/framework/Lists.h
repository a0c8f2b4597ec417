#pragma once
// List boxes (rows of one or more columns), pop-up menus and combo boxes. Row indexes
// count from 0; a ListIndex of -1 means nothing is chosen.

#include "framework/Control.h"

#include <QStringList>
#include <QVariant>

class QComboBox;
class QTreeWidget;

class ListBox : public Control {
    Q_OBJECT
public:
    void AddRow(const QString& text);
    void AddRow(const QStringList& cells);
    void AddRows(const QStringList& texts);  // one row per text, in order, added in one go
    void InsertRow(int row, const QString& text);
    void RemoveRow(int row);         // raises no Change and chooses no other row
    void MoveRow(int from, int to);  // the choice moves with its row
    void DeleteAllRows();            // raises no Change
    int ListCount() const;
    int ListIndex() const;
    void SetListIndex(int row);      // raises Change
    QString Text() const override;   // the chosen row's first cell
    QString List(int row) const;
    QString Cell(int row, int column) const;
    void SetCell(int row, int column, const QString& text);
    QVariant RowTag(int row) const;
    void SetRowTag(int row, const QVariant& tag);
    bool Selected(int row) const;
    void SetSelected(int row, bool on);

    void SetColumnCount(int columns);
    int ColumnCount() const;
    // The widths of the columns at the window's designed size; they scale as the list's text does.
    // With several columns, the last spans the rest of the list and reads whole (ListColumns.h).
    void SetColumnWidths(const QList<int>& widths);
    void SetHasHeading(bool on);
    void SetHeading(int column, const QString& heading);
    void SetMultipleSelection(bool on);
    void SetScrollbarVertical(bool on);
    void SetBackColor(const QColor& color);
    int ScrollPosition() const;
    void SetScrollPosition(int row);
    bool ShowsFocusRing() const { return focusRing_; }
    void SetFocusRing(bool on);
    // The row the arrow keys move from while the list has the keyboard focus; -1 without it.
    int FocusRow() const;

    // Cell painting: a handler that returns true has painted the cell itself.
    std::function<bool(Graphics&, int, int)> CellBackgroundPaint;           // graphics, row, column
    std::function<bool(Graphics&, int, int, int, int)> CellTextPaint;       // graphics, row, column, x, y
    // A dragged item dropped on the list: its text, and the drop action.
    std::function<void(const QString&, int)> DropObject;
    void SetAcceptTextDrop(bool on);
    // Rows may be dragged out of the list (as text); with reordering, dropped back into their
    // own list they move there. Neither changes anything else.
    void SetEnableDrag(bool on);
    void SetEnableDragReorder(bool on);
    bool DragReorder() const { return dragReorder_; }

protected:
    QWidget* makeWidget() override;
    QWidget* focusWidget() const override;
    void applyFont() override;

private:
    QTreeWidget* tree() const;
    void changed();
    void fitColumns();
    // Fits the columns again when a text of the last column needs more than it has.
    void fitColumnsFor(int column, const QString& text);
    QList<int> columnWidths_;
    int lastIndex_ = -1;
    bool focusRing_ = true;
    bool enableDrag_ = false;
    bool dragReorder_ = false;
    bool acceptTextDrop_ = false;
};

class PopupMenu : public Control {
    Q_OBJECT
public:
    void AddRow(const QString& text);
    void AddRows(const QStringList& texts);  // in order, in one go; chooses none, as AddRow
    void InsertRow(int row, const QString& text);
    void RemoveRow(int row);
    void DeleteAllRows();
    int ListCount() const;
    int ListIndex() const;
    void SetListIndex(int row);      // raises Change
    QString Text() const override;
    void SetText(const QString& text) override;   // chooses the row with that text, if any
    QString List(int row) const;
    QVariant RowTag(int row) const;
    void SetRowTag(int row, const QVariant& tag);

protected:
    QWidget* makeWidget() override;
    QComboBox* combo() const;
};

// An editable field with a list of rows to choose from; typing completes nothing unless the
// window turns completion on.
class ComboBox : public PopupMenu {
    Q_OBJECT
public:
    QString Text() const override;
    void SetText(const QString& text) override;
    void SetAutoComplete(bool on);

protected:
    QWidget* makeWidget() override;
};
