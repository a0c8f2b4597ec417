#pragma once
// Where things stand on a horizontal slider as the user sees it: its knob, and the point the
// knob's middle takes at a fraction of the slider's range.

#include <QPoint>
#include <QRect>

class QSlider;

namespace sliderplaces {

QRect Knob(const QSlider* bar);
// The knob's middle runs along the groove less half a knob at each end.
QPoint KnobMiddleAt(const QSlider* bar, double fraction);
// How far one pixel of the knob's run moves the value, and so how near a pointer can aim.
int OnePixel(const QSlider* bar);

}  // namespace sliderplaces
