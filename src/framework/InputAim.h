#pragma once
// Framework use only: what a piece of input was aimed at when it began, which the command gate
// holds it to when it acts: the windows shown or closed until then, each window's item as the user
// saw it, and for a press the quick series it belongs to.

#include "framework/Scene.h"

#include <QPointF>
#include <QPointer>

#include <memory>

class QMouseEvent;

namespace aim {

// The control the first press of a series reached: the series belongs to it.
struct SeriesStart {
    QPointer<QObject> control;
    bool reached = false;
};

struct Aim {
    quint64 windowsChanged = 0;            // windows shown or closed until then
    scene::Scene seen;                     // each window's item as the user saw it
    std::shared_ptr<SeriesStart> series;   // a press's series
    bool goesOn = false;                   // a later press of it
};

// The presses of one series: each at one spot within the double-click time of the one before.
// The series keeps the aim of its first press; a release is aimed as its press.
class Series {
public:
    Aim OfPress(const QMouseEvent& press, const Aim& fresh);
    Aim OfRelease() const;

private:
    bool valid_ = false;
    quint64 timestamp_ = 0;   // of its last press
    QPointF globalPosition_;
    Qt::MouseButton button_ = Qt::NoButton;
    Aim aim_;
};

// A press reaches `target`: the first of its series makes the series that control's. True when a
// later press of the series reaches another control or window.
bool LeavesItsSeries(QObject* target, const Aim& aim);

}  // namespace aim
