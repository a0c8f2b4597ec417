#pragma once
// Containers and shapes: group boxes, canvases, image wells, rectangles and lines.

#include "framework/Buttons.h"
#include "framework/Picture.h"

class GroupBox : public CaptionControl {
    Q_OBJECT
public:
    QString Caption() const override;
    void SetCaption(const QString& caption) override;

protected:
    QWidget* makeWidget() override;
};

// A surface the window paints on: its backdrop picture (drawn at its top left), then Paint.
class Canvas : public Control {
    Q_OBJECT
public:
    PicturePtr Backdrop() const { return backdrop_; }
    void SetBackdrop(PicturePtr picture);

protected:
    QWidget* makeWidget() override;

private:
    friend class CanvasWidget;
    PicturePtr backdrop_;
};

class ImageWell : public Control {
    Q_OBJECT
public:
    PicturePtr Image() const { return image_; }
    void SetImage(PicturePtr picture);

protected:
    QWidget* makeWidget() override;

private:
    PicturePtr image_;
};

class Rectangle : public Control {
    Q_OBJECT
public:
    QColor FillColor() const { return fill_; }
    void SetFillColor(const QColor& color);
    QColor BorderColor() const { return border_; }
    void SetBorderColor(const QColor& color);
    int BorderWidth() const { return borderWidth_; }
    void SetBorderWidth(int width);

protected:
    QWidget* makeWidget() override;

private:
    friend class RectangleWidget;
    QColor fill_ = Qt::white;
    QColor border_ = Qt::black;
    int borderWidth_ = 1;
};

// A line from (X1, Y1) to (X2, Y2) in window coordinates.
class Line : public Control {
    Q_OBJECT
public:
    void SetPoints(int x1, int y1, int x2, int y2);
    int X1() const { return x1_; }
    int Y1() const { return y1_; }
    int X2() const { return x2_; }
    int Y2() const { return y2_; }
    QColor LineColor() const { return color_; }
    void SetLineColor(const QColor& color);
    int BorderWidth() const { return width_; }
    void SetBorderWidth(int width);

protected:
    QWidget* makeWidget() override;

private:
    friend class LineWidget;
    int x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
    QColor color_ = Qt::black;
    int width_ = 1;
};
