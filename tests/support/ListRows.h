#pragma once
// The rows of a list, a popup menu or a combo box as the user reads them, and a click on one.

#include <QStringList>
#include <gtest/gtest.h>

template <class List>
QStringList RowsOf(const List* list)
{
    QStringList rows;
    for (int row = 0; row < list->ListCount(); ++row)
        rows << list->List(row);
    return rows;
}

// Chooses the first row that reads text, as a click does; fails the test when none does.
template <class List>
void ChooseRow(List* list, const QString& text)
{
    const int row = int(RowsOf(list).indexOf(text));
    ASSERT_GE(row, 0) << "no row " << text.toStdString();
    list->SetListIndex(row);
}
