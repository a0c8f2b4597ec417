/*
 * Clicks into a text field, types a string to its window and ends the session when a character
 * lands in another widget although nothing else was going on. ClickAndType takes a Quiet snapshot
 * before the click, asks unfit before a character whether the field must receive it, and
 * afterwards compares the widget that see recorded with the field. The event watch and the typing
 * loop share one static Watched record, so WatchTyping has to run first: without it no key is seen
 * reaching anything.
 */
#include "trial/FieldTyping.h"

#include "framework/CommandGate.h"
#include "framework/LoopDepth.h"
#include "trial/SessionOutcome.h"
#include "trial/Targets.h"
#include "trial/TrialLog.h"
#include "trial/UserGestures.h"
#include "trial/WidgetEvents.h"
#include "trial/WindowSystem.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>

namespace trial {

namespace {

// What the watch sees while a character is typed: the first widget its press reaches, and every
// window that shows or hides meanwhile.
struct Watched {
    QString typing;   // the character being typed now; empty between keys
    QPointer<QWidget> reached;
    // Kept apart from `reached`, which turns null when that widget is destroyed: seen with a null
    // `reached` is a widget since gone, not a dropped key.
    bool seen = false;
    int windowChanges = 0;
};

Watched& watched()
{
    static Watched w;
    return w;
}

void see(QWidget* widget, QEvent* event)
{
    Watched& w = watched();
    switch (event->type()) {
    case QEvent::KeyPress:
        // Only the first press with the typed text counts. A key that a widget ignores goes on to
        // its parents, and those later deliveries must not replace the widget reached first.
        if (!w.typing.isEmpty() && !w.seen && static_cast<QKeyEvent*>(event)->text() == w.typing) {
            w.seen = true;
            w.reached = widget;
        }
        break;
    case QEvent::Show:
    case QEvent::Hide:
        // Adds 1 for a window and 0 for a child widget or a tooltip, so a tooltip does not stop
        // the judging.
        w.windowChanges += widget->isWindow() && widget->windowType() != Qt::ToolTip;
        break;
    default:
        break;
    }
}

// The editor classes share no common getter for their text, so a further kind of field has to be
// added here, in EditorIn and in Editable alike.
QString textOf(const QWidget* editor)
{
    if (const auto* line = qobject_cast<const QLineEdit*>(editor))
        return line->text();
    if (const auto* area = qobject_cast<const QTextEdit*>(editor))
        return area->toPlainText();
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(editor))
        return plain->toPlainText();
    return {};
}

bool holds(const QWidget* editor, const QWidget* widget)
{
    // isAncestorOf is false for the widget itself, hence the separate comparison. A null widget,
    // as when nothing has the focus, is not held.
    return widget && (widget == editor || editor->isAncestorOf(widget));
}

bool commandWorks()
{
    return loop::Yielding() || commands::CommandWorking();
}

// Nothing but the gesture's own input can have moved anything: the state in which a character
// typed to the window must reach the field.
struct Quiet {
    int inputs = InputsLogged();
    int windowChanges = watched().windowChanges;
    QWidget* popup = QApplication::activePopupWidget();
    QWidget* modal = QApplication::activeModalWidget();

    QString brokenBy() const
    {
        if (InputsLogged() != inputs)
            return QStringLiteral("other input came meanwhile");
        // The count catches a window that came and went between two looks, when both pointers are
        // back at their old values.
        if (watched().windowChanges != windowChanges || QApplication::activePopupWidget() != popup
            || QApplication::activeModalWidget() != modal)
            return QStringLiteral("a window came or went");
        // A popup up since before the snapshot passes the comparison above, yet it would take the
        // keys.
        if (popup)
            return QStringLiteral("a popup is up");
        if (commandWorks())
            return QStringLiteral("a command works");
        return {};
    }
};

// Where the field stands for a character typed now; empty when a character must reach it.
QString unfit(QWidget* editor, const Quiet& quiet)
{
    if (!editor)
        return QStringLiteral("the field is gone");
    if (!editor->isVisible() || !editor->isEnabled() || !Editable(editor))
        return QStringLiteral("the field takes no typing");
    QWidget* top = editor->window();
    // The application's focus is null or elsewhere while this window is inactive, whereas the
    // window remembers a focus child of its own. The two can differ, so both must lie in the
    // field.
    if (!holds(editor, QApplication::focusWidget()) || !holds(editor, top->focusWidget()))
        return QStringLiteral("the field has not the focus");
    return quiet.brokenBy();
}

QString clipped(const QString& text)
{
    return FirstLine(text.right(30));
}

}  // namespace

QWidget* EditorIn(QWidget* widget)
{
    const bool editor = qobject_cast<QLineEdit*>(widget) || qobject_cast<QTextEdit*>(widget) || qobject_cast<QPlainTextEdit*>(widget);
    return editor ? widget : nullptr;
}

bool Editable(const QWidget* editor)
{
    if (const auto* line = qobject_cast<const QLineEdit*>(editor))
        return !line->isReadOnly();
    if (const auto* area = qobject_cast<const QTextEdit*>(editor))
        return !area->isReadOnly();
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(editor))
        return !plain->isReadOnly();
    return false;
}

void WatchTyping()
{
    WatchWidgetEvents(see);
}

void ClickAndType(QWidget* widget, QPoint at, const QString& text)
{
    const OneGesture gesture;
    // Guarded pointers, because handlers of the click or of a key may delete the field or its
    // window; `widget` is not used again once Activate has run.
    const QPointer<QWidget> editor(EditorIn(widget));
    const QPointer<QWidget> top(widget->window());
    const QPoint global = widget->mapToGlobal(at);
    const bool atYield = commandWorks();
    // The window system activates the window on the press, before the gesture is judged.
    Activate(top);
    // Made after Activate and before the press: a window shown by the activation is not held
    // against the typing, while one opened by the click is, and then no character is judged.
    const Quiet quiet;
    const QString before = editor ? textOf(editor) : QString();
    const int stamp = StampOnItsOwn(global);
    PressAt(top, global, stamp);
    ReleaseAt(top, global, stamp + kHeldDownMs);

    int checked = 0;
    QString why;
    for (const QChar c : text) {
        if (!top)
            break;
        // Asked before the key is sent, since the key itself may move the focus. The first reason
        // sticks: later characters are still typed but not judged. With "abc" and the focus lost
        // after "a", `checked` ends at 1 and the log says 1 of 3 keys.
        why = why.isEmpty() ? unfit(editor, quiet) : why;
        Watched& w = watched();
        // windowChanges is carried over: set back to 0, it could differ from the snapshot's copy
        // and look like a window that came or went.
        w = {QString(c), nullptr, false, w.windowChanges};
        TypeTo(top, c);
        w.typing.clear();
        if (!why.isEmpty())
            continue;
        // The key's own handler may run a loop in which other input comes.
        if (!editor)
            why = QStringLiteral("the field is gone");
        else if (InputsLogged() != quiet.inputs)
            why = QStringLiteral("other input came meanwhile");
        else if (!w.seen)
            why = QStringLiteral("the key '%1' was held or dropped").arg(c);
        if (!why.isEmpty())
            continue;
        if (!holds(editor, w.reached)) {
            EndSession(TypedElsewhere,
                       QStringLiteral("FAILED: the key '%1' typed after a click into %2, which had the focus, reached %3; "
                                      "the field's text '%4' -> '%5'")
                           .arg(c)
                           .arg(Described(editor), w.reached ? Described(w.reached) : QStringLiteral("a widget since gone"),
                                clipped(before), clipped(textOf(editor))));
        }
        ++checked;
    }
    // A reason may stand beside checked keys, and is then added after "then". With no key checked
    // and no reason, a non-empty text means the loop broke off before its first character because
    // the window was gone.
    if (atYield)
        Log(QStringLiteral("  typing while a command works: not judged"));
    else if (checked > 0)
        Log(QStringLiteral("  typing checked: %1 of %2 keys reached the field, text '%3' -> '%4'%5")
                .arg(checked)
                .arg(text.size())
                .arg(clipped(before), editor ? clipped(textOf(editor)) : QString(),
                     why.isEmpty() ? QString() : QStringLiteral("; then ") + why));
    else
        Log(QStringLiteral("  typing not judged: %1").arg(why.isEmpty() ? QStringLiteral("the window is gone") : why));
}

}  // namespace trial
