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
    void InsertRow(int row, const QString& text);
    void RemoveRow(int row);
    void DeleteAllRows();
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

    // Cell painting: a handler that returns true has painted the cell itself.
    std::function<bool(Graphics&, int, int)> CellBackgroundPaint;           // graphics, row, column
    std::function<bool(Graphics&, int, int, int, int)> CellTextPaint;       // graphics, row, column, x, y
    // A dragged item dropped on the list: its text, and the drop action.
    std::function<void(const QString&, int)> DropObject;
    void SetAcceptTextDrop(bool on);

protected:
    QWidget* makeWidget() override;
    QWidget* focusWidget() const override;

private:
    QTreeWidget* tree() const;
    void changed();
    int lastIndex_ = -1;
    bool focusRing_ = true;
};

class PopupMenu : public Control {
    Q_OBJECT
public:
    void AddRow(const QString& text);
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

// An editable field with a list of rows to choose from.
class ComboBox : public PopupMenu {
    Q_OBJECT
public:
    QString Text() const override;
    void SetText(const QString& text) override;

protected:
    QWidget* makeWidget() override;
};
