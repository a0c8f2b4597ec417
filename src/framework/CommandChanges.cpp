#include "framework/CommandChanges.h"

#include "framework/Window.h"

#include <QApplication>
#include <QMoveEvent>
#include <QResizeEvent>
#include <QWidget>

#include <algorithm>
#include <optional>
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

ControlState stateOf(const QWidget* widget)
{
    const QWidget* window = widget->window();
    return {window, widget->parentWidget(), QRect(widget->mapTo(window, QPoint()), widget->size()), widget->geometry(),
            widget->isVisible(), widget->isEnabled()};
}

bool sameState(const ControlState& a, const ControlState& b)
{
    return a.window == b.window && a.parent == b.parent && a.geometry == b.geometry && a.visible == b.visible
        && a.enabled == b.enabled;
}

// The recordings of the commands whose record is not made yet.
std::vector<std::weak_ptr<Recording>>& openRecordings()
{
    static std::vector<std::weak_ptr<Recording>> open;
    open.erase(std::remove_if(open.begin(), open.end(), [](const std::weak_ptr<Recording>& r) { return r.expired(); }), open.end());
    return open;
}

// How deep the program is in what the user's hand does (a resize the window system makes).
int& atTheUsersHand()
{
    static int depth = 0;
    return depth;
}

// The event told of a change of the control, as it stood just before it; none if it changed
// nothing. Qt tells a change as it has made it: the event carries what was.
std::optional<ControlState> stateBefore(const QWidget* widget, const QEvent* event)
{
    ControlState was = stateOf(widget);
    switch (event->type()) {
    case QEvent::Move: {
        const QPoint moved = widget->pos() - static_cast<const QMoveEvent*>(event)->oldPos();
        if (moved.isNull())
            return std::nullopt;
        was.rect.translate(-moved);
        was.geometry.translate(-moved);
        // A new geometry is told as a move, then a resize: the size may be new already.
        was.sizeKnown = false;
        return was;
    }
    case QEvent::Resize: {
        const QSize oldSize = static_cast<const QResizeEvent*>(event)->oldSize();
        if (!oldSize.isValid() || oldSize == widget->size())
            return std::nullopt;
        was.rect.setSize(oldSize);
        was.geometry.setSize(oldSize);
        return was;
    }
    case QEvent::Show:
        was.visible = false;
        return was;
    case QEvent::Hide:
        was.visible = true;
        return was;
    case QEvent::EnabledChange:
        was.enabled = !was.enabled;
        return was;
    case QEvent::ParentAboutToChange:
    case QEvent::DeferredDelete:
        return was;
    default:
        return std::nullopt;
    }
}

// Where `rect` lies once the user's hand took its control from `from` to `to`: each edge moved as
// the control's own edge moved.
QRect carriedAlong(const QRect& rect, const QRect& from, const QRect& to)
{
    return {rect.topLeft() + (to.topLeft() - from.topLeft()), rect.bottomRight() + (to.bottomRight() - from.bottomRight())};
}

QSet<const QWidget*>& askedByTheProgram()
{
    static QSet<const QWidget*> asked;
    return asked;
}

// Qt gives the focus to what a press reaches (or the control around it) as the press comes: that
// is the user's doing, not the command's the press started.
bool takenByThePress(const Recording& recording, const QWidget* focus)
{
    const QWidget* pressed = recording.pressed;
    return pressed && focus && (focus == pressed || focus->isAncestorOf(pressed) || pressed->isAncestorOf(focus));
}

}  // namespace

std::shared_ptr<Recording> Begin(QWidget* pressed)
{
    auto recording = std::make_shared<Recording>();
    recording->pressed = pressed;
    for (QWidget* top : windowsOnScreen()) {
        recording->windows.append(top);
        recording->focus.insert(top, top->focusWidget());
    }
    recording->items = scene::Current();
    openRecordings().push_back(recording);
    return recording;
}

void Notice(QObject* receiver, const QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::Move && type != QEvent::Resize && type != QEvent::Show && type != QEvent::Hide
        && type != QEvent::EnabledChange && type != QEvent::ParentAboutToChange && type != QEvent::DeferredDelete)
        return;
    if (atTheUsersHand() > 0 || !receiver->isWidgetType() || openRecordings().empty())
        return;
    auto* widget = static_cast<QWidget*>(receiver);
    if (widget->isWindow() || !takesClicks(widget))
        return;
    const std::optional<ControlState> was = stateBefore(widget, event);
    if (!was)
        return;
    for (const std::weak_ptr<Recording>& open : openRecordings()) {
        const std::shared_ptr<Recording> recording = open.lock();
        // A window the command shows is the command's as a whole.
        if (!recording->windows.contains(widget->window()))
            continue;
        const auto changed = recording->controls.find(widget);
        if (changed == recording->controls.end())
            recording->controls.insert(widget, {widget, *was});
        else if (type == QEvent::Resize && !changed->before.sizeKnown) {
            changed->before.rect.setSize(was->rect.size());
            changed->before.geometry.setSize(was->geometry.size());
            changed->before.sizeKnown = true;
        }
    }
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

// A control the command changed, as the user's resize found it.
struct ResizedByTheUser::Carried {
    std::weak_ptr<Recording> recording;
    const QWidget* control;
    ControlState found;
};

ResizedByTheUser::ResizedByTheUser(QWidget* window)
    : window_(window)
{
    ++atTheUsersHand();
    if (!window)
        return;
    for (const std::weak_ptr<Recording>& open : openRecordings()) {
        const std::shared_ptr<Recording> recording = open.lock();
        for (Recording::Changed& changed : recording->controls) {
            if (!changed.widget || changed.widget->window() != window)
                continue;
            // Its size has not changed since it was noted at a move.
            changed.before.sizeKnown = true;
            carried_.push_back({recording, changed.widget.data(), stateOf(changed.widget)});
        }
    }
}

ResizedByTheUser::~ResizedByTheUser()
{
    --atTheUsersHand();
    for (const Carried& carried : carried_) {
        const std::shared_ptr<Recording> recording = carried.recording.lock();
        if (!recording)
            continue;
        const auto changed = recording->controls.find(carried.control);
        if (changed == recording->controls.end() || !changed->widget || changed->widget->window() != window_)
            continue;
        const ControlState now = stateOf(changed->widget);
        ControlState& before = changed->before;
        if (before.window == carried.found.window)
            before.rect = carriedAlong(before.rect, carried.found.rect, now.rect);
        if (before.parent == carried.found.parent)
            before.geometry = carriedAlong(before.geometry, carried.found.geometry, now.geometry);
    }
}

std::shared_ptr<Record> Record::Of(const Recording& recording)
{
    std::vector<std::weak_ptr<Recording>>& open = openRecordings();
    open.erase(std::remove_if(open.begin(), open.end(), [&recording](const std::weak_ptr<Recording>& r) { return r.lock().get() == &recording; }),
               open.end());
    auto record = std::make_shared<Record>();
    const QList<QWidget*> now = windowsOnScreen();
    for (const QPointer<QWidget>& was : recording.windows) {
        if (!was || !now.contains(was.data())) {
            record->shownOrClosed_.insert(was.data());
            record->closed_.insert(was.data());
        }
    }
    // A change the command undid before its end counts for nothing: input given right after it
    // meets the control as it was.
    for (const Recording::Changed& changed : recording.controls) {
        const ControlState& before = changed.before;
        const std::optional<ControlState> after = changed.widget ? std::optional(stateOf(changed.widget)) : std::nullopt;
        if (after && sameState(before, *after))
            continue;
        if (before.visible)
            record->touched_[before.window] += before.rect;
        if (after && after->visible)
            record->touched_[after->window] += after->rect;
    }
    for (QWidget* top : now) {
        if (!recording.windows.contains(top)) {
            record->shownOrClosed_.insert(top);
            record->shown_.append(top);
            continue;
        }
        if (QWidget* focus = top->focusWidget(); focus != recording.focus.value(top) && !takenByThePress(recording, focus))
            record->focusMovedTo_.insert(top, focus);
    }
    const scene::Scene items = scene::Current();
    for (const scene::ShownWindow& then : recording.items) {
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
