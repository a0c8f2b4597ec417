#include "framework/media/PositionBar.h"

#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionSlider>

namespace media {

PositionBar::PositionBar(QWidget* parent)
    : QSlider(Qt::Horizontal, parent)
{
    setMinimumWidth(kMinimumWidth);
    connect(this, &QSlider::sliderReleased, this, [this] {
        if (Chosen)
            Chosen(value());
    });
    // The program sets the knob with its signals blocked; what changes it otherwise is the user.
    connect(this, &QSlider::valueChanged, this, [this](int value) {
        if (!isSliderDown() && !jumping_ && Chosen)
            Chosen(value);
    });
}

QRect PositionBar::knob() const
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    return style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
}

int PositionBar::valueUnder(int x) const
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    const QRect groove = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, this);
    const int length = knob().width();
    return QStyle::sliderValueFromPosition(minimum(), maximum(), x - groove.left() - length / 2,
                                           groove.width() - length, option.upsideDown);
}

void PositionBar::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    if (event->button() != Qt::LeftButton || maximum() == minimum() || knob().contains(at)) {
        QSlider::mousePressEvent(event);
        return;
    }
    // The jump is no choice yet: the movie goes where the knob is let go.
    jumping_ = true;
    setSliderPosition(valueUnder(at.x()));
    jumping_ = false;
    // The press goes on as a press on the knob's middle, where the pointer now is.
    QMouseEvent onKnob(event->type(), QPointF(knob().center()), event->scenePosition(), event->globalPosition(),
                       event->button(), event->buttons(), event->modifiers(), event->pointingDevice());
    onKnob.setTimestamp(event->timestamp());
    QSlider::mousePressEvent(&onKnob);
    event->setAccepted(onKnob.isAccepted());
    // Should the style not take the press for one on the knob, the knob is not held: it is there.
    if (!isSliderDown() && Chosen)
        Chosen(value());
}

}  // namespace media
