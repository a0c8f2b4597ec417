#pragma once
// How a list row looks, read from the pixels the list draws for it: the colour most of its
// inside shows, the colour of its letters and the colour along its edge.

#include <QColor>

class ListBox;

struct RowLook {
    QColor back;    // the commonest colour inside the row, away from its edge
    QColor text;    // the inside colour standing out most from `back`: the letters' core
    QColor edge;    // the commonest colour one pixel inside the row's edge
};

RowLook LookOfRow(ListBox* list, int row);
