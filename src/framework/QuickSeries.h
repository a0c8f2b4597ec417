#pragma once
// Framework use only: the presses of one quick series (a double-click, a triple click) on the
// program's controls: each of one button at one spot within the double-click time of the one
// before, told by the window system's stamps and points (Qt's own second press of a double-click
// too). A press a popup takes (on its item, or outside it to close it) is on none, and begins
// no series: the press after it is one of its own. The series belongs to
// the control its first press reached and to the items the windows showed then: a later press
// that reaches another control (the first closed its window, uncovering another), or acts on an
// item the first press moved on, is not what the user aimed at. A press dropped takes its place
// in the series by its time and spot but acts on nothing: a series it begins belongs to its first
// press that acts.

#include "framework/Scene.h"

#include <QPointF>
#include <QPointer>

class QMouseEvent;
class QObject;
class Window;

class QuickSeries {
public:
    // Notes a press reaching `target`; true when it goes on with the series before it.
    bool GoesOn(const QMouseEvent& press, QObject* target);
    // Whether the press GoesOn noted last came within a series whose presses were all dropped:
    // it is the first to act, a press of its own, though Qt may have made it a double-click.
    bool FirstToActAfterDropped() const { return firstAfterDropped_; }
    // Notes a press that was dropped.
    void Dropped(const QMouseEvent& press);
    // A press on no control of the program's: the next press begins a series.
    void Break() { valid_ = false; }
    // The pointer moved to `globalPosition`: beyond the double-click distance from the last press
    // it ends the series, as Qt's own double-click then pairs no press with that one (a drag).
    void PointerMoved(const QPointF& globalPosition);
    QObject* First() const { return first_; }
    // Whether the window shows another item than when the series began.
    bool ItemMovedSinceItBegan(const Window& window) const;

private:
    bool follows(const QMouseEvent& press) const;
    bool near(const QPointF& globalPosition) const;
    void note(const QMouseEvent& press);

    bool valid_ = false;
    bool noneActed_ = false;   // every press of it so far was dropped
    bool firstAfterDropped_ = false;
    quint64 timestamp_ = 0;   // of its last press
    QPointF globalPosition_;
    Qt::MouseButton button_ = Qt::NoButton;
    QPointer<QObject> first_;
    scene::Scene seen_;
};
