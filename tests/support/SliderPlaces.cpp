/*
 * Asks the slider's own style for the groove and knob rectangles, so the places match what is
 * drawn under any style. The public functions build on these two rectangles and assume a
 * horizontal slider.
 */
#include "support/SliderPlaces.h"

#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>

namespace sliderplaces {

namespace {

QStyleOptionSlider optionOf(const QSlider* bar)
{
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.subControls = QStyle::SC_All;
    return option;
}

QRect groove(const QSlider* bar)
{
    const QStyleOptionSlider option = optionOf(bar);
    return bar->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, bar);
}

}  // namespace

QRect Knob(const QSlider* bar)
{
    const QStyleOptionSlider option = optionOf(bar);
    return bar->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, bar);
}

QPoint KnobMiddleAt(const QSlider* bar, double fraction)
{
    const int length = Knob(bar).width();
    // With a groove 200 wide from 0 and a knob of 20, fraction 0.5 gives 0 + 10 + int(90.5) = 100.
    const int x = groove(bar).left() + length / 2 + int(fraction * (groove(bar).width() - length) + 0.5);
    return {x, bar->height() / 2};
}

int OnePixel(const QSlider* bar)
{
    // A maximum of 1000 over a run of 180 pixels gives 5 + 1 = 6. qMax avoids dividing by zero
    // when the knob fills the groove.
    return bar->maximum() / qMax(1, groove(bar).width() - Knob(bar).width()) + 1;
}

}  // namespace sliderplaces
