#pragma once
// A user's input as a script of steps that can be given twice: once while a command works, once
// after it. A click is aimed where its control lies when it is first given, and the second run
// clicks the same spot of the screen, whatever lies there then; a key goes to the window that has
// the focus when it is given. Every step goes through the window system's entry.

#include <QPoint>
#include <QString>

#include <random>
#include <vector>

class QObject;
class QWidget;
class Window;

namespace script {

enum class Kind { Click, RightClick, Key };

struct Step {
    Kind kind = Kind::Click;
    QString window;    // the window class a click is aimed at
    QString control;   // a control's name, "#background", "menu:TITLE" or "item:TITLE/ITEM"
    int key = 0;
    int modifiers = 0;   // Qt::KeyboardModifiers
    int afterMs = 1000;  // from the press of the click before
    QString Describe() const;
    bool IsMouse() const { return kind != Kind::Key; }
};

// Where a step went when it was first given.
struct Spot {
    bool sent = false;
    QPoint global;
    int pressStamp = 0;   // the window system's stamp of its press (clicks)
};

// Gives the step; `first` aims a click at its control now, else at the spot it was first given.
void Give(const Step& step, Spot& spot, bool first);

// A control or menu item, as "frmMain/cmdNext" or "action:SpellCheck": names that hold between
// runs, whose windows are built afresh.
QString PathOf(const QObject* object);
// The control's own name in a path.
QString ControlOf(const QString& path);
// The window's class, which names it in a script.
QString KindOf(const Window* window);
// The widget that has the keyboard focus, as a path.
QString FocusPath();

// The steps a random user of these targets gives, `length` of them.
struct Vocabulary {
    std::vector<Step> clicks;       // controls to click, in the windows of the scenario
    std::vector<Step> menus;        // a menu title, then its items (title first in each pair)
    std::vector<std::pair<int, int>> keys;   // key and modifiers, shortcuts included
};
std::vector<Step> RandomSteps(const Vocabulary& vocabulary, std::mt19937& random, int length);

}  // namespace script
