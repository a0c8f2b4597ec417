#pragma once
// Framework use only: on X11, the window each key was typed to. The X server gives a key to the
// window that had the focus when it was typed; Qt's X11 plugin gives it to the window that has
// the focus when Qt takes it up, which for a key held while a command worked may be a window the
// user clicked afterwards.

#include <cstdint>
#include <deque>
#include <optional>

class QWindow;

namespace typedto {

// The keys the X server gave that Qt has not taken up yet, in the order given, each with the X
// window it was typed to. A key is forgotten once Qt takes it up, and with it any given before it
// that Qt never took (one its plugin let go): what is kept is what waits, however much.
class KeysWaiting {
public:
    void Given(unsigned long stamp, bool press, std::uint32_t window);
    // Qt takes up the key stamped `stamp`: the window it was typed to, if it was given.
    std::optional<std::uint32_t> Taken(unsigned long stamp, bool press);
    std::size_t Count() const { return keys_.size(); }

private:
    struct Key {
        unsigned long stamp;
        bool press;
        std::uint32_t window;
    };
    std::deque<Key> keys_;
};

// Starts noting the keys the X server gives (X11 only; nothing elsewhere).
void Watch();
// Qt takes up the key stamped `stamp` (a press or a release): the top-level window of the program
// it was typed to, if it was noted and that window is still on screen. Every key Qt takes is
// told, held or not.
QWindow* Taken(unsigned long stamp, bool press);

}  // namespace typedto
