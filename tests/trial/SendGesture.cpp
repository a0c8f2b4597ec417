/*
 * Turns a gesture into input for the program's widgets in two stages. Prepare finds what the
 * gesture aims at as the screen stands now and returns a callable, or an empty one when the target
 * is not there; running the callable sends the clicks or keys. Between the two stages, or during
 * the input itself, widgets may be destroyed, so the callables hold QPointers and check them
 * before use. Send does both stages at once and tells its caller whether there was anything to
 * send.
 */
#include "trial/Gesture.h"

#include "framework/Window.h"
#include "framework/WindowHost.h"
#include "framework/media/SpeechRecorder.h"
#include "trial/DialogInput.h"
#include "trial/DialogWatch.h"
#include "trial/ClosingDoubleClick.h"
#include "trial/FieldTyping.h"
#include "trial/Targets.h"
#include "trial/UserGestures.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <optional>

namespace trial {

namespace {

struct NamedKey {
    const char* name;
    Qt::Key key;
};

// Both pressNamedKey and KeyNames read this table, so a key added here can be sent and is listed
// as well. The Ctrl combinations are not in it: ctrlLetter works them out from the name, and
// KeyNames does not list them.
constexpr NamedKey kKeys[] = {
    {"Return", Qt::Key_Return}, {"Enter", Qt::Key_Enter},     {"Escape", Qt::Key_Escape},
    {"Tab", Qt::Key_Tab},       {"Backtab", Qt::Key_Backtab}, {"Up", Qt::Key_Up},
    {"Down", Qt::Key_Down},     {"Left", Qt::Key_Left},       {"Right", Qt::Key_Right},
    {"Space", Qt::Key_Space},   {"Backspace", Qt::Key_Backspace}, {"Delete", Qt::Key_Delete},
    {"Home", Qt::Key_Home},     {"End", Qt::Key_End},         {"PageUp", Qt::Key_PageUp},
    {"PageDown", Qt::Key_PageDown},
};

// The letter of a "Ctrl+A" to "Ctrl+Z"; none for another name.
std::optional<Qt::Key> ctrlLetter(const QString& name)
{
    // "Ctrl+C" has six characters with the letter at index 5; 'C' - 'A' is 2, and Qt::Key_A + 2 is
    // Qt::Key_C, as Qt numbers its letter keys in alphabetical order. "Ctrl+c" and "Ctrl+F1" give
    // none.
    if (name.startsWith(QLatin1String("Ctrl+")) && name.size() == 6 && name.at(5).isUpper())
        return Qt::Key(Qt::Key_A + (name.at(5).unicode() - 'A'));
    return std::nullopt;
}

// A name that is neither a Ctrl letter nor in kKeys sends nothing, and the caller is not told.
void pressNamedKey(QWidget* target, const QString& name)
{
    if (const std::optional<Qt::Key> letter = ctrlLetter(name)) {
        PressKey(target, *letter, Qt::ControlModifier);
        return;
    }
    for (const NamedKey& k : kKeys) {
        if (name == QLatin1String(k.name)) {
            PressKey(target, k.key);
            return;
        }
    }
}

// A key goes to the focused widget when it lies in the target, else to the target itself.
QWidget* keyReceiver(const Gesture& g)
{
    QWidget* target = g.widget ? g.widget.data() : WidgetNamed(g.target);
    if (!target)
        return nullptr;
    // A focused widget outside the target is passed over, so the key still reaches the part of the
    // screen the gesture names.
    QWidget* focus = QApplication::focusWidget();
    if (focus && focus->isVisible() && (focus == target || target->isAncestorOf(focus)))
        return focus;
    if (!g.widget && !g.target.contains(QLatin1Char('.')))
        return target->window();   // a window named alone: its frame takes the key
    return target;
}

QAction* actionWithText(const QList<QAction*>& actions, const QString& text)
{
    // The text must match exactly, including any "&" that marks a mnemonic. Hidden actions are
    // skipped, and of several visible ones with the same text the first is taken.
    for (QAction* a : actions) {
        if (a->isVisible() && a->text() == text)
            return a;
    }
    return nullptr;
}

Sending clickAt(const Gesture& g, QWidget* base)
{
    if (!base)
        return {};
    return [g, target = QPointer<QWidget>(base)] {
        if (!target)
            return;
        // The inner widget is looked up when the click is sent, not when it is prepared, so a
        // child created or moved in between is hit where it then lies. The click is sent in that
        // widget's own coordinates, which WidgetAt puts in `local`.
        QPoint local;
        QWidget* inner = WidgetAt(target, g.at, &local);
        switch (g.kind) {
        case Gesture::DoubleClick: DoubleClick(inner, local); break;
        case Gesture::ContextClick: ContextClick(inner, local); break;
        default: Click(inner, local); break;
        }
    };
}

// A click on an item of a menu bar or menu.
Sending clickItem(QWidget* menu, const QList<QAction*>& actions, const QString& text)
{
    QAction* item = actionWithText(actions, text);
    if (!item)
        return {};
    // The item's place is measured now, in the menu's coordinates; the callable keeps that point
    // and not the action, so it needs only the menu to be alive.
    QRect geometry;
    if (auto* bar = qobject_cast<QMenuBar*>(menu))
        geometry = bar->actionGeometry(item);
    else if (auto* popup = qobject_cast<QMenu*>(menu))
        geometry = popup->actionGeometry(item);
    return [target = QPointer<QWidget>(menu), at = geometry.center()] {
        if (target)
            Click(target, at);
    };
}

// A click or double-click on a button of the dialog up now, which must close it.
Sending onDialogButton(const Gesture& g)
{
    QWidget* dialog = AnsweredDialog(g.target);
    if (!dialog)
        return {};
    for (QAbstractButton* button : ClosingButtons(dialog)) {
        if (button->text() != g.text)
            continue;
        return [dialog = QPointer<QWidget>(dialog), button = QPointer<QAbstractButton>(button), g] {
            if (!button || !dialog)
                return;
            const bool twice = g.kind == Gesture::DialogDoubleClick;
            // Before the click: what it opens may run a loop of its own, and no input may close
            // the dialog in its place there.
            ExpectClosed(dialog, Closing::ByClick,
                         QStringLiteral("a %1 on its \"%2\"").arg(twice ? QStringLiteral("double-click") : QStringLiteral("click"), g.text));
            if (twice)
                DoubleClickClosing(button, button->rect().center());
            else
                Click(button, button->rect().center());
        };
    }
    return {};
}

// A key to the focused widget of the dialog up now; one that presses a button must close it.
Sending pressInDialog(const Gesture& g)
{
    QWidget* dialog = AnsweredDialog(g.target);
    if (!dialog)
        return {};
    QWidget* focus = QApplication::focusWidget();
    // The receiver is settled here: if the focus moves before the callable runs, the key still
    // goes to this widget. Without a visible focused widget inside the dialog, the dialog itself
    // takes it.
    QWidget* receiver = focus && focus->isVisible() && dialog->isAncestorOf(focus) ? focus : dialog;
    return [dialog = QPointer<QWidget>(dialog), receiver = QPointer<QWidget>(receiver), key = g.text] {
        if (!dialog || !receiver)
            return;
        // Asked and noted before the key is pressed, since the press may destroy the dialog and
        // its button. Return with the focus on an OK button is noted as: the key Return on "OK";
        // from a widget that is no button, just as: the key Return.
        if (KeyCloses(dialog, receiver, key)) {
            const auto* button = qobject_cast<QAbstractButton*>(receiver.data());
            const QString on = button ? QStringLiteral(" on \"%1\"").arg(button->text()) : QString();
            ExpectClosed(dialog, Closing::ByKey, QStringLiteral("the key %1%2").arg(key, on));
        }
        pressNamedKey(receiver, key);
    };
}

}  // namespace

const QStringList& KeyNames()
{
    // Built on the first call and kept for the program's life, so the returned reference stays
    // valid.
    static const QStringList names = [] {
        QStringList list;
        for (const NamedKey& k : kKeys)
            list << QLatin1String(k.name);
        return list;
    }();
    return names;
}

Sending Prepare(const Gesture& g, SpeechRecorder& speech)
{
    switch (g.kind) {
    case Gesture::Click:
    case Gesture::DoubleClick:
    case Gesture::ContextClick:
        return clickAt(g, g.widget ? g.widget.data() : WidgetNamed(g.target));
    case Gesture::PopupClick:
        // The popup is whichever is active now; the gesture's target name is not consulted. With
        // no popup up, clickAt gets null and returns an empty callable.
        return clickAt(g, QApplication::activePopupWidget());
    case Gesture::Key:
    case Gesture::Character:
        if (QWidget* receiver = keyReceiver(g)) {
            return [g, target = QPointer<QWidget>(receiver)] {
                if (!target)
                    return;
                if (g.kind == Gesture::Key)
                    pressNamedKey(target, g.text);
                else if (g.text.size() == 1)
                    TypeCharacter(target, g.text.at(0).toLatin1());
            };
        }
        return {};
    case Gesture::PopupEscape:
        // A popup comes before a modal dialog, so with a menu open over a dialog the Escape goes
        // to the menu.
        if (QWidget* level = QApplication::activePopupWidget() ? QApplication::activePopupWidget()
                                                               : QApplication::activeModalWidget()) {
            return [target = QPointer<QWidget>(level)] {
                if (target)
                    PressKey(target, Qt::Key_Escape);
            };
        }
        return {};
    case Gesture::MenuTitle:
        if (Window* window = WindowNamed(g.target); window && window->MenuBarModel()) {
            QMenuBar* bar = window->host()->menuBar();
            return clickItem(bar, bar->actions(), g.text);
        }
        return {};
    case Gesture::MenuItem:
        // An active popup that is not a QMenu fails the cast and counts as no target.
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget()))
            return clickItem(menu, menu->actions(), g.text);
        return {};
    case Gesture::CloseRequest:
    case Gesture::BringToFront:
        if (Window* window = WindowNamed(g.target)) {
            return [kind = g.kind, host = QPointer<QWidget>(window->host())] {
                if (!host)
                    return;
                if (kind == Gesture::BringToFront) {
                    host->raise();
                    host->activateWindow();
                } else if (QWindow* handle = host->windowHandle()) {
                    // The handle is null until the host has a native window; then no close is
                    // sent.
                    handle->close();
                }
            };
        }
        return {};
    case Gesture::DialogButton:
    case Gesture::DialogDoubleClick:
        return onDialogButton(g);
    case Gesture::DialogClick:
        if (QWidget* dialog = AnsweredDialog(g.target); dialog && ClickableAnywhere(dialog))
            return clickAt(g, dialog);
        return {};
    case Gesture::DialogKey:
        return pressInDialog(g);
    case Gesture::FieldTyping:
        if (QWidget* field = g.widget ? g.widget.data() : WidgetNamed(g.target); field && EditorIn(field)) {
            return [g, field = QPointer<QWidget>(field)] {
                if (field)
                    ClickAndType(field, g.at, g.text);
            };
        }
        return {};
    case Gesture::TwoWindowClicks:
        // Both widgets must be found before the first click goes out, so a second one missing from
        // the start leaves the whole gesture unsent.
        if (QWidget* first = g.widget ? g.widget.data() : WidgetNamed(g.target); first && WidgetNamed(g.text)) {
            return [g, first = QPointer<QWidget>(first)] {
                const OneGesture gesture;
                QPoint local;
                if (first)
                    Click(WidgetAt(first, g.at, &local), local);
                if (QWidget* second = WidgetNamed(g.text))   // found again: the first click may have changed it
                    Click(WidgetAt(second, g.to, &local), local);
            };
        }
        return {};
    case Gesture::FieldDrag:
    case Gesture::FieldShortcut:
        if (QWidget* field = g.widget ? g.widget.data() : WidgetNamed(g.target); field && EditorIn(field)) {
            return [g, field = QPointer<QWidget>(field)] {
                if (!field)
                    return;
                QPoint local;
                QWidget* inner = WidgetAt(field, g.at, &local);   // a text area's viewport takes the press
                // The drag's end is given in the field's coordinates but Drag is sent to the inner
                // widget: with a viewport at (2, 2) in the field, an end at (50, 10) becomes (48,
                // 8).
                if (g.kind == Gesture::FieldDrag)
                    Drag(inner, local, inner->mapFrom(field, g.to));
                else if (const std::optional<Qt::Key> letter = ctrlLetter(g.text))
                    ClickThenKey(inner, local, *letter, Qt::ControlModifier);
            };
        }
        return {};
    case Gesture::ClosingDoubleClick:
        if (auto* button = qobject_cast<QAbstractButton*>(g.widget ? g.widget.data() : WidgetNamed(g.target))) {
            return [at = g.at, button = QPointer<QAbstractButton>(button)] {
                if (button)
                    DoubleClickClosing(button, at);
            };
        }
        return {};
    case Gesture::SpeechEnds:
        // Checked here so that silence counts as no target, and again when sending, because the
        // speech may have ended meanwhile.
        if (!speech.Speaking())
            return {};
        return [recorder = QPointer<SpeechRecorder>(&speech)] {
            if (recorder && recorder->Speaking())
                recorder->FinishCurrent();
        };
    }
    return {};
}

// True means that a target was found, not that input arrived: the callable may still find its
// widget gone and do nothing.
bool Send(const Gesture& g, SpeechRecorder& speech)
{
    const Sending sending = Prepare(g, speech);
    if (sending)
        sending();
    return bool(sending);
}

}  // namespace trial
