/*
 * Supplies the Qt widgets behind the container and shape controls. Group boxes and image wells
 * push their values into stock Qt widgets, while canvases, rectangles and lines use small widgets
 * that read their control's fields on each paint. For these, a setter stores the value and asks
 * for a repaint, or for a line's points and width, sets the geometry anew.
 */
#include "framework/Panels.h"

#include "framework/Graphics.h"

#include <QGroupBox>
#include <QLabel>
#include <QPainter>

// ---- GroupBox

QWidget* GroupBox::makeWidget()
{
    return new QGroupBox();
}

QString GroupBox::Caption() const
{
    // The caption is held only by the Qt box, so without one it reads as empty.
    auto* box = qobject_cast<QGroupBox*>(widget());
    return box ? box->title() : QString();
}

void GroupBox::SetCaption(const QString& caption)
{
    if (auto* box = qobject_cast<QGroupBox*>(widget()))
        box->setTitle(caption);
}

// ---- Canvas

class CanvasWidget : public QWidget {
public:
    explicit CanvasWidget(Canvas* canvas)
        : canvas_(canvas)
    {
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        if (canvas_->backdrop_)
            painter.drawImage(QPoint(0, 0), canvas_->backdrop_->Image());
        if (canvas_->Paint) {
            // The context draws through this call's painter, so a Paint handler must not keep it
            // after returning.
            Graphics g(&painter, width(), height());
            canvas_->Paint(g);
        }
    }

private:
    // Not owned; the control must outlive any painting of the widget.
    Canvas* canvas_;
};

QWidget* Canvas::makeWidget()
{
    return new CanvasWidget(this);
}

// The picture is shared, not copied: later drawing into it appears at the next repaint. Null
// removes the backdrop.
void Canvas::SetBackdrop(PicturePtr picture)
{
    backdrop_ = std::move(picture);
    Refresh();
}

// ---- ImageWell

QWidget* ImageWell::makeWidget()
{
    auto* label = new QLabel();
    label->setAlignment(Qt::AlignCenter);
    return label;
}

void ImageWell::SetImage(PicturePtr picture)
{
    image_ = std::move(picture);
    // The label gets a pixmap made now, so later drawing into the picture shows only after another
    // SetImage. Null clears the label.
    if (auto* label = qobject_cast<QLabel*>(widget()))
        label->setPixmap(image_ ? QPixmap::fromImage(image_->Image()) : QPixmap());
}

// ---- Rectangle

class RectangleWidget : public QWidget {
public:
    explicit RectangleWidget(Rectangle* rect)
        : rect_(rect)
    {
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), rect_->fill_);
        // Qt draws a pen of width zero as a one-pixel line, so no border has to be a case of its
        // own.
        if (rect_->borderWidth_ > 0) {
            QPen pen(rect_->border_);
            pen.setWidth(rect_->borderWidth_);
            painter.setPen(pen);
            // The pen is centred on the outline, so the outline moves inwards to keep the border
            // within the widget. At width 3 in 100 by 50, the inset is 1 and the outline 97 by 47
            // from (1, 1).
            const int inset = rect_->borderWidth_ / 2;
            painter.drawRect(rect().adjusted(inset, inset, -inset - 1, -inset - 1));
        }
    }

private:
    Rectangle* rect_;
};

QWidget* Rectangle::makeWidget()
{
    return new RectangleWidget(this);
}

void Rectangle::SetFillColor(const QColor& color)
{
    fill_ = color;
    Refresh();
}

void Rectangle::SetBorderColor(const QColor& color)
{
    border_ = color;
    Refresh();
}

void Rectangle::SetBorderWidth(int width)
{
    borderWidth_ = width;
    Refresh();
}

// ---- Line

class LineWidget : public QWidget {
public:
    explicit LineWidget(Line* line)
        : line_(line)
    {
        // The widget covers the line's whole bounding box; clicks there must reach what lies
        // beneath.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        QPen pen(line_->color_);
        pen.setWidth(line_->width_);
        painter.setPen(pen);
        // The end points are in window coordinates, the painter in the widget's own.
        const QPoint origin(line_->Left(), line_->Top());
        painter.drawLine(QPoint(line_->x1_, line_->y1_) - origin, QPoint(line_->x2_, line_->y2_) - origin);
    }

private:
    Line* line_;
};

QWidget* Line::makeWidget()
{
    return new LineWidget(this);
}

void Line::SetPoints(int x1, int y1, int x2, int y2)
{
    x1_ = x1;
    y1_ = y1;
    x2_ = x2;
    y2_ = y2;
    // Keeps a horizontal or vertical line from getting an empty widget: (10, 40) to (60, 20) at
    // width 1 gives 51 by 21 at (10, 20).
    const int pad = qMax(1, width_);
    SetGeometry(qMin(x1, x2), qMin(y1, y2), qAbs(x2 - x1) + pad, qAbs(y2 - y1) + pad);
}

void Line::SetLineColor(const QColor& color)
{
    color_ = color;
    Refresh();
}

void Line::SetBorderWidth(int width)
{
    width_ = width;
    // The widget's size includes the line width, so it is worked out again.
    SetPoints(x1_, y1_, x2_, y2_);
}
