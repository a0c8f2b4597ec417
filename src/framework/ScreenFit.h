#pragma once
// Where and how large a window opens on a screen: whole inside the screen's free area (the panel
// or dock left out), its title bar within reach. A window whose designed size does not fit is
// made smaller by one whole percent for width and height alike, so that a window that rescales
// its controls keeps their proportions.

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace screenfit {

// The largest whole percent of the designed size, 100 at most, at which the window with what
// surrounds its content (menu bar, frame) lies inside the area; never smaller than the percent
// that keeps the content at its minimum.
int FittingPercent(const QSize& designed, const QSize& around, const QSize& area, const QSize& minimum);

// The designed size at a whole percent, rounded up: a window rescaling by whole percents of its
// designed size then finds the same percent across and down.
QSize Scaled(const QSize& designed, int percent);

// The frame's top-left corner that puts it in the middle of the area; a frame larger than the area
// keeps its top-left corner (the title bar and its boxes) in the area.
QPoint Centred(const QSize& frame, const QRect& area);

// The frame's top-left corner moved as little as needed to bring the frame inside the area, with
// the same rule for a frame larger than the area.
QPoint Inside(const QRect& frame, const QRect& area);

}  // namespace screenfit
