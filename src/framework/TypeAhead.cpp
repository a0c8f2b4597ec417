/*
 * Adds a key's text to the running search, or starts a new one after a pause between stamps, then
 * goes once around the rows in the current column to the first enabled one whose text starts with
 * it, ignoring case.
 */
#include "framework/TypeAhead.h"

#include <QAbstractItemView>
#include <QApplication>

void TypeAhead::Search(QAbstractItemView* view, const QString& text, unsigned long stamp)
{
    QAbstractItemModel* model = view->model();
    const QModelIndex root = view->rootIndex();
    const int rows = model ? model->rowCount(root) : 0;
    if (rows == 0 || model->columnCount(root) == 0)
        return;
    const bool paused = !lastStamp_ || stamp < *lastStamp_
                        || stamp - *lastStamp_ > static_cast<unsigned long>(QApplication::keyboardInputInterval());
    lastStamp_ = stamp;
    const QModelIndex current = view->currentIndex();
    bool fromTheNextRow = false;
    if (text.isEmpty() || paused) {
        typed_ = text;
        fromTheNextRow = current.isValid();
    } else {
        typed_ += text;
    }
    if (typed_.isEmpty())
        return;
    // "a" typed twice seeks "a" from the next row, while "a" then "b" seeks "ab" from the current
    // row, which may itself match and stay current.
    const bool sameKey = typed_.size() > 1 && typed_.count(typed_.back()) == typed_.size();
    fromTheNextRow = fromTheNextRow || sameKey;
    const QString sought = sameKey ? QString(typed_.front()) : typed_;
    const int column = current.isValid() ? current.column() : 0;
    int row = current.isValid() ? current.row() : 0;
    if (fromTheNextRow)
        row = (row + 1) % rows;
    // With five rows and a start at row 4, the order is 4, 0, 1, 2, 3.
    for (int tried = 0; tried < rows; ++tried, row = (row + 1) % rows) {
        const QModelIndex index = model->index(row, column, root);
        if (!(model->flags(index) & Qt::ItemIsEnabled))
            continue;
        if (index.data(Qt::DisplayRole).toString().startsWith(sought, Qt::CaseInsensitive)) {
            view->setCurrentIndex(index);
            return;
        }
    }
}
