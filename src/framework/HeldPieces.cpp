#include "framework/HeldPieces.h"

#include "framework/WindowSystemClock.h"

#include <QWindow>
#include <private/qwindow_p.h>

#include <algorithm>
#include <iterator>
#include <vector>

namespace held {

namespace {

using P = QWindowSystemInterfacePrivate;

template <typename Event>
std::unique_ptr<P::WindowSystemEvent> copyOf(const P::WindowSystemEvent& event)
{
    return std::make_unique<Event>(static_cast<const Event&>(event));
}

std::unique_ptr<P::WindowSystemEvent> copyOf(const P::WindowSystemEvent& event)
{
    switch (event.type) {
    case P::Mouse:
        return copyOf<P::MouseEvent>(event);
    case P::Wheel:
        return copyOf<P::WheelEvent>(event);
    case P::Key:
        return copyOf<P::KeyEvent>(event);
    case P::Close:
        return copyOf<P::CloseEvent>(event);
    case P::Enter:
        return copyOf<P::EnterEvent>(event);
    case P::Leave:
        return copyOf<P::LeaveEvent>(event);
    case P::ContextMenu:
        return copyOf<P::ContextMenuEvent>(event);
    case P::ActivatedWindow:
        return copyOf<P::ActivatedWindowEvent>(event);
    default:
        return nullptr;
    }
}

}  // namespace

QWindow* WindowOf(const P::WindowSystemEvent& event)
{
    switch (event.type) {
    case P::Mouse:
    case P::Wheel:
    case P::Key:
        return static_cast<const P::UserEvent&>(event).window;
    case P::Close:
        return static_cast<const P::CloseEvent&>(event).window;
    case P::ContextMenu:
        return static_cast<const P::ContextMenuEvent&>(event).window;
    case P::Enter:
        return static_cast<const P::EnterEvent&>(event).enter;
    case P::Leave:
        return static_cast<const P::LeaveEvent&>(event).leave;
    case P::ActivatedWindow:
        return static_cast<const P::ActivatedWindowEvent&>(event).activated;
    default:
        return nullptr;
    }
}

Piece Pieces::TakeFront()
{
    Piece front = std::move(pieces_.front());
    pieces_.pop_front();
    return front;
}

bool Pieces::Keep(const P::WindowSystemEvent& event, std::optional<unsigned long> stamp, std::shared_ptr<Batch> batch)
{
    std::unique_ptr<P::WindowSystemEvent> copy = copyOf(event);
    if (!copy)
        return false;
    Piece piece{std::move(copy), stamp, std::move(batch), ++arrivals_};
    piece.ofAWindow = WindowOf(event) != nullptr;
    // An activation is kept by the server's time (X11), which it learns before the input given
    // before it: that input goes in front of it.
    auto at = pieces_.end();
    if (event.type != P::ActivatedWindow && stamp) {
        while (at != pieces_.begin()) {
            const Piece& before = *(at - 1);
            if (before.event->type != P::ActivatedWindow || !before.stamp || *before.stamp <= *stamp)
                break;
            --at;
        }
    }
    at = pieces_.insert(at, std::move(piece));
    const bool pointerHeldBack = pointerHeldBack_ ? *pointerHeldBack_ : windowclock::KeepsItsOwnQueue();
    if ((event.type == P::Mouse || event.type == P::Wheel) && stamp && pointerHeldBack)
        keysBehindThePointer(at);
    return true;
}

// X11: the window manager holds the pointer back while it takes a click (to bring the window
// clicked forward) and the keyboard goes on, so keys typed after the click can come before it. They
// go behind it, in the order typed. Those typed after a press went to the window that still had the
// focus: they go to the window pressed, which the click makes active. A key let go whose press was
// typed before the click stays with its window.
void Pieces::keysBehindThePointer(std::deque<Piece>::iterator pointer)
{
    const unsigned long given = *pointer->stamp;
    const auto typedAfter = [given](const Piece& p) { return p.event->type == P::Key && p.stamp && *p.stamp > given; };
    // The window manager's word on the focus, and the pointer's leaving and entering as its hold
    // begins and ends, keep their place in front of the click.
    const auto stays = [](const Piece& p) { return p.event->type == P::ActivatedWindow || p.event->type == P::Enter || p.event->type == P::Leave; };
    auto from = pointer;
    while (from != pieces_.begin() && (typedAfter(*(from - 1)) || stays(*(from - 1))))
        --from;
    const auto end = pointer + 1;
    const auto keys = std::stable_partition(from, end, [&typedAfter](const Piece& p) { return !typedAfter(p); });
    const P::WindowSystemEvent& event = *(keys - 1)->event;
    if (event.type != P::Mouse || static_cast<const P::MouseEvent&>(event).buttonType != QEvent::MouseButtonPress)
        return;
    QWindow* pressed = WindowOf(event);
    if (!pressed || pressed->type() == Qt::Popup || QWindowPrivate::get(pressed)->blockedByModalWindow)
        return;
    std::vector<int> down;
    for (auto piece = keys; piece != end; ++piece) {
        auto& key = static_cast<P::KeyEvent&>(*piece->event);
        const auto pressedAfter = std::find(down.begin(), down.end(), key.key);
        if (key.keyType == QEvent::KeyPress)
            down.push_back(key.key);
        else if (pressedAfter != down.end())
            down.erase(pressedAfter);
        else
            continue;
        key.window = pressed;
    }
}

namespace {

// Pointer, wheel, keys, close requests: what the user gave (the pointer entering a window that
// shows is Qt's own).
bool userInputQueued()
{
    constexpr P::EventType kGiven[] = {P::Mouse, P::Wheel, P::Key, P::Touch, P::Close, P::ContextMenu};
    return std::any_of(std::begin(kGiven), std::end(kGiven), [](P::EventType type) { return P::peekWindowSystemEvent(type) != nullptr; });
}

}  // namespace

void Pieces::TakeFromQtsQueue()
{
    if (!userInputQueued())
        return;
    // What the window system said that is not input (painting, activation) is handled first, so
    // that what remains is the input, in order.
    QWindowSystemInterface::sendWindowSystemEvents(QEventLoop::ExcludeUserInputEvents);
    takeQueued([](const P::WindowSystemEvent&) { return true; });
}

void Pieces::TakeInputFromQtsQueue()
{
    if (userInputQueued())
        takeQueued([](const P::WindowSystemEvent& event) { return (event.type & P::UserInputEvent) != 0; });
}

void Pieces::takeQueued(const std::function<bool(const P::WindowSystemEvent&)>& taken)
{
    std::vector<P::WindowSystemEvent*> left;
    while (P::WindowSystemEvent* event = P::windowSystemEventQueue.takeFirstOrReturnNull()) {
        if (taken(*event) && Keep(*event, windowclock::StampOf(event), nullptr))
            delete event;
        else
            left.push_back(event);
    }
    for (P::WindowSystemEvent* event : left)
        P::windowSystemEventQueue.append(event);
}

void Pieces::ForEach(const std::function<void(Piece&)>& visit)
{
    for (Piece& piece : pieces_)
        visit(piece);
}

}  // namespace held
