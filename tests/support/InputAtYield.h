#pragma once
// Input that lands while a command is working: sent at the command's n-th yield to the event
// loop (the first by default), as a click or key of a user comes while the program is busy. The
// input is given as the user gives it (queued where the window system's input enters); without a yield
// there is no such moment, and Sent() stays false.
//
// The input runs inside the command's yield: a pause it makes there (real::Pause) keeps the command
// waiting that long, so the command outlasts the pause however short its own work is. Held behind
// another command and given back, the same input meets a command as long as its own work: a test
// that compares the two checks that the command outlasts the input there too.

#include <functional>
#include <vector>

class Control;
class ListBox;
class QPoint;
class QString;
class QWidget;

class InputAtYield {
public:
    explicit InputAtYield(std::function<void()> input, int atYield = 1);
    ~InputAtYield();
    InputAtYield(const InputAtYield&) = delete;
    InputAtYield& operator=(const InputAtYield&) = delete;

    bool Sent() const { return sent_; }
    // The yields the command made so far: where Sent() stays false, fewer than asked for.
    int Yields() const { return yields_; }
    // More input, for a later command (one the input before started, say): sent at the first
    // yield after the input before where `when` holds.
    void Then(std::function<bool()> when, std::function<void()> input);
    bool SentAll() const { return sent_ && later_.empty(); }
    // For a command that may run without yielding: sends the input now, after it, when no
    // yield came. Either way the outcome is that of the two one after the other.
    void SendIfNoYieldCame();

private:
    struct Later {
        std::function<bool()> when;
        std::function<void()> input;
    };
    std::function<void()> input_;
    std::vector<Later> later_;
    int atYield_;
    int yields_ = 0;
    bool sent_ = false;
};

// A left click on the control's widget; a double-click (press, release, double-click, release,
// as the window system sends them); and the second click of a double-click alone, for a
// command that the first click started and that is working when the second one comes.
void Click(Control* control);
void DoubleClick(Control* control);
void SecondClickOfADoubleClick(Control* control);
// Where the first row reading `text` is drawn in the list's viewport, scrolled into view; and
// that viewport, where a click on a row lands.
QPoint ListRowPoint(ListBox* list, const QString& text);
QWidget* ListViewport(ListBox* list);
// A left click on the first row of a list box that reads `text`; fails the test when none does.
void ClickRow(ListBox* list, const QString& text);
void DoubleClickRow(ListBox* list, const QString& text);
