#include "trial/RandomInput.h"

#include "framework/Window.h"
#include "framework/WindowHost.h"
#include "framework/media/SpeechRecorder.h"
#include "trial/Rng.h"
#include "trial/TrialLog.h"
#include "trial/UserGestures.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <cstdlib>
#include <cxxabi.h>
#include <iterator>
#include <typeinfo>

namespace {

enum Kind { Click, DoubleClick, ContextClick, Key, MenuBarTitle, CloseRequest, BringToFront, SpeechEnds };

struct Weighted {
    Kind kind;
    int weight;
};

// How often each kind of input comes, out of the sum of the weights.
constexpr Weighted kWeights[] = {
    {Click, 38}, {DoubleClick, 12}, {ContextClick, 3}, {Key, 26},
    {MenuBarTitle, 7}, {CloseRequest, 3}, {BringToFront, 4}, {SpeechEnds, 7},
};

Kind drawKind(Rng& rng)
{
    int total = 0;
    for (const Weighted& w : kWeights)
        total += w.weight;
    int draw = rng.Below(total);
    for (const Weighted& w : kWeights) {
        if (draw < w.weight)
            return w.kind;
        draw -= w.weight;
    }
    return Click;
}

// The windows a user can reach now: the modal one when one is up, else every one on screen.
QList<Window*> reachableWindows()
{
    QWidget* modal = QApplication::activeModalWidget();
    QList<Window*> windows;
    for (Window* w : Window::OpenWindows()) {
        if (w->Visible() && w->host() && (!modal || w->host() == modal->window()))
            windows.append(w);
    }
    return windows;
}

bool reachable(const QWidget* widget)
{
    return widget && widget->isVisible() && widget->isEnabled() && widget->width() > 0 && widget->height() > 0;
}

QPoint randomPoint(Rng& rng, const QWidget* widget)
{
    return {rng.Below(widget->width()), rng.Below(widget->height())};
}

QString className(const QObject* object)
{
    int status = 0;
    char* name = abi::__cxa_demangle(typeid(*object).name(), nullptr, nullptr, &status);
    const QString result = status == 0 && name ? QString::fromLatin1(name) : QString::fromLatin1(typeid(*object).name());
    std::free(name);
    return result;
}

// "frmMain.cmdClone" for the innermost control that holds the widget, or the window alone for
// its background, frame or menu bar.
QString describe(QWidget* widget)
{
    Window* window = Window::FromWidget(widget);
    if (!window)
        return widget ? className(widget) : QStringLiteral("nothing");
    for (QWidget* w = widget; w; w = w->parentWidget()) {
        for (Control* c : window->Controls()) {
            if (c->widget() == w)
                return className(window) + QLatin1Char('.') + c->Name();
        }
    }
    return className(window);
}

QString at(QPoint p)
{
    return QStringLiteral("(%1,%2)").arg(p.x()).arg(p.y());
}

struct NamedKey {
    Qt::Key key;
    const char* name;
};

constexpr NamedKey kKeys[] = {
    {Qt::Key_Return, "Return"}, {Qt::Key_Enter, "Enter"},   {Qt::Key_Escape, "Escape"},
    {Qt::Key_Tab, "Tab"},       {Qt::Key_Backtab, "Backtab"}, {Qt::Key_Up, "Up"},
    {Qt::Key_Down, "Down"},     {Qt::Key_Left, "Left"},     {Qt::Key_Right, "Right"},
    {Qt::Key_Space, "Space"},   {Qt::Key_Backspace, "Backspace"}, {Qt::Key_Delete, "Delete"},
    {Qt::Key_Home, "Home"},     {Qt::Key_End, "End"},       {Qt::Key_PageUp, "PageUp"},
    {Qt::Key_PageDown, "PageDown"},
};

// Where a key goes: the focused widget when it lies in a reachable window, else the chosen window.
QWidget* keyTarget(Window* window, const QList<Window*>& reachable)
{
    QWidget* focus = QApplication::focusWidget();
    if (focus && focus->isVisible()) {
        for (Window* w : reachable) {
            if (w->host() == focus->window())
                return focus;
        }
    }
    QWidget* own = window->host()->focusWidget();
    return own && own->isVisible() ? own : window->host();
}

}  // namespace

RandomInput::RandomInput(Rng& rng, SpeechRecorder& speech)
    : rng_(rng)
    , speech_(speech)
{
}

void RandomInput::SendOne(bool atYield)
{
    const QString when = atYield ? QStringLiteral(" [at a yield]") : QString();
    if (QWidget* popup = QApplication::activePopupWidget()) {
        sendToPopup(popup, when);
        return;
    }
    const QList<Window*> windows = reachableWindows();
    if (windows.isEmpty()) {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            trial::LogInput(QStringLiteral("key Escape -> %1%2").arg(describe(modal), when));
            trial::PressKey(modal, Qt::Key_Escape);
        }
        return;
    }
    Window* window = rng_.Pick(windows);
    const Kind kind = drawKind(rng_);
    switch (kind) {
    case Click:
    case DoubleClick:
    case ContextClick:
        clickControl(window, when, kind);
        break;
    case Key:
        sendKey(window, when);
        break;
    case MenuBarTitle:
        clickMenuBar(window, when);
        break;
    case CloseRequest:
        if (QWindow* handle = window->host()->windowHandle()) {
            trial::LogInput(QStringLiteral("close request -> %1%2").arg(describe(window->host()), when));
            handle->close();
        }
        break;
    case BringToFront:
        trial::LogInput(QStringLiteral("bring to front -> %1%2").arg(describe(window->host()), when));
        window->host()->raise();
        window->host()->activateWindow();
        break;
    case SpeechEnds:
        if (speech_.Speaking()) {
            trial::Log(QStringLiteral("speech ends: \"%1\"").arg(speech_.Current().left(50)));
            speech_.FinishCurrent();
        }
        break;
    }
}

void RandomInput::sendToPopup(QWidget* popup, const QString& when)
{
    auto* menu = qobject_cast<QMenu*>(popup);
    QList<QAction*> items;
    if (menu) {
        for (QAction* a : menu->actions()) {
            if (a->isVisible() && !a->isSeparator())
                items.append(a);
        }
    }
    if (rng_.Chance(12) || (menu && items.isEmpty())) {
        trial::LogInput(QStringLiteral("key Escape -> popup %1%2").arg(describe(popup), when));
        trial::PressKey(popup, Qt::Key_Escape);
        return;
    }
    if (menu) {
        QAction* item = rng_.Pick(items);
        const QPoint point = menu->actionGeometry(item).center();
        trial::LogInput(QStringLiteral("menu item \"%1\"%2").arg(item->text(), when));
        trial::Click(menu, point);
        return;
    }
    QPoint local;
    QWidget* inner = trial::WidgetAt(popup, randomPoint(rng_, popup), &local);
    trial::LogInput(QStringLiteral("click popup %1 at %2%3").arg(describe(popup), at(local), when));
    trial::Click(inner, local);
}

void RandomInput::clickControl(Window* window, const QString& when, int kind)
{
    // Mostly a control; now and then the window's own background.
    QList<QWidget*> targets;
    for (Control* c : window->Controls()) {
        if (reachable(c->widget()))
            targets.append(c->widget());
    }
    QWidget* content = window->contentWidget();
    if (targets.isEmpty() || rng_.Chance(5))
        targets = {content};
    QWidget* control = rng_.Pick(targets);
    if (!reachable(control))
        return;
    QPoint local;
    QWidget* inner = trial::WidgetAt(control, randomPoint(rng_, control), &local);
    const QString what = QStringLiteral("%1 at %2%3").arg(describe(inner), at(local), when);
    switch (kind) {
    case DoubleClick:
        trial::LogInput(QStringLiteral("double-click ") + what);
        trial::DoubleClick(inner, local);
        break;
    case ContextClick:
        trial::LogInput(QStringLiteral("contextual click ") + what);
        trial::ContextClick(inner, local);
        break;
    default:
        trial::LogInput(QStringLiteral("click ") + what);
        trial::Click(inner, local);
        break;
    }
}

void RandomInput::sendKey(Window* window, const QString& when)
{
    QWidget* target = keyTarget(window, reachableWindows());
    const QString to = describe(target) + when;
    const int draw = rng_.Below(100);
    if (draw < 55) {
        const NamedKey& key = kKeys[rng_.Below(int(std::size(kKeys)))];
        trial::LogInput(QStringLiteral("key %1 -> %2").arg(QLatin1String(key.name), to));
        trial::PressKey(target, key.key);
    } else if (draw < 92) {
        // Mostly the letters of the answer choices, else any letter or digit.
        static const char kCharacters[] = "abcdeABCDEabcdefghijklmnopqrstuvwxyz0123456789";
        const char c = kCharacters[rng_.Below(int(sizeof kCharacters) - 1)];
        trial::LogInput(QStringLiteral("key '%1' -> %2").arg(QString(QLatin1Char(c)), to));
        trial::TypeCharacter(target, c);
    } else {
        const auto letter = Qt::Key(Qt::Key_A + rng_.Below(26));
        trial::LogInput(QStringLiteral("key Ctrl+%1 -> %2").arg(QChar(char('A' + (letter - Qt::Key_A))), to));
        trial::PressKey(target, letter, Qt::ControlModifier);
    }
}

void RandomInput::clickMenuBar(Window* window, const QString& when)
{
    if (!window->MenuBarModel())
        return;
    QMenuBar* bar = window->host()->menuBar();
    if (!reachable(bar))
        return;
    QList<QAction*> titles;
    for (QAction* a : bar->actions()) {
        if (a->isVisible() && !a->isSeparator())
            titles.append(a);
    }
    if (titles.isEmpty())
        return;
    QAction* title = rng_.Pick(titles);
    trial::LogInput(QStringLiteral("menu \"%1\" -> %2%3").arg(title->text(), describe(window->host()), when));
    trial::Click(bar, bar->actionGeometry(title).center());
}
