#pragma once
// A user's input as a script of steps that can be given more than once: while a command works,
// and after it. A pointer step is aimed where its control lies when it is first given, and later
// runs give it at the same spot of the screen, whatever lies there then; a key is typed to the
// window that was active when it was first given. Every step goes through the window system's
// entry.

#include <QPoint>
#include <QRect>
#include <QString>

#include <random>
#include <utility>
#include <vector>

class QObject;
class QWidget;
class Window;

namespace script {

// Activate: the window manager brings the window forward by itself (no click into it).
// Press, Move and Release: a drag's pieces given apart (across a command's end), at the spots a
// Drag takes. WindowManagerKey: a key whose press the program hears and whose release (and the key
// pressed with it) the window manager takes, bringing `window` forward where one is named: Alt at
// Alt+Tab, the Super key.
enum class Kind { Click, RightClick, Drag, Wheel, Key, Close, Activate, Press, Move, Release, WindowManagerKey };

struct Step {
    Kind kind = Kind::Click;
    QString window;      // the window class a pointer step, close request or activation is aimed at; a key's, when typed to a named window
    QString control;     // a control's name, "#background", "menu:TITLE" or "item:TITLE/ITEM"
    int key = 0;
    int modifiers = 0;   // Qt::KeyboardModifiers
    // From the start of the step before (a press within the double-click time of the press
    // before is the second of a double-click); given after real::Pause, the user's pause before it.
    int afterMs = 1000;
    QPoint nudge;        // the pointer lands this far from the control's centre (where a menu it opened shows an item)
    QString Describe() const;
    bool IsPointer() const { return kind != Kind::Key && kind != Kind::Close && kind != Kind::Activate && kind != Kind::WindowManagerKey; }
    bool IsPress() const { return kind == Kind::Click || kind == Kind::RightClick || kind == Kind::Drag || kind == Kind::Press; }
    bool IsDrag() const { return kind == Kind::Drag || kind == Kind::Press || kind == Kind::Move || kind == Kind::Release; }
};

// Where a step went when it was first given.
struct Spot {
    bool sent = false;
    QString window;   // the class of the window it was given to (typed to, for a key)
    QPoint global;    // where the pointer stood; where a drag began
    QPoint local;     // the same in the window's coordinates
    QPoint end;       // where a drag ended
    QRect frame;      // where the window it was given to stood, and its size
    bool menuDown = false;   // a menu was dropped down as the pointer step was given
    bool broughtForward = false;   // the window manager brought its window forward for it
};

// A click on a control of a window, as a script names it.
Step On(const char* window, const char* control);
// A key, typed to the active window.
Step KeyStep(int key, int modifiers = 0);

// Gives the step; `first` aims it now, else it goes where it went the first time.
void Give(const Step& step, Spot& spot, bool first);
// The user's pause before the step (real::Pause), then the step, as Give gives it.
void GiveAfterItsPause(const Step& step, Spot& spot, bool first);

// What the window manager does with a pointer step before the program sees it: activates the
// window under it; an activation it does whatever the program makes of it. For a step a run
// leaves out.
void ActivateAsTheWindowManagerDoes(const Step& step, const Spot& spot);

// The program's window (not a popup) lying at the spot, as the step is given to it.
QWidget* WindowAt(const Step& step, QPoint global);

// A control or menu item, as "frmMain/cmdNext" or "action:SpellCheck": names that hold between
// runs, whose windows are built afresh.
QString PathOf(const QObject* object);
// The control's own name in a path.
QString ControlOf(const QString& path);
// The window's class, which names it in a script; a dialog's class and name.
QString KindOf(const Window* window);
QString KindOfTop(const QWidget* top);
Window* OpenWindowOf(const QString& kind);

// What a random user of a scenario's windows aims at.
struct Vocabulary {
    std::vector<Step> clicks;       // controls to click (a few to right-click), in the windows of the scenario
    std::vector<Step> fields;       // text fields, to drag across and turn the wheel over
    std::vector<Step> popups;       // pop-up menus and combo boxes, whose click drops a list down
    std::vector<Step> menus;        // menu titles and their items
    std::vector<int> menuLetters;   // Alt+letter opens one of the menus
    std::vector<QString> closable;  // windows the user may close with the close box
    std::vector<std::pair<int, int>> keys;   // key and modifiers, shortcuts included
};
std::vector<Step> RandomSteps(const Vocabulary& vocabulary, std::mt19937& random, int length);

}  // namespace script
