#pragma once
// Framework use only: the presses of one quick series (a double-click, a triple click): each of
// one button at one spot within the double-click time of the one before. The series belongs to
// the control its first press reached; a later press that reaches another control (the first
// closed its window, uncovering another) is not part of what the user aimed at.

#include <QPointF>
#include <QPointer>

class QMouseEvent;
class QObject;

class QuickSeries {
public:
    // A press reaches `target`: true when it goes on with a series whose first press reached
    // another control.
    bool LeavesItsSeries(const QMouseEvent& press, QObject* target);

private:
    bool valid_ = false;
    quint64 timestamp_ = 0;   // of its last press
    QPointF globalPosition_;
    Qt::MouseButton button_ = Qt::NoButton;
    QPointer<QObject> first_;
};
