/*
 * Delivers scripted user input (clicks, drags, keys, close requests, window manager actions) to
 * whatever windows are on screen, and draws random scripts from a vocabulary of steps. Give works
 * out where a step lands and stores that in a Spot when its first flag is set; a later delivery
 * with the flag clear reuses the Spot, so the same input goes to the same place even if the layout
 * has changed. Spots and steps name windows by kind, not by pointer, because a window may close or
 * be replaced between steps. ActivateAsTheWindowManagerDoes relies on a Spot that Give has already
 * filled. PathOf and ControlOf turn the objects that input reached into comparable names.
 */
#include "InputScript.h"

#include "framework/Menu.h"
#include "framework/Window.h"
#include "framework/WindowHost.h"
#include "support/RealInput.h"

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QWidget>

#include <algorithm>
#include <cstdlib>
#include <cxxabi.h>
#include <typeinfo>

namespace script {

// Uses the dynamic type, so a base pointer still yields the name of the concrete window class. The
// window must not be null.
QString KindOf(const Window* window)
{
    int status = 0;
    char* name = abi::__cxa_demangle(typeid(*window).name(), nullptr, nullptr, &status);
    const QString kind = QString::fromLatin1(status == 0 ? name : typeid(*window).name());
    // The demangler allocates its result with malloc, hence free; on failure the pointer is null,
    // which free accepts.
    std::free(name);
    return kind;
}

// Extends KindOf to top-level widgets that belong to no framework window: they are named by class
// and object name, so a plain message box without an object name becomes "QMessageBox#". TypedTo
// searches by these same strings, so a change of format must keep both sides equal.
QString KindOfTop(const QWidget* top)
{
    if (!top)
        return QStringLiteral("none");
    if (Window* window = Window::FromWidget(const_cast<QWidget*>(top)))
        return KindOf(window);
    return QString::fromLatin1(top->metaObject()->className()) + QLatin1Char('#') + top->objectName();
}

// Hidden windows are skipped, so null means that none of this kind is on screen. With several of
// one kind, the first in the order of OpenWindows is taken.
Window* OpenWindowOf(const QString& kind)
{
    for (Window* window : Window::OpenWindows()) {
        if (window->Visible() && KindOf(window) == kind)
            return window;
    }
    return nullptr;
}

namespace {

// The window keys were typed to: the one on screen, else the same window hidden or closed
// since, which the window system still gives them to.
QWidget* TypedTo(const QString& kind)
{
    if (Window* window = OpenWindowOf(kind))
        return window->host();
    // This pass does not ask for visibility, and it also finds dialogs that are not framework
    // windows. Popups are left out, so an open menu is not taken for the window typed to.
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->windowType() != Qt::Popup && KindOfTop(top) == kind)
            return top;
    }
    return nullptr;
}

QMenu* MenuOf(QMenuBar* bar, const QString& title)
{
    return bar ? bar->findChild<QMenu*>(title) : nullptr;
}

QWidget* ControlWidget(Window* window, const QString& name)
{
    return window ? window->host()->findChild<QWidget*>(name) : nullptr;
}

// Where a pointer step lands on the screen now; a null point when its control is not there.
QPoint Aim(const Step& step, QPoint* end)
{
    // The end point is written only for a drag; for other steps the caller's value stays as it
    // was.
    Window* window = OpenWindowOf(step.window);
    if (!window)
        return {};
    WindowHost* top = window->host();
    if (step.control == QStringLiteral("#background"))
        return top->mapToGlobal(real::BackgroundOf(window));
    if (step.control.startsWith(QStringLiteral("menu:")) || step.control.startsWith(QStringLiteral("item:"))) {
        // Both prefixes are five characters long, so "item:mnuOptions/X" splits into "mnuOptions"
        // and "X", while "menu:mnuOptions" leaves one name and aims at the title itself.
        const QStringList names = step.control.mid(5).split(QLatin1Char('/'));
        QMenuBar* bar = top->menuBar();
        QMenu* menu = MenuOf(bar, names.value(0));
        if (!menu)
            return {};
        const QRect title = bar->actionGeometry(menu->menuAction());
        if (names.size() == 1)
            return bar->mapToGlobal(title.center());
        // The menu drops down below its title, where the user has seen it before.
        MenuItem* item = window->MenuBarModel() ? window->MenuBarModel()->Item(names.value(1)) : nullptr;
        if (!item || !item->action()->isVisible())
            return {};
        if (menu->actionGeometry(item->action()).isEmpty())
            menu->adjustSize();   // never dropped down yet: laid out as it will be
        // The place is built from the title's bottom edge, not from the menu's own position,
        // because the menu may be closed when the step is aimed.
        return bar->mapToGlobal(title.bottomLeft() + QPoint(0, 1)) + menu->actionGeometry(item->action()).center();
    }
    QWidget* widget = ControlWidget(window, step.control);
    if (!widget || !widget->isVisible())
        return {};
    if (step.IsDrag()) {
        // Across the first characters of the text, as a user selects a word or two.
        const int y = qMin(widget->height() / 2, 9);
        *end = widget->mapToGlobal(QPoint(qMin(widget->width() - 4, 70), y));
        // A field 300 wide and 20 high is dragged from x 14 to x 70 at y 9; one only 30 wide from
        // x 10 to x 26, so both ends stay inside it.
        return widget->mapToGlobal(QPoint(qMin(widget->width() / 3, 14), y));
    }
    return widget->mapToGlobal(widget->rect().center() + step.nudge);
}

// Gives the text a key event carries beside its key code: Key_X gives "x", or "X" with Shift. With
// Ctrl or Alt held the text is empty, as it is for keys not listed here, such as the arrows.
QString TextOf(int key, int modifiers)
{
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier))
        return {};
    if (key >= Qt::Key_A && key <= Qt::Key_Z) {
        // Qt's letter codes run in sequence from Key_A, so Key_C lies 2 above it and becomes 'c'.
        const QChar letter(char16_t(key - Qt::Key_A + 'a'));
        return (modifiers & Qt::ShiftModifier) ? QString(letter.toUpper()) : QString(letter);
    }
    switch (key) {
    case Qt::Key_Space: return QStringLiteral(" ");
    case Qt::Key_Return: return QStringLiteral("\r");
    case Qt::Key_Escape: return QStringLiteral("\x1b");
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return QStringLiteral("\t");
    default: return {};
    }
}

}  // namespace

// The step's own window wins wherever its frame, title bar included, covers the point, even if
// another window overlaps it there. Otherwise the first visible top-level widget covering the
// point is taken, popups excepted.
QWidget* WindowAt(const Step& step, QPoint global)
{
    if (Window* window = OpenWindowOf(step.window); window && window->host()->frameGeometry().contains(global))
        return window->host();
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->isVisible() && top->windowType() != Qt::Popup && top->frameGeometry().contains(global))
            return top;
    }
    return nullptr;
}

namespace {

// The window manager brings the window forward, unless the script's own input closed it.
void BringForward(const Step& step, const Spot& spot)
{
    Window* window = spot.sent ? OpenWindowOf(step.window) : nullptr;
    if (window)
        real::ActivateAsAWindowManagerDoes(window->host());
}

}  // namespace

void ActivateAsTheWindowManagerDoes(const Step& step, const Spot& spot)
{
    if (step.kind == Kind::Activate || step.kind == Kind::WindowManagerKey)
        BringForward(step, spot);
    // A step that was not sent when first given activates nothing, since its spot holds no place
    // to look up.
    if (!step.IsPress() || !spot.sent)
        return;
    if (QWidget* top = WindowAt(step, spot.global))
        real::ActivateAsAWindowManagerDoes(top);
    // The user's time went by: a click after it is as far from it as when it was given.
    real::TimeGoesBy(step.afterMs);
}

// One line per step for failure messages, for example "+120ms: click frmMain/cmdNext". A key step
// shows its key and modifiers but not the window it is typed to.
QString Step::Describe() const
{
    const QString at = window + QLatin1Char('/') + control;
    const QString after = QStringLiteral("+%1ms: ").arg(afterMs);
    switch (kind) {
    case Kind::Click: return after + QStringLiteral("click ") + at;
    case Kind::RightClick: return after + QStringLiteral("right-click ") + at;
    case Kind::Drag: return after + QStringLiteral("drag across ") + at;
    case Kind::Wheel: return after + QStringLiteral("wheel over ") + at;
    case Kind::Key: return after + QStringLiteral("key ") + QKeySequence(key | modifiers).toString();
    case Kind::Close: return after + QStringLiteral("close box of ") + window;
    case Kind::Activate: return after + QStringLiteral("the window manager brings forward ") + window;
    case Kind::Press: return after + QStringLiteral("press to drag across ") + at;
    case Kind::Move: return after + QStringLiteral("move with the button down across ") + at;
    case Kind::Release: return after + QStringLiteral("let the button up across ") + at;
    case Kind::WindowManagerKey:
        return after + (key == Qt::Key_Alt ? QStringLiteral("Alt+Tab") : QStringLiteral("the Super key"))
               + QStringLiteral(", which the window manager takes") + (window.isEmpty() ? QString() : QStringLiteral(", bringing forward ") + window);
    }
    return {};
}

// With first set, the target is found from the live windows and recorded in the spot; otherwise
// the spot is only read. The same spot must therefore be passed to each delivery of one step, the
// first delivery before the others.
void Give(const Step& step, Spot& spot, bool first)
{
    if (step.kind == Kind::WindowManagerKey) {
        // The press goes to the active window; the window manager then brings its window forward.
        if (first) {
            spot.window = KindOfTop(QApplication::activeWindow());
            spot.sent = QApplication::activeWindow() != nullptr;
            Window* forward = step.window.isEmpty() ? nullptr : OpenWindowOf(step.window);
            // Recorded before BringForward runs below, since afterwards the window would already
            // be in front and the answer lost.
            spot.broughtForward = forward && real::InFrontForTheWindowManager() != forward->host();
        }
        if (QWidget* window = spot.sent ? TypedTo(spot.window) : nullptr)
            real::KeyDownTakenByTheWindowManager(window, step.key, Qt::KeyboardModifiers(step.modifiers));
        BringForward(step, spot);
        return;
    }
    if (step.kind == Kind::Key) {
        if (first) {
            // A step without a window goes to the active one at the first delivery. Its kind is
            // kept, so a later delivery types to that kind even when another window has become
            // active.
            spot.window = step.window.isEmpty() ? KindOfTop(QApplication::activeWindow()) : step.window;
            spot.sent = step.window.isEmpty() ? QApplication::activeWindow() != nullptr : OpenWindowOf(step.window) != nullptr;
        }
        QWidget* window = spot.sent ? TypedTo(spot.window) : nullptr;
        if (window)
            real::Key(window, step.key, Qt::KeyboardModifiers(step.modifiers), TextOf(step.key, step.modifiers));
        return;
    }
    if (step.kind == Kind::Activate) {
        if (first) {
            Window* window = OpenWindowOf(step.window);
            spot.sent = window != nullptr;
            spot.window = step.window;
            spot.broughtForward = window && real::InFrontForTheWindowManager() != window->host();
        }
        BringForward(step, spot);
        return;
    }
    if (step.kind == Kind::Close) {
        Window* window = OpenWindowOf(step.window);
        if (first) {
            spot.sent = window != nullptr;
            spot.window = step.window;
        }
        // The window is looked up anew at each delivery: a close request needs both a first
        // delivery that found it and a window still on screen. Keys differ, as TypedTo also
        // accepts a hidden window.
        if (spot.sent && window)
            real::CloseBox(window);
        return;
    }
    if (first) {
        // The screen position is fixed here and reused later, so a control that has moved since is
        // not followed. A null point marks the step as not sent.
        spot.global = Aim(step, &spot.end);
        spot.sent = !spot.global.isNull();
        QWidget* top = spot.sent ? WindowAt(step, spot.global) : nullptr;
        spot.window = KindOfTop(top);
        spot.local = top ? top->mapFromGlobal(spot.global) : QPoint();
        spot.frame = top ? top->frameGeometry() : QRect();
        spot.menuDown = QApplication::activePopupWidget() != nullptr;
        // With a menu down, the press is not counted as bringing its window forward.
        spot.broughtForward = top && !spot.menuDown && step.IsPress() && real::InFrontForTheWindowManager() != top;
    }
    // A window system gives a click to the window on top where it was given: one the script's own
    // input has closed since takes nothing.
    QWidget* aimedAt = spot.sent ? TypedTo(spot.window) : nullptr;
    // The recorded window must still be visible, but the receiver is whichever window WindowAt
    // finds at the point now.
    QWidget* top = aimedAt && aimedAt->isVisible() ? WindowAt(step, spot.global) : nullptr;
    if (!top) {
        // A press that reaches nothing still uses up its pause, so the next click keeps its
        // distance in time.
        if (spot.sent && step.IsPress())
            real::TimeGoesBy(step.afterMs);
        return;
    }
    // Mapped again from the screen point, because the window may have moved since the spot was
    // recorded.
    const QPoint at = top->mapFromGlobal(spot.global);
    switch (step.kind) {
    case Kind::RightClick: real::RightClick(top, step.afterMs, at); break;
    case Kind::Drag: real::Drag(top, at, top->mapFromGlobal(spot.end), step.afterMs); break;
    case Kind::Press: real::Press(top, step.afterMs, at); break;
    case Kind::Move: real::DragOn(top, at, top->mapFromGlobal(spot.end), false); break;
    // Start and end are the same point: the Move step has already crossed the text, and only the
    // button remains to be let up.
    case Kind::Release: real::DragOn(top, top->mapFromGlobal(spot.end), top->mapFromGlobal(spot.end), true); break;
    case Kind::Wheel: real::Wheel(top, -1, at); break;
    default: real::Click(top, step.afterMs, at); break;
    }
}

void GiveAfterItsPause(const Step& step, Spot& spot, bool first)
{
    // The pause precedes Give, so a first delivery records the windows as they stand after it.
    real::Pause(step.afterMs);
    Give(step, spot, first);
}

QString PathOf(const QObject* object)
{
    if (!object)
        return QStringLiteral("none");
    if (auto* action = qobject_cast<const QAction*>(object)) {
        // A menu action is named by the MenuItem that owns it, then by its object name, and by its
        // visible text only when both are missing.
        auto* item = qobject_cast<MenuItem*>(action->parent());
        return QStringLiteral("action:") + (item ? item->Name() : action->objectName().isEmpty() ? action->text() : action->objectName());
    }
    auto* widget = qobject_cast<const QWidget*>(object);
    if (!widget)
        return QString::fromLatin1(object->metaObject()->className());
    QString name;
    // Climbs to the nearest named ancestor within the same window, skipping Qt's internal "qt_"
    // names, so input on the viewport of a text box is reported as the text box. If nothing is
    // named, the path ends with the slash.
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(QStringLiteral("qt_"))) {
            name = w->objectName();
            break;
        }
        if (w->isWindow())
            break;
    }
    return KindOfTop(widget->window()) + QLatin1Char('/') + name;
}

// "frmMain/cmdNext" gives "cmdNext". Without a separator the search returns -1, the added 1 makes
// it 0, and the whole path comes back.
QString ControlOf(const QString& path)
{
    return path.mid(path.lastIndexOf(QRegularExpression(QStringLiteral("[/:]"))) + 1);
}

namespace {

bool IsField(const Vocabulary& vocabulary, const Step& step)
{
    return std::any_of(vocabulary.fields.begin(), vocabulary.fields.end(),
                       [&step](const Step& field) { return field.window == step.window && field.control == step.control; });
}

}  // namespace

Step On(const char* window, const char* control)
{
    Step step;
    step.window = QString::fromLatin1(window);
    step.control = QString::fromLatin1(control);
    return step;
}

// The window stays empty, which Give reads as the window active at that moment.
Step KeyStep(int key, int modifiers)
{
    Step step;
    step.kind = Kind::Key;
    step.key = key;
    step.modifiers = modifiers;
    return step;
}

// Equal vocabulary, length and generator state give the same steps, so a failing script can be
// repeated from its seed. Adding, removing or reordering a pick changes all that is drawn after
// it.
std::vector<Step> RandomSteps(const Vocabulary& vocabulary, std::mt19937& random, int length)
{
    // The lower bound of 1 keeps the remainder from dividing by zero for an empty list.
    const auto pick = [&random](auto n) { return int(random() % std::max<std::size_t>(1, std::size_t(n))); };
    std::vector<Step> steps;
    while (int(steps.size()) < length) {
        // With all lists filled, a roll is a click 36 times in 100, a drag 10, the wheel 4, a menu
        // 10, Alt and a letter 6, a close 3, typed letters 5 and another key 26. An empty list
        // passes its share down the chain: without clicks, a roll of 20 becomes a drag.
        const int roll = pick(100);
        if (roll < 36 && !vocabulary.clicks.empty()) {
            Step step = vocabulary.clicks[pick(vocabulary.clicks.size())];
            // A quick series: a second press on the same control (a double-click) or another.
            if (!steps.empty() && steps.back().kind == Kind::Click && pick(3) == 0) {
                // Half of these series repeat the previous step exactly; the others press the
                // control just drawn, after the same short gap.
                if (pick(2) == 0)
                    step = steps.back();
                step.afterMs = pick(2) == 0 ? 120 : 300;
            } else if (pick(8) == 0 && !IsField(vocabulary, step)) {
                // Not a text field: its spelling menu runs a loop of its own until it is answered.
                step.kind = Kind::RightClick;
            }
            steps.push_back(step);
        } else if (roll < 46 && !vocabulary.fields.empty()) {
            // Across text in a field, then often a word typed over it.
            Step step = vocabulary.fields[pick(vocabulary.fields.size())];
            step.kind = Kind::Drag;
            steps.push_back(step);
            if (pick(2) == 0) {
                for (const int letter : {Qt::Key_X, Qt::Key_Y, Qt::Key_Z})
                    steps.push_back(KeyStep(letter));
            }
        } else if (roll < 50 && !vocabulary.fields.empty()) {
            Step step = vocabulary.fields[pick(vocabulary.fields.size())];
            step.kind = Kind::Wheel;
            steps.push_back(step);
        } else if (roll < 60 && !vocabulary.menus.empty()) {
            std::vector<Step> titles;
            for (const Step& s : vocabulary.menus) {
                if (s.control.startsWith(QStringLiteral("menu:")))
                    titles.push_back(s);
            }
            const Step& title = titles[pick(titles.size())];
            steps.push_back(title);
            std::vector<Step> items;
            // The closing slash keeps "item:mnuOptions/" from also matching the items of a menu
            // whose longer name starts with mnuOptions.
            const QString prefix = QStringLiteral("item:") + title.control.mid(5) + QLatin1Char('/');
            for (const Step& item : vocabulary.menus) {
                if (item.control.startsWith(prefix))
                    items.push_back(item);
            }
            // When the menu has items, three times in four one is chosen. The remaining quarter is
            // split between clicking elsewhere and leaving the menu open, so later steps also meet
            // an open menu.
            if (!items.empty() && pick(4) != 0) {
                steps.push_back(items[pick(items.size())]);
            } else if (!vocabulary.clicks.empty() && pick(2) == 0) {
                // A click elsewhere closes the menu; a second one right after it is the control's.
                Step elsewhere = vocabulary.clicks[pick(vocabulary.clicks.size())];
                steps.push_back(elsewhere);
                elsewhere.afterMs = 120;
                steps.push_back(elsewhere);
            }
        } else if (roll < 66 && !vocabulary.menuLetters.empty()) {
            // Alt+letter drops a menu down; arrows walk it; Return chooses, Escape leaves.
            steps.push_back(KeyStep(vocabulary.menuLetters[pick(vocabulary.menuLetters.size())], Qt::AltModifier));
            // Zero to two Down keys, so Return may also come with no arrow pressed.
            for (int down = pick(3); down > 0; --down)
                steps.push_back(KeyStep(Qt::Key_Down));
            steps.push_back(KeyStep(pick(3) == 0 ? Qt::Key_Escape : Qt::Key_Return));
        } else if (roll < 69 && !vocabulary.closable.empty()) {
            Step step;
            step.kind = Kind::Close;
            step.window = vocabulary.closable[pick(vocabulary.closable.size())];
            steps.push_back(step);
        } else if (roll < 74) {
            // This branch needs no vocabulary, so the loop can reach its length even when each
            // list is empty.
            for (const int letter : {Qt::Key_A, Qt::Key_B, Qt::Key_C})
                steps.push_back(KeyStep(letter));
        } else if (!vocabulary.keys.empty()) {
            const auto& [key, modifiers] = vocabulary.keys[pick(vocabulary.keys.size())];
            Step step = KeyStep(key, modifiers);
            // Now and then typed to a window of the scenario whether or not it is the active one,
            // as a window system gives a key to the window it was typed to.
            if (!vocabulary.clicks.empty() && pick(5) == 0)
                step.window = vocabulary.clicks[pick(vocabulary.clicks.size())].window;
            steps.push_back(step);
        }
    }
    // A branch may add several steps and overshoot: with 9 of 10 steps present, three letters make
    // 12 and the last two are cut. A script can thus end in the middle of a series.
    steps.resize(length);
    return steps;
}

}  // namespace script
