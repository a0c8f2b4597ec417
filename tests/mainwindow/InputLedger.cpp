/*
 * Keeps a log of the input that reaches the program or is dropped by it during a scripted run,
 * then works out what became of each step. An application-wide event filter records deliveries and
 * a callback records drops, both as entries of the same shape in one ordered list. The caller
 * brackets each step with Giving and Given, which note how things stood as it was given.
 * Afterwards Fates matches entries to steps, sums up each step's outcome and tests the reason
 * stated for each dropped press against those notes. The filter only watches: it never consumes an
 * event.
 */
#include "InputLedger.h"

#include "ActsOnItem.h"

#include "mainwindow/frmMain.h"

#include <QAction>
#include <QApplication>
#include <QInputEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QStyleHints>
#include <QTest>

#include <algorithm>

namespace script {

namespace {

// A menu request counts as mouse input, so it is matched to a right-click step along with the
// press and release.
bool IsMouse(int type)
{
    return type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease || type == QEvent::MouseButtonDblClick
        || type == QEvent::ContextMenu;
}

// Qt sends the second press of a double-click as MouseButtonDblClick in place of a press, and a
// key taken by a shortcut as Shortcut in place of a key press, so both count as presses here.
bool IsPressing(int type)
{
    return type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick || type == QEvent::KeyPress
        || type == QEvent::Shortcut;
}

// A modifier pressed by itself is left out of the log: Ctrl+K is logged for K alone, and no step
// has to be found for the Ctrl key.
bool IsModifierKey(int key)
{
    return key == Qt::Key_Control || key == Qt::Key_Shift || key == Qt::Key_Alt || key == Qt::Key_Meta;
}

// A window the user sees come or go: popups and tips come and go with the pointer.
bool IsWindowComingOrGoing(QObject* watched, const QEvent* event)
{
    // Spontaneous events come from the window system, not from the program showing or hiding
    // something. The widget test also guards the cast below.
    if ((event->type() != QEvent::Show && event->type() != QEvent::Hide) || event->spontaneous() || !watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    const Qt::WindowType type = widget->windowType();
    return widget->isWindow() && type != Qt::Popup && type != Qt::ToolTip && !widget->testAttribute(Qt::WA_DontShowOnScreen);
}

// The control a key presses: Return and Enter press the default button unless the focus is a
// button; Tab and Escape (no window here has a cancel button) press none.
QString ActingFor(QObject* target, int key)
{
    // An empty path means the key presses nothing, so ActsOnTheQuestion is false for it.
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Escape)
        return {};
    auto* widget = qobject_cast<QWidget*>(target);
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && widget && !qobject_cast<QPushButton*>(widget)) {
        // Without a visible default button the key is credited to the focus itself, as any other
        // key is.
        for (QPushButton* button : widget->window()->findChildren<QPushButton*>()) {
            if (button->isDefault() && button->isVisible())
                return PathOf(button);
        }
    }
    return PathOf(target);
}

bool ActsOnTheQuestion(const QString& acting)
{
    // Only controls of the main window and menu actions can qualify; a control of the same name in
    // another window is turned away by its prefix.
    return (acting.startsWith(QStringLiteral("frmMain/")) || acting.startsWith(QStringLiteral("action:")))
        && ActsOnShownQuestion(ControlOf(acting));
}

}  // namespace

Ledger::Ledger(const std::vector<Step>& steps, std::vector<Spot>& spots, QString aimedItem)
    : steps_(steps)
    , spots_(spots)
    , aimedItem_(std::move(aimedItem))
    , given_(steps.size())
{
    // Installed on the application, the filter sees events for objects in every window, including
    // those opened later.
    qApp->installEventFilter(this);
    commands::WatchDrops([this](const commands::Dropped& drop) { dropped(drop); });
}

Ledger::~Ledger()
{
    // The callback holds this, so it must be taken away before the ledger is gone.
    commands::WatchDrops(nullptr);
    qApp->removeEventFilter(this);
}

QString Ledger::MainItem()
{
    return frmMain::exists() ? frmMain::instance()->SceneKey() : QStringLiteral("no main window");
}

void Ledger::Giving(int step)
{
    // Call this just before the step's input is sent. Logging starts with the first step, so the
    // input that started the command stays out of the log. The count of window events is noted
    // here to be compared with the count at a drop.
    logging_ = true;
    current_ = step;
    Given_& given = given_[step];
    given.windowEvents = windowEvents_;
    given.focus = FocusPath();
    // A key goes to the focus of the window it is typed to: the window itself when nothing in it has
    // the focus (a held window's controls are disabled).
    const QWidget* active = QApplication::activeWindow();
    const QWidget* focus = active && active->focusWidget() ? active->focusWidget() : active;
    given.takes = !focus || focus->isEnabled();
}

void Ledger::Given()
{
    const Spot& spot = spots_[current_];
    // For a mouse step that was really sent, what lies under its spot replaces the focus as the
    // thing that had to take input. Keys and unsent steps keep what Giving noted.
    if (steps_[current_].IsMouse() && spot.sent) {
        const QWidget* under = WidgetTaking(steps_[current_], spot.global);
        given_[current_].under = PathOf(under);
        given_[current_].takes = !under || under->isEnabled();
    }
}

Ledger::Entry Ledger::entryNow(int type, int key, QObject* target) const
{
    Entry entry;
    entry.type = type;
    entry.key = key;
    entry.path = PathOf(target);
    // Mouse input and shortcuts seen by the filter have no key code, so they act on their own
    // target; only keys may be redirected to the default button.
    entry.acting = key ? ActingFor(target, key) : entry.path;
    if (auto* widget = qobject_cast<QWidget*>(target))
        entry.takes = widget->isVisible() && widget->isEnabled();
    else if (auto* action = qobject_cast<QAction*>(target))
        entry.takes = action->isEnabled() && action->isVisible();
    else
        entry.takes = target != nullptr;
    entry.mainItem = MainItem();
    entry.windowEvents = windowEvents_;
    entry.focus = FocusPath();
    return entry;
}

void Ledger::dropped(const commands::Dropped& drop)
{
    if (!logging_ || IsModifierKey(drop.key))
        return;
    Entry entry = entryNow(drop.eventType, drop.key, drop.target);
    entry.dropped = true;
    entry.reason = drop.reason;
    // The step this drop belongs to is not known until owners() runs, and the windows will have
    // changed by then. So the control under each step's spot is noted now, with one element per
    // step, empty where there is no spot, to keep the indexes equal.
    for (std::size_t i = 0; i < spots_.size(); ++i) {
        const Spot& spot = spots_[i];
        entry.under.push_back(spot.sent && !spot.global.isNull() ? PathOf(WidgetTaking(steps_[i], spot.global)) : QString());
    }
    entries_.push_back(std::move(entry));
    lastEvent_ = nullptr;
}

bool Ledger::eventFilter(QObject* watched, QEvent* event)
{
    // Counted before the logging test, so the count also covers windows that come and go before
    // the first step.
    if (IsWindowComingOrGoing(watched, event))
        ++windowEvents_;
    const int type = event->type();
    // Qt gives input to the QWindow before the widget; asking for widgets keeps that first
    // delivery from being logged as well. Shortcuts go to actions too, so they are exempt.
    const bool mouse = IsMouse(type) && watched->isWidgetType();
    const bool key = (type == QEvent::KeyPress || type == QEvent::KeyRelease) && watched->isWidgetType();
    if (!logging_ || !(mouse || key || type == QEvent::Shortcut))
        return false;
    const int keyCode = key ? static_cast<QKeyEvent*>(event)->key() : 0;
    const int stamp = mouse ? int(static_cast<QInputEvent*>(event)->timestamp()) : 0;
    if (IsModifierKey(keyCode))
        return false;
    // The same input passed on to the control's parents, or given again to its parent widget.
    if (!entries_.empty() && !entries_.back().dropped && entries_.back().type == type
        && (event == lastEvent_ || (mouse && stamp != 0 && entries_.back().stamp == stamp)))
        return false;
    Entry entry = entryNow(type, keyCode, watched);
    entry.stamp = stamp;
    entries_.push_back(std::move(entry));
    lastEvent_ = event;
    return false;
}

// Which step each entry belongs to. A click's events carry its press's stamp (its release comes a
// moment after); events dropped carry none and follow the step before them in order, as keys do.
std::vector<int> Ledger::owners() const
{
    const int n = int(steps_.size());
    // Finds the first sent step after the given one that fits, or -1. Starting from -1 searches
    // from the first step.
    const auto next = [&](int from, auto fits) {
        for (int i = from + 1; i < n; ++i) {
            if (spots_[i].sent && fits(steps_[i]))
                return i;
        }
        return -1;
    };
    const auto anyMouse = [](const Step& s) { return s.IsMouse(); };
    std::vector<int> owner(entries_.size(), -1);
    // Mouse and key entries advance separate positions, so a key handled between a press and its
    // release does not disturb the matching of the click.
    int mouse = -1;
    bool mousePressed = false;
    bool mouseReleased = true;
    int keyStep = -1;
    bool keyReleased = true;
    for (std::size_t j = 0; j < entries_.size(); ++j) {
        const Entry& e = entries_[j];
        int u = -1;
        if (IsMouse(e.type)) {
            if (!e.dropped && e.stamp != 0) {
                // The last step whose press is not later than the event wins, so there is no
                // break. With presses at 1000 and 1400, a release stamped 1010 goes to the first
                // and one stamped 1450 to the second.
                for (int i = 0; i < n; ++i) {
                    if (steps_[i].IsMouse() && spots_[i].sent && spots_[i].pressStamp != 0 && spots_[i].pressStamp <= e.stamp)
                        u = i;
                }
            } else if (e.type == QEvent::MouseButtonPress) {
                u = next(mouse, anyMouse);
            } else if (e.type == QEvent::ContextMenu) {
                u = mouse >= 0 && steps_[mouse].kind == Kind::RightClick
                    ? mouse : next(mouse, [](const Step& s) { return s.kind == Kind::RightClick; });
            } else {
                // A release closes the step still open. A double-click event after that step's
                // release belongs to the next mouse step, since it is that step's press.
                const bool same = mouse >= 0 && !mouseReleased && (e.type == QEvent::MouseButtonRelease || mousePressed);
                u = same ? mouse : next(mouse, anyMouse);
            }
            // A newly matched step starts unpressed and unreleased; the entry that opened it then
            // sets its own flag below.
            if (u >= 0 && u != mouse) {
                mouse = u;
                mousePressed = false;
                mouseReleased = false;
            }
            mousePressed = mousePressed || IsPressing(e.type);
            mouseReleased = mouseReleased || e.type == QEvent::MouseButtonRelease;
        } else if (e.type == QEvent::Shortcut) {
            // A shortcut entry is matched by order and the Ctrl modifier, not by its key. The step
            // is left open so that the key's release, which does carry the code, still finds it.
            u = next(keyStep, [](const Step& s) { return s.kind == Kind::Key && (s.modifiers & Qt::ControlModifier); });
            keyStep = u >= 0 ? u : keyStep;
            keyReleased = false;
        } else {
            const int code = e.key;
            // For X typed at steps 1 and 4, press, release, press gives 1, 1, 4. An entry with no
            // match leaves keyStep alone, so the entries after it can still be matched.
            const bool same = keyStep >= 0 && !keyReleased && steps_[keyStep].key == code && e.type == QEvent::KeyRelease;
            u = same ? keyStep : next(keyStep, [code](const Step& s) { return s.kind == Kind::Key && s.key == code; });
            keyStep = u >= 0 ? u : keyStep;
            keyReleased = e.type == QEvent::KeyRelease;
        }
        owner[j] = u;
    }
    return owner;
}

QString Ledger::checkReason(const Entry& entry, int step, const std::vector<int>& owner, const std::vector<Fate>& fates) const
{
    using R = commands::DropReason;
    // Returns an empty string when the stated reason is borne out, or else what contradicts it.
    // The entry must be a dropped one, since only those have the list of controls under the spots.
    const Given_& given = given_[step];
    switch (entry.reason) {
    case R::ReleaseWithoutItsPress:
        // The first press found for the step settles it: the reason fails only if that press was
        // delivered to the same control. With no press logged, the reason stands.
        for (std::size_t j = 0; j < entries_.size(); ++j) {
            if (owner[j] == step && IsPressing(entries_[j].type))
                return entries_[j].dropped || entries_[j].path != entry.path ? QString() : QStringLiteral("its press reached it");
        }
        return {};
    case R::ControlCannotTake:
        // A control held disabled while the command worked was not there to take it either.
        return entry.takes && given.takes ? QStringLiteral("its control takes input") : QString();
    case R::WindowShownOrClosed:
        // With 3 window events noted at Giving, a count of 4 at the drop bears the reason out and
        // 3 does not.
        return entry.windowEvents > given.windowEvents ? QString() : QStringLiteral("no window came or went");
    case R::CommandMovedFocus:
        // Compares with the focus at the first logged entry, not at this drop: input handled in
        // between may have moved the focus itself.
        if (!entries_.empty() && steps_[step].kind == Kind::Key && entries_.front().focus != given.focus)
            return {};
        return QStringLiteral("the focus it was typed to stayed");
    case R::CommandMovedControl:
        if (steps_[step].IsMouse() && entry.under[step] != given.under)
            return {};
        return QStringLiteral("the same control lies under it");
    case R::ItemMoved:
        if (!ActsOnTheQuestion(entry.acting))
            return QStringLiteral("acts on no item");
        return entry.mainItem != aimedItem_ ? QString() : QStringLiteral("the question did not move");
    case R::SeriesElsewhere: {
        const int interval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
        // Walks back over neighbouring mouse steps given within the double-click interval. With an
        // interval of 400 and delays of 1000, 100 and 150 ms, the third step leads back to the
        // first; a key step in between ends the series.
        int first = step;
        while (first > 0 && steps_[first].IsMouse() && steps_[first].afterMs <= interval && steps_[first - 1].IsMouse())
            --first;
        if (first == step)
            return QStringLiteral("not a later press of a series");
        // Reads another step's fate, so the fates must be complete before any reason is checked.
        return fates[first].dropped || fates[first].receiver != entry.path ? QString()
                                                                           : QStringLiteral("the series' first press reached it too");
    }
    }
    return {};
}

namespace {

// A right-click's menu request follows its press: the press decides.
bool DecidesTheStep(int type)
{
    return IsPressing(type);
}

}  // namespace

std::vector<Fate> Ledger::Fates() const
{
    // Works in two passes: the first settles each step's fate, the second checks the reasons, some
    // of which depend on the fate of an earlier step.
    const std::vector<int> owner = owners();
    std::vector<Fate> fates(steps_.size());
    for (std::size_t i = 0; i < steps_.size(); ++i)
        fates[i].given = spots_[i].sent;
    for (std::size_t j = 0; j < entries_.size(); ++j) {
        if (owner[j] < 0)
            continue;
        Fate& fate = fates[owner[j]];
        const Entry& e = entries_[j];
        // A step's fate is its press's: a release or menu request dropped after its press acted
        // (its window closed meanwhile) drops nothing of the step.
        if (e.dropped && !fate.dropped && DecidesTheStep(e.type)) {
            // The first dropped press sets the reason and the first delivered one the receiver.
            // The two are independent, so a step can end up with both.
            fate.dropped = true;
            fate.reason = e.reason;
            fate.dropTarget = e.path;
        } else if (!e.dropped && IsPressing(e.type) && fate.receiver.isEmpty()) {
            fate.receiver = e.path;
            fate.acting = e.acting;
            // With no aimed item given, this stays false whatever the question does.
            fate.deliveredOnMovedItem = !aimedItem_.isEmpty() && ActsOnTheQuestion(e.acting) && e.mainItem != aimedItem_;
        }
    }
    for (std::size_t j = 0; j < entries_.size(); ++j) {
        // Keeps the first contradiction found for a step; later ones do not overwrite it.
        if (owner[j] >= 0 && entries_[j].dropped && DecidesTheStep(entries_[j].type) && fates[owner[j]].falseReason.isEmpty()) {
            const QString wrong = checkReason(entries_[j], owner[j], owner, fates);
            if (!wrong.isEmpty())
                fates[owner[j]].falseReason = wrong;
        }
    }
    return fates;
}

int Ledger::Drops() const
{
    // Counts entries, not steps: dropped releases, menu requests and entries matched to no step
    // are included, so this can exceed the number of fates marked dropped.
    return int(std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.dropped; }));
}

}  // namespace script
