#pragma once
// Holds a control's Change handler while the program itself sets what the control shows, so
// that setting it is not taken for the user's choice; the handler is back when this goes.
//     const ChangeHeld held(popup);
//     popup->SetText(text);

#include <functional>
#include <utility>

template <class C>
class ChangeHeld {
public:
    explicit ChangeHeld(C* control)
        : control_(control)
        , change_(std::exchange(control->Change, nullptr))
    {
    }
    ~ChangeHeld() { control_->Change = std::move(change_); }
    ChangeHeld(const ChangeHeld&) = delete;
    ChangeHeld& operator=(const ChangeHeld&) = delete;

private:
    C* control_;
    std::function<void()> change_;
};
