#include "framework/CommandChanges.h"

#include "framework/Window.h"

#include <QApplication>
#include <QWidget>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace changes {

namespace {

// The program's windows a user can see and aim at: not popup menus and tips, which come and go
// with the pointer, nor a widget drawn off screen to be printed.
QList<QWidget*> windowsOnScreen()
{
    QList<QWidget*> shown;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        const Qt::WindowType type = top->windowType();
        if (top->isVisible() && type != Qt::Popup && type != Qt::ToolTip && !top->testAttribute(Qt::WA_DontShowOnScreen))
            shown.append(top);
    }
    return shown;
}

// What only draws over the controls (a focus ring) takes no click: it is no control to aim at.
bool takesClicks(const QWidget* widget)
{
    return !widget->testAttribute(Qt::WA_TransparentForMouseEvents);
}

ControlState stateOf(QWidget* widget, const QWidget* window)
{
    return {widget, window, QRect(widget->mapTo(window, QPoint()), widget->size()), widget->isVisible(), widget->isEnabled()};
}

bool sameState(const ControlState& a, const ControlState& b)
{
    return a.window == b.window && a.rect == b.rect && a.visible == b.visible && a.enabled == b.enabled;
}

std::vector<ControlState> controlsOf(QWidget* top)
{
    std::vector<ControlState> controls;
    for (QWidget* child : top->findChildren<QWidget*>()) {
        if (takesClicks(child))
            controls.push_back(stateOf(child, top));
    }
    return controls;
}

using UsersPlaces = QHash<const QWidget*, std::vector<PlacedByTheUser>>;

// The places the user's hand changed of every snapshot not yet done with.
std::vector<std::weak_ptr<UsersPlaces>>& openSnapshots()
{
    static std::vector<std::weak_ptr<UsersPlaces>> open;
    open.erase(std::remove_if(open.begin(), open.end(), [](const std::weak_ptr<UsersPlaces>& p) { return p.expired(); }), open.end());
    return open;
}

// Where `rect` lies once the user's hand took its control from `from` to `to`: as far from the
// control and as large beside it.
QRect carriedAlong(const QRect& rect, const QRect& from, const QRect& to)
{
    const auto scaled = [](int length, int fromLength, int toLength) { return fromLength > 0 ? length * toLength / fromLength : length; };
    const QPoint offset = rect.topLeft() - from.topLeft();
    return {to.topLeft() + QPoint(scaled(offset.x(), from.width(), to.width()), scaled(offset.y(), from.height(), to.height())),
            QSize(scaled(rect.width(), from.width(), to.width()), scaled(rect.height(), from.height(), to.height()))};
}

// Each control of the snapshot as the command found it, in its window as the user's hand left it:
// where it stood at the start, or where the user's hand moved it since. A control the command had
// changed before the user's hand moved it keeps that change, carried along with the control.
QHash<const QWidget*, ControlState> asTheCommandFoundThem(const Snapshot& before)
{
    QHash<const QWidget*, ControlState> found;
    for (const ControlState& then : before.controls) {
        if (then.widget)
            found.insert(then.widget.data(), then);
    }
    if (!before.placedByTheUser)
        return found;
    for (auto placed = before.placedByTheUser->cbegin(); placed != before.placedByTheUser->cend(); ++placed) {
        const auto control = found.find(placed.key());
        if (control == found.end())
            continue;
        for (const PlacedByTheUser& move : *placed) {
            if (sameState(*control, move.from))
                *control = move.to;
            else if (control->window == move.from.window)
                control->rect = carriedAlong(control->rect, move.from.rect, move.to.rect);
        }
    }
    return found;
}

QSet<const QWidget*>& askedByTheProgram()
{
    static QSet<const QWidget*> asked;
    return asked;
}

// Qt gives the focus to what a press reaches (or the control around it) as the press comes: that
// is the user's doing, not the command's the press started.
bool takenByThePress(const Snapshot& before, const QWidget* focus)
{
    const QWidget* pressed = before.pressed;
    return pressed && focus && (focus == pressed || focus->isAncestorOf(pressed) || pressed->isAncestorOf(focus));
}

}  // namespace

Snapshot Take(QWidget* pressed)
{
    Snapshot shot;
    shot.pressed = pressed;
    for (QWidget* top : windowsOnScreen()) {
        shot.windows.append(top);
        shot.focus.insert(top, top->focusWidget());
        const std::vector<ControlState> controls = controlsOf(top);
        shot.controls.insert(shot.controls.end(), controls.begin(), controls.end());
    }
    shot.items = scene::Current();
    shot.placedByTheUser = std::make_shared<UsersPlaces>();
    openSnapshots().push_back(shot.placedByTheUser);
    return shot;
}

void SizeAskedByTheProgram(const QWidget* window)
{
    askedByTheProgram().insert(window);
}

bool AskedByTheProgram(const QWidget* window)
{
    return askedByTheProgram().contains(window);
}

void ForgetTheProgramsAsks()
{
    askedByTheProgram().clear();
}

ResizedByTheUser::ResizedByTheUser(QWidget* window)
    : window_(window)
{
    if (window && !openSnapshots().empty())
        before_ = controlsOf(window);
}

ResizedByTheUser::~ResizedByTheUser()
{
    if (!window_ || before_.empty())
        return;
    std::vector<std::pair<const QWidget*, PlacedByTheUser>> moved;
    for (const ControlState& was : before_) {
        if (!was.widget || was.widget->window() != window_)
            continue;
        const ControlState is = stateOf(was.widget, window_);
        if (!sameState(was, is))
            moved.push_back({was.widget.data(), {was, is}});
    }
    for (const std::weak_ptr<UsersPlaces>& open : openSnapshots()) {
        const std::shared_ptr<UsersPlaces> places = open.lock();
        for (const auto& [widget, placed] : moved)
            (*places)[widget].push_back(placed);
    }
}

std::shared_ptr<Record> Record::Since(const Snapshot& before)
{
    auto record = std::make_shared<Record>();
    const QList<QWidget*> now = windowsOnScreen();
    for (const QPointer<QWidget>& was : before.windows) {
        if (!was || !now.contains(was.data())) {
            record->shownOrClosed_.insert(was.data());
            record->closed_.insert(was.data());
        }
    }
    QSet<const QWidget*> known;
    const QHash<const QWidget*, ControlState> found = asTheCommandFoundThem(before);
    for (const ControlState& atStart : before.controls) {
        const ControlState& then = atStart.widget ? *found.find(atStart.widget.data()) : atStart;
        known.insert(then.widget.data());
        const bool gone = !then.widget || !now.contains(then.widget->window());
        if (!gone && sameState(then, stateOf(then.widget, then.widget->window())))
            continue;
        if (then.visible)
            record->touched_[then.window] += then.rect;
        if (!gone && then.widget->isVisible())
            record->touched_[then.widget->window()] += stateOf(then.widget, then.widget->window()).rect;
    }
    for (QWidget* top : now) {
        if (!before.windows.contains(top)) {
            record->shownOrClosed_.insert(top);
            record->shown_.append(top);
            continue;
        }
        for (QWidget* child : top->findChildren<QWidget*>()) {
            if (!known.contains(child) && child->isVisible() && takesClicks(child))
                record->touched_[top] += stateOf(child, top).rect;
        }
        if (QWidget* focus = top->focusWidget(); focus != before.focus.value(top) && !takenByThePress(before, focus))
            record->focusMovedTo_.insert(top, focus);
    }
    const scene::Scene items = scene::Current();
    for (const scene::ShownWindow& then : before.items) {
        const auto is = std::find_if(items.begin(), items.end(), [&then](const scene::ShownWindow& s) { return s.window == then.window; });
        if (is != items.end() && is->key != then.key)
            record->itemsMoved_.insert(then.window);
    }
    return record;
}

bool Record::ShowedOrClosed(const QWidget* window) const
{
    return shownOrClosed_.contains(window);
}

bool Record::ClosedOrHid(const QWidget* window) const
{
    return closed_.contains(window);
}

bool Record::ShownOver(QPoint global) const
{
    return std::any_of(shown_.begin(), shown_.end(), [global](const QPointer<QWidget>& w) {
        return w && w->isVisible() && w->frameGeometry().contains(global);
    });
}

bool Record::Touched(const QWidget* window, QPoint inWindow) const
{
    return touched_.value(window).contains(inWindow);
}

bool Record::MovedFocusTo(const QWidget* widget) const
{
    const QWidget* window = widget ? widget->window() : nullptr;
    const auto moved = focusMovedTo_.constFind(window);
    return moved != focusMovedTo_.cend() && moved->data() == widget;
}

void Record::FocusMovedByInput(const QWidget* window)
{
    focusMovedTo_.remove(window);
}

bool Record::MovedItemOf(const Window& window) const
{
    return itemsMoved_.contains(window.Serial());
}

}  // namespace changes
