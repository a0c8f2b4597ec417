/*
 * Works out a window's opening size and place in whole numbers, keeping no state. FittingPercent
 * picks one percent for both axes, Scaled applies it, and Centred passes its middle point through
 * Inside, which places each axis separately.
 */
#include "framework/ScreenFit.h"

#include <QtGlobal>

#include <algorithm>

namespace screenfit {

namespace {

// Largest p with ceil(designed x p / 100) <= room.
int fitting(int designed, int room)
{
    // Designed 300 in room 200 gives 66, which scales to 198; 67 would give 201.
    return designed > 0 ? qMax(room, 0) * 100 / designed : 100;
}

// Smallest p with ceil(designed x p / 100) >= minimum.
int keeping(int designed, int minimum)
{
    // Designed 300 with minimum 200 gives 67, as 66 would leave 198.
    return designed > 0 ? (qMax(minimum, 0) * 100 + designed - 1) / designed : 0;
}

// One axis: centred where the length fits, else from the area's start.
int placed(int start, int length, int areaStart, int areaLength)
{
    // Returning here also keeps qBound's upper limit from falling below its lower one.
    if (length >= areaLength)
        return areaStart;
    return qBound(areaStart, start, areaStart + areaLength - length);
}

}  // namespace

int FittingPercent(const QSize& designed, const QSize& around, const QSize& area, const QSize& minimum)
{
    const QSize room = area - around;
    const int fits = qMin(fitting(designed.width(), room.width()), fitting(designed.height(), room.height()));
    const int smallest = qMax(keeping(designed.width(), minimum.width()), keeping(designed.height(), minimum.height()));
    // The minimum outranks the fit (66 and 67 give 67), and 100 caps both.
    return std::min({100, std::max({fits, smallest, 1})});
}

QSize Scaled(const QSize& designed, int percent)
{
    return {(designed.width() * percent + 99) / 100, (designed.height() * percent + 99) / 100};
}

QPoint Centred(const QSize& frame, const QRect& area)
{
    const QPoint middle(area.left() + (area.width() - frame.width()) / 2, area.top() + (area.height() - frame.height()) / 2);
    return Inside(QRect(middle, frame), area);
}

QPoint Inside(const QRect& frame, const QRect& area)
{
    return {placed(frame.left(), frame.width(), area.left(), area.width()),
            placed(frame.top(), frame.height(), area.top(), area.height())};
}

}  // namespace screenfit
