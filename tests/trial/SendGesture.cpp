#include "trial/Gesture.h"

#include "framework/Window.h"
#include "framework/WindowHost.h"
#include "framework/media/SpeechRecorder.h"
#include "trial/Targets.h"
#include "trial/UserGestures.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>
#include <QWindow>

namespace trial {

namespace {

struct NamedKey {
    const char* name;
    Qt::Key key;
};

constexpr NamedKey kKeys[] = {
    {"Return", Qt::Key_Return}, {"Enter", Qt::Key_Enter},     {"Escape", Qt::Key_Escape},
    {"Tab", Qt::Key_Tab},       {"Backtab", Qt::Key_Backtab}, {"Up", Qt::Key_Up},
    {"Down", Qt::Key_Down},     {"Left", Qt::Key_Left},       {"Right", Qt::Key_Right},
    {"Space", Qt::Key_Space},   {"Backspace", Qt::Key_Backspace}, {"Delete", Qt::Key_Delete},
    {"Home", Qt::Key_Home},     {"End", Qt::Key_End},         {"PageUp", Qt::Key_PageUp},
    {"PageDown", Qt::Key_PageDown},
};

void pressNamedKey(QWidget* target, const QString& name)
{
    if (name.startsWith(QLatin1String("Ctrl+")) && name.size() == 6 && name.at(5).isUpper()) {
        PressKey(target, Qt::Key(Qt::Key_A + (name.at(5).unicode() - 'A')), Qt::ControlModifier);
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
    QWidget* focus = QApplication::focusWidget();
    if (focus && focus->isVisible() && (focus == target || target->isAncestorOf(focus)))
        return focus;
    if (!g.widget && !g.target.contains(QLatin1Char('.')))
        return target->window();   // a window named alone: its frame takes the key
    return target;
}

QAction* actionWithText(const QList<QAction*>& actions, const QString& text)
{
    for (QAction* a : actions) {
        if (a->isVisible() && a->text() == text)
            return a;
    }
    return nullptr;
}

bool click(const Gesture& g, QWidget* base)
{
    if (!base)
        return false;
    QPoint local;
    QWidget* inner = WidgetAt(base, g.at, &local);
    switch (g.kind) {
    case Gesture::DoubleClick: DoubleClick(inner, local); break;
    case Gesture::ContextClick: ContextClick(inner, local); break;
    default: Click(inner, local); break;
    }
    return true;
}

}  // namespace

const QStringList& KeyNames()
{
    static const QStringList names = [] {
        QStringList list;
        for (const NamedKey& k : kKeys)
            list << QLatin1String(k.name);
        return list;
    }();
    return names;
}

bool Send(const Gesture& g, SpeechRecorder& speech)
{
    switch (g.kind) {
    case Gesture::Click:
    case Gesture::DoubleClick:
    case Gesture::ContextClick:
        return click(g, g.widget ? g.widget.data() : WidgetNamed(g.target));
    case Gesture::PopupClick:
        return click(g, QApplication::activePopupWidget());
    case Gesture::Key:
    case Gesture::Character:
        if (QWidget* receiver = keyReceiver(g)) {
            if (g.kind == Gesture::Key)
                pressNamedKey(receiver, g.text);
            else if (g.text.size() == 1)
                TypeCharacter(receiver, g.text.at(0).toLatin1());
            return true;
        }
        return false;
    case Gesture::PopupEscape:
        if (QWidget* level = QApplication::activePopupWidget() ? QApplication::activePopupWidget()
                                                               : QApplication::activeModalWidget()) {
            PressKey(level, Qt::Key_Escape);
            return true;
        }
        return false;
    case Gesture::MenuTitle:
        if (Window* window = WindowNamed(g.target); window && window->MenuBarModel()) {
            QMenuBar* bar = window->host()->menuBar();
            if (QAction* title = actionWithText(bar->actions(), g.text)) {
                Click(bar, bar->actionGeometry(title).center());
                return true;
            }
        }
        return false;
    case Gesture::MenuItem:
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            if (QAction* item = actionWithText(menu->actions(), g.text)) {
                Click(menu, menu->actionGeometry(item).center());
                return true;
            }
        }
        return false;
    case Gesture::CloseRequest:
        if (Window* window = WindowNamed(g.target); window && window->host()->windowHandle()) {
            window->host()->windowHandle()->close();
            return true;
        }
        return false;
    case Gesture::BringToFront:
        if (Window* window = WindowNamed(g.target)) {
            window->host()->raise();
            window->host()->activateWindow();
            return true;
        }
        return false;
    case Gesture::SpeechEnds:
        if (!speech.Speaking())
            return false;
        speech.FinishCurrent();
        return true;
    }
    return false;
}

}  // namespace trial
