#pragma once
// Framework use only: the input the user gave while a command worked, and what was given after it
// while that still waited, kept out of Qt's queue in the order given until the gate gives each
// piece back on a pass of its own (framework/CommandGate.h).

#include "framework/CommandChanges.h"

#include <qpa/qwindowsysteminterface_p.h>

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>

class QWindow;

namespace held {

// A command that held input: its work noted as it went, and what it changed up to its end, which
// the input that waited for it is held to.
struct Batch {
    std::shared_ptr<const changes::Recording> recording;
    std::shared_ptr<changes::Record> record;   // made once it is over, before its input is given
    std::optional<unsigned long> givenUntil;   // X11: the server's time at its end
};

struct Piece {
    std::unique_ptr<QWindowSystemInterfacePrivate::WindowSystemEvent> event;
    std::optional<unsigned long> stamp;   // the window system's, or the server's time of an activation
    std::shared_ptr<Batch> batch;         // the command it waited for; none: it waits its turn only
    std::uint64_t arrival = 0;            // counts the pieces as they come
    bool ofAWindow = true;                // an activation of a window, not of none
    bool blockedByABox = false;           // given before a box that blocked its window
};

// The window a piece was given to, if any.
QWindow* WindowOf(const QWindowSystemInterfacePrivate::WindowSystemEvent& event);

class Pieces {
public:
    bool Empty() const { return pieces_.empty(); }
    std::uint64_t Arrivals() const { return arrivals_; }
    const Piece& Front() const { return pieces_.front(); }
    Piece TakeFront();

    // Keeps a copy of what the window system gave, behind the pieces given before it; false for
    // what cannot wait (touch, tablet): it is given at once.
    bool Keep(const QWindowSystemInterfacePrivate::WindowSystemEvent& event, std::optional<unsigned long> stamp,
              std::shared_ptr<Batch> batch);
    // Takes the user's input out of Qt's own queue, in order, once what else waits there is
    // handled; it waits its turn only, until a command it waited for claims it.
    void TakeFromQtsQueue();
    // Takes the user's input out of Qt's own queue, in order, and leaves what else waits there in
    // its order, for its turn after the event being handled now.
    void TakeInputFromQtsQueue();

    // Every piece that waits, front first.
    void ForEach(const std::function<void(Piece&)>& visit);

    // Whether the window manager holds the pointer back while it takes a click, and the keyboard
    // goes on (X11): unless told, as the platform does.
    void PointerHeldBackForTheWindowManager(bool heldBack) { pointerHeldBack_ = heldBack; }

private:
    // Keeps what Qt's queue holds that `taken` picks, in order; the rest goes back in its order.
    void takeQueued(const std::function<bool(const QWindowSystemInterfacePrivate::WindowSystemEvent&)>& taken);
    // Keys typed after the pointer's piece at `pointer` that came before it go behind it.
    void keysBehindThePointer(std::deque<Piece>::iterator pointer);

    std::deque<Piece> pieces_;
    std::uint64_t arrivals_ = 0;
    std::optional<bool> pointerHeldBack_;
};

}  // namespace held
