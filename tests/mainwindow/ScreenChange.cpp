/*
 * Measures what changed on screen between two moments. Take() records the windows then visible
 * with their focus, item and controls, Between() compares two such records, and Describe() puts
 * the result into words. Widgets are told apart by address, and Between() compares those addresses
 * without following them, so the earlier record may name widgets that have since been destroyed.
 */
#include "ScreenChange.h"

#include "InputScript.h"

#include "framework/Window.h"

#include <QApplication>
#include <QWidget>

namespace screen {

Shot Take()
{
    Shot shot;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        const Qt::WindowType type = top->windowType();
        if (!top->isVisible() || type == Qt::Popup || type == Qt::ToolTip || top->testAttribute(Qt::WA_DontShowOnScreen))
            continue;
        WindowShot& window = shot[script::KindOfTop(top)];
        window.top = top;
        window.frame = top->frameGeometry();
        window.focus = script::PathOf(top->focusWidget());
        // A top-level widget that is not a Window keeps an empty scene key.
        if (Window* w = Window::FromWidget(top))
            window.sceneKey = w->SceneKey();
        // A focus ring takes no press: the pointer meets the control below it.
        for (QWidget* child : top->findChildren<QWidget*>()) {
            // Hidden controls are recorded too, so that one shown later can be told from one newly
            // made. Positions are relative to the window, so moving the whole window changes no
            // control.
            if (!child->testAttribute(Qt::WA_TransparentForMouseEvents))
                window.controls.push_back({child, QRect(child->mapTo(top, QPoint()), child->size()), child->isVisible(), child->isEnabled()});
        }
    }
    return shot;
}

Change Between(const Shot& before, const Shot& after)
{
    Change change;
    for (const auto& [kind, then] : before) {
        const auto now = after.find(kind);
        // Another widget of the same kind is a new window: it is counted as closed here and as
        // shown in the second loop, and its controls are not compared.
        if (now == after.end() || now->second.top != then.top) {
            change.closed.insert(kind);
            continue;
        }
        const WindowShot& is = now->second;
        if (is.focus != then.focus) {
            change.focusMoved.insert(kind);
            change.focusMovedTo.insert(kind, is.focus);
        }
        if (is.sceneKey != then.sceneKey)
            change.itemMoved.insert(kind);
        // Holds the controls not yet met in the later record. It points into `before`, which
        // outlives it.
        QHash<const QWidget*, const ControlShot*> was;
        for (const ControlShot& control : then.controls)
            was.insert(control.widget, &control);
        // This makes an entry even if nothing changed, so an empty region means an untouched
        // window.
        QRegion& touched = change.touched[kind];
        for (const ControlShot& control : is.controls) {
            const ControlShot* old = was.take(control.widget);
            if (old && old->rect == control.rect && old->visible == control.visible && old->enabled == control.enabled)
                continue;
            // A moved control touches both places: going from y 10 to y 40 adds the old rectangle
            // and the new one. A control hidden both times adds nothing.
            if (old && old->visible)
                touched += old->rect;
            if (control.visible)
                touched += control.rect;
        }
        // What take() has left behind was removed from the window. Iterating a QHash yields its
        // values.
        for (const ControlShot* gone : was) {
            if (gone->visible)
                touched += gone->rect;
        }
    }
    for (const auto& [kind, now] : after) {
        const auto then = before.find(kind);
        if (then == before.end() || then->second.top != now.top) {
            change.shown.insert(kind);
            change.shownFrames.insert(kind, now.frame);
        }
    }
    return change;
}

QString Change::Describe() const
{
    QStringList parts;
    // A QSet has no fixed order, so the names are sorted to give the same text each time.
    const auto names = [](const QSet<QString>& set) {
        QStringList list(set.begin(), set.end());
        list.sort();
        return list.join(QLatin1Char(','));
    };
    if (!shown.isEmpty())
        parts << QStringLiteral("shown ") + names(shown);
    if (!closed.isEmpty())
        parts << QStringLiteral("closed ") + names(closed);
    for (auto it = touched.begin(); it != touched.end(); ++it) {
        // The count is of the rectangles that make up the region, not of controls, since
        // overlapping controls merge.
        if (!it->isEmpty())
            parts << QStringLiteral("%1 controls changed in %2 spots").arg(it.key()).arg(it->rectCount());
    }
    if (!focusMoved.isEmpty())
        parts << QStringLiteral("focus moved in ") + names(focusMoved);
    if (!itemMoved.isEmpty())
        parts << QStringLiteral("item moved in ") + names(itemMoved);
    // Between() leaves this flag false, so it appears here only if it was set elsewhere.
    if (boxShown)
        parts << QStringLiteral("a box shown on the way");
    return parts.isEmpty() ? QStringLiteral("nothing") : parts.join(QStringLiteral("; "));
}

}  // namespace screen
