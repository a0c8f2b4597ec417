#pragma once
// Where a session's input comes from: drawn at random, or read back from a log.

namespace trial {

class InputSource {
public:
    virtual ~InputSource() = default;
    // How many milliseconds the next step comes after this one.
    virtual int PauseMs() = 0;
    // Input sent from the event loop.
    virtual void Step() = 0;
    // Input sent from inside a command's yield, when any is due.
    virtual void AtYield() = 0;

    // No input is sent any more, also not by a step or yield already under way.
    void Stop() { stopped_ = true; }
    bool Stopped() const { return stopped_; }

private:
    bool stopped_ = false;
};

}  // namespace trial
