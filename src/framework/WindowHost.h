#pragma once
// The Qt side of a window: a main window whose central widget is the content area in which
// controls are placed at their designed coordinates. Framework use only.

#include <QMainWindow>
#include <QPointer>
#include <QWidget>

class Window;

class ContentArea : public QWidget {
public:
    explicit ContentArea(Window* owner, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    Window* owner_;
};

class WindowHost : public QMainWindow {
public:
    explicit WindowHost(Window* owner);
    Window* owner() const { return owner_; }
    ContentArea* content() const { return content_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;   // the platform window's first exposure

private:
    QPointer<Window> owner_;
    ContentArea* content_;
};
