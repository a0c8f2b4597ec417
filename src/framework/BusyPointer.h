#pragma once
// Framework use only: while a command holds input for longer than a moment, the pointer shows
// that the program is busy; it gives way while the program waits for the user.

namespace busy {

void CommandsBegan();   // the outermost command starts
void ShowIfLong();      // a command yields: long enough by now?
void CommandsEnded();   // the outermost command has ended

}  // namespace busy

namespace commands {

// The program waits for the user (a modal dialog): the busy pointer gives way meanwhile.
class AwaitingUser {
public:
    AwaitingUser();
    ~AwaitingUser();
    AwaitingUser(const AwaitingUser&) = delete;
    AwaitingUser& operator=(const AwaitingUser&) = delete;
};

}  // namespace commands
