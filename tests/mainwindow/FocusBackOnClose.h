#pragma once
// A window manager gives the focus back to the window that had it before, once the window that
// has it closes or hides, and never gives it to a window no longer on screen (the offscreen window
// system activates a menu as it shows, and delivers that once it has closed again); the offscreen
// window system has none to do it. While it lives, this does it.

#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>

class FocusBackOnClose : public QObject {
public:
    FocusBackOnClose();
    ~FocusBackOnClose() override;
    FocusBackOnClose(const FocusBackOnClose&) = delete;
    FocusBackOnClose& operator=(const FocusBackOnClose&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void giveBack();

    QList<QPointer<QWidget>> activated_;
};
