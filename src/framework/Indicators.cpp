/*
 * Keeps the state of a progress bar and an arrow in the controls, with the widgets only showing
 * it. The bar's setters store first and then copy value and maximum into the QProgressBar, if
 * there is one; the arrow's widget reads the direction back from its control each time it paints.
 */
#include "framework/Indicators.h"

#include <QPainter>
#include <QPolygon>
#include <QProgressBar>

// ---- ProgressBar

QWidget* ProgressBar::makeWidget()
{
    auto* bar = new QProgressBar();
    bar->setTextVisible(false);
    bar->setRange(0, maximum_);
    return bar;
}

void ProgressBar::SetValue(int value)
{
    value_ = value;
    show();
}

void ProgressBar::SetMaximum(int maximum)
{
    maximum_ = maximum;
    show();
}

void ProgressBar::show()
{
    auto* bar = qobject_cast<QProgressBar*>(widget());
    if (!bar)
        return;
    // The range goes first because QProgressBar ignores a value outside it. A value of 150 with a
    // maximum of 100 shows as 100, and raising the maximum to 200 brings out 150. A maximum of 0
    // or less gives Qt's busy indicator.
    bar->setRange(0, qMax(0, maximum_));
    bar->setValue(qBound(0, value_, qMax(0, maximum_)));
}

// ---- PopupArrow

class ArrowWidget : public QWidget {
public:
    explicit ArrowWidget(PopupArrow* arrow)
        : arrow_(arrow)
    {
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(isEnabled() ? palette().color(QPalette::WindowText) : Qt::gray);
        const QRectF r = QRectF(rect()).adjusted(2, 2, -2, -2);
        QPolygonF triangle;
        switch (arrow_->facing_) {
        case PopupArrow::Facing::Up: triangle << r.bottomLeft() << r.bottomRight() << QPointF(r.center().x(), r.top()); break;
        case PopupArrow::Facing::Down: triangle << r.topLeft() << r.topRight() << QPointF(r.center().x(), r.bottom()); break;
        case PopupArrow::Facing::Left: triangle << r.topRight() << r.bottomRight() << QPointF(r.left(), r.center().y()); break;
        case PopupArrow::Facing::Right: triangle << r.topLeft() << r.bottomLeft() << QPointF(r.right(), r.center().y()); break;
        }
        painter.drawPolygon(triangle);
    }

private:
    // Not owned, and read at each paint: the arrow must outlive the painting.
    PopupArrow* arrow_;
};

QWidget* PopupArrow::makeWidget()
{
    return new ArrowWidget(this);
}

void PopupArrow::SetFacing(Facing facing)
{
    facing_ = facing;
    Refresh();
}
