// A window's place on the screen at its first show: whole inside the screen's free area with the
// frame the window manager puts round it, a resizing window smaller in proportion where its
// designed size does not fit (see ScreenFit.h). The frame is only known once the window is shown:
// it is guessed from the windows framed before, and the window is fitted again if the guess was
// wrong.

#include "framework/ScreenFit.h"
#include "framework/Window.h"
#include "framework/WindowHost.h"

#include <QEvent>
#include <QHash>
#include <QScreen>
#include <QTimer>
#include <QWindow>

namespace {

// The frames put round windows so far, by kind of window.
QHash<int, QMargins>& knownFrames()
{
    static QHash<int, QMargins> frames;
    return frames;
}

}  // namespace

bool WindowHost::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Expose && watched == windowHandle() && windowHandle()->isExposed() && owner_)
        owner_->frameShown();
    return QMainWindow::eventFilter(watched, event);
}

void Window::placeOnScreen()
{
    placedOnScreen_ = true;
    openingSize_ = QSize(Width(), Height());
    positioned_ = host_->testAttribute(Qt::WA_Moved);
    requestedPosition_ = host_->pos();
    fitOnScreen(expectedFrame());
}

QMargins Window::expectedFrame() const
{
    if (QWindow* handle = host_->windowHandle()) {
        if (!handle->frameMargins().isNull())
            return handle->frameMargins();
    }
    const QHash<int, QMargins>& known = knownFrames();
    if (known.contains(int(frame_)))
        return known.value(int(frame_));
    return known.isEmpty() ? QMargins() : known.constBegin().value();
}

void Window::fitOnScreen(const QMargins& frame)
{
    QScreen* screen = host_->screen();
    if (!screen)
        return;
    fittedForFrame_ = frame;
    const QRect area = screen->availableGeometry();
    const QSize frameSize(frame.left() + frame.right(), frame.top() + frame.bottom());
    bool scaled = false;
    if (ScalesToFit() && resizable_) {
        const QSize around = frameSize + QSize(0, menuBarHeight());
        const int percent = screenfit::FittingPercent(openingSize_, around, area.size(), host_->content()->minimumSize());
        const QSize size = screenfit::Scaled(openingSize_, percent);
        if (size != QSize(Width(), Height()))
            SetSize(size.width(), size.height());
        scaled = percent < 100;
    }
    fittedSize_ = QSize(Width(), Height());
    // A window the window manager places is left to it where the window fits as designed.
    const QRect placed(requestedPosition_, host_->size() + frameSize);
    QPoint position = host_->pos();
    if (scaled)
        position = screenfit::Centred(placed.size(), area);
    else if (positioned_)
        position = screenfit::Inside(placed, area);
    if (position == host_->pos())
        return;
    // Before the platform window exists a move places the frame's corner. Once it exists, the move
    // places the content where Qt believes the frame ends, which it learns only once shown; a
    // window opening maximised returns there when restored.
    QPoint shift;
    if (host_->windowHandle())
        shift = QPoint(frame.left(), frame.top()) - (host_->geometry().topLeft() - host_->pos());
    host_->move(position + shift);
}

// The window system has framed the window by the time it first exposes it.
void Window::watchFrame()
{
    QWindow* handle = host_->windowHandle();
    if (!handle)
        return;
    if (handle->isExposed())
        frameShown();
    else
        handle->installEventFilter(host_);
}

// A window maximised or resized meanwhile, by the user or the program, is left as it is.
void Window::frameShown()
{
    if (frameSettled_ || !host_)
        return;
    frameSettled_ = true;
    host_->windowHandle()->removeEventFilter(host_);
    QTimer::singleShot(0, this, [this] {
        if (!host_ || closed_ || !host_->windowHandle() || host_->windowState() != Qt::WindowNoState)
            return;
        const QMargins frame = host_->windowHandle()->frameMargins();
        knownFrames().insert(int(frame_), frame);
        if (frame != fittedForFrame_ && QSize(Width(), Height()) == fittedSize_)
            fitOnScreen(frame);
    });
}
