#include "trial/RandomInput.h"

#include "framework/Application.h"
#include "framework/LoopDepth.h"
#include "framework/Window.h"
#include "framework/WindowHost.h"
#include "framework/media/SpeechRecorder.h"
#include "trial/DialogInput.h"
#include "trial/ClosingDoubleClick.h"
#include "trial/DialogWatch.h"
#include "trial/FieldTyping.h"
#include "trial/Gesture.h"
#include "trial/Leanings.h"
#include "trial/Rng.h"
#include "trial/Targets.h"
#include "trial/TrialLog.h"
#include "trial/UserGestures.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QWidget>

namespace trial {

namespace {

struct Weighted {
    Gesture::Kind kind;
    int weight;
};

// How often each kind of input comes, out of the sum of the weights.
constexpr Weighted kWeights[] = {
    {Gesture::Click, 38},       {Gesture::DoubleClick, 12},  {Gesture::ContextClick, 3},
    {Gesture::Key, 26},         {Gesture::MenuTitle, 7},     {Gesture::CloseRequest, 3},
    {Gesture::BringToFront, 4}, {Gesture::SpeechEnds, 7},     {Gesture::FieldTyping, 8},
    {Gesture::ClosingDoubleClick, 8}, {Gesture::FieldDrag, 3},  {Gesture::FieldShortcut, 3},
    {Gesture::TwoWindowClicks, 3},
};

Gesture::Kind drawKind(Rng& rng)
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
    return Gesture::Click;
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

int windowsOnScreen()
{
    int visible = 0;
    for (Window* w : Window::OpenWindows())
        visible += w->Visible();
    return visible;
}

bool reachable(const QWidget* widget)
{
    return widget && widget->isVisible() && widget->isEnabled() && widget->width() > 0 && widget->height() > 0;
}

QPoint randomPoint(Rng& rng, const QWidget* widget)
{
    return {rng.Below(widget->width()), rng.Below(widget->height())};
}

Gesture aimedAt(Gesture::Kind kind, QWidget* widget)
{
    Gesture g;
    g.kind = kind;
    g.widget = widget;
    g.target = NameOf(widget);
    return g;
}

// Where a key goes: the focused widget when it lies in a reachable window, else the chosen window.
QWidget* keyTarget(Window* window)
{
    QWidget* focus = QApplication::focusWidget();
    if (focus && focus->isVisible()) {
        for (Window* w : reachableWindows()) {
            if (w->host() == focus->window())
                return focus;
        }
    }
    QWidget* own = window->host()->focusWidget();
    return own && own->isVisible() ? own : window->host();
}

// The reachable controls of `windows`, each as many times as `weight` counts it.
QList<QWidget*> weightedControls(const QList<Window*>& windows, int (*weight)(const QString&))
{
    QList<QWidget*> targets;
    for (Window* window : windows) {
        for (Control* c : window->Controls()) {
            if (!reachable(c->widget()))
                continue;
            for (int i = weight(NameOf(c->widget())); i > 0; --i)
                targets.append(c->widget());
        }
    }
    return targets;
}

QList<QAction*> visibleItems(const QList<QAction*>& actions)
{
    QList<QAction*> items;
    for (QAction* a : actions) {
        if (a->isVisible() && !a->isSeparator())
            items.append(a);
    }
    return items;
}

}  // namespace

RandomInput::RandomInput(Rng& rng, SpeechRecorder& speech, QStringList shunned)
    : rng_(rng)
    , speech_(speech)
    , shunned_(std::move(shunned))
{
}

int RandomInput::PauseMs()
{
    return 2 + rng_.Below(40);
}

void RandomInput::Step()
{
    // Between two commands: the next one that yields may get a burst of its own.
    if (!loop::Yielding())
        burst_.reset();
    // Now and then a burst: the next input follows before the program has run a single event.
    const int inputs = rng_.Chance(10) ? 2 + rng_.Below(2) : 1;
    for (int i = 0; i < inputs; ++i)
        sendOne();
}

void RandomInput::AtYield()
{
    // At a command's first yield the user may go on without waiting: a burst of input, a few
    // pieces at this yield and the rest at the next ones, for as long as the command works.
    if (!burst_) {
        burst_ = rng_.Chance(kBurstPercent) ? kBurstLeast + rng_.Below(kBurstMost - kBurstLeast + 1) : 0;
        if (*burst_ > 0)
            Log(QStringLiteral("a command works: a burst of %1 inputs while it does").arg(*burst_));
    }
    if (*burst_ > 0) {
        for (int i = 1 + rng_.Below(kBurstAtOnce); i > 0 && *burst_ > 0; --i) {
            --*burst_;
            sendOne();
        }
        sinceYieldInput_.start();
        return;
    }
    // A long walk yields thousands of times: input comes at some of them, not at each.
    if ((sinceYieldInput_.isValid() && sinceYieldInput_.elapsed() < 20) || !rng_.Chance(30))
        return;
    sinceYieldInput_.start();
    sendOne();
}

void RandomInput::sendOne()
{
    if (Stopped() || DialogCheckWaits() || HandBusy())
        return;
    const std::optional<Gesture> g = drawUnshunned();
    if (!g)
        return;
    // Input sent while a command works comes inside one of its yields: from the yield hook, or
    // from the step timer when it fires there.
    LogInput(g->Describe() + (loop::Yielding() ? QStringLiteral(" [at a yield]") : QString()));
    Send(*g, speech_);
}

std::optional<Gesture> RandomInput::drawUnshunned()
{
    constexpr int kRedraws = 4;
    std::optional<Gesture> g = draw();
    bool keep = !g || kept(*g);
    for (int i = 0; i < kRedraws && !keep; ++i) {
        g = draw();
        keep = !g || kept(*g);
    }
    // An open menu of few items may offer little else: an ending drawn every time is not sent.
    if (!keep && EndsTheProgram(*g, windowsOnScreen()))
        return std::nullopt;
    return g;
}

bool RandomInput::kept(const Gesture& g)
{
    // What ends the program comes seldom, so a session stays in it for tens of seconds.
    if (EndsTheProgram(g, windowsOnScreen()))
        return rng_.Below(1000) < kEndingsKeptPerMille;
    // A shunned input still comes now and then: a quarter of the times it is drawn.
    return !shunned_.contains(g.Aim()) || rng_.Chance(25);
}

std::optional<Gesture> RandomInput::draw()
{
    if (QWidget* popup = QApplication::activePopupWidget())
        return forPopup(popup);
    if (QWidget* dialog = AnsweredDialog())
        return forDialog(dialog);
    const QList<Window*> windows = reachableWindows();
    if (windows.isEmpty()) {
        // A modal dialog that is not one of the program's windows: only Escape is sure to reach it.
        if (QWidget* modal = QApplication::activeModalWidget())
            return aimedAt(Gesture::PopupEscape, modal);
        return std::nullopt;
    }
    if (rng_.Chance(kCommandStartsPercent)) {
        if (std::optional<Gesture> g = commandStart(windows))
            return g;
    }
    Window* window = rng_.Pick(windows);
    const Gesture::Kind kind = drawKind(rng_);
    switch (kind) {
    case Gesture::Click:
    case Gesture::DoubleClick:
    case Gesture::ContextClick:
        return click(window, kind);
    case Gesture::Key:
        return key(window);
    case Gesture::MenuTitle:
        return menuTitle(window);
    case Gesture::CloseRequest:
    case Gesture::BringToFront:
        return aimedAt(kind, window->host());
    case Gesture::SpeechEnds:
        if (!speech_.Speaking())
            return std::nullopt;
        return aimedAt(Gesture::SpeechEnds, nullptr);
    case Gesture::FieldTyping:
    case Gesture::FieldDrag:
    case Gesture::FieldShortcut:
        // Mostly into the front window, where a user's eyes are.
        if (Window* front = Application::FrontWindow(); windows.contains(front)) {
            if (std::optional<Gesture> g = fieldGesture(front, kind))
                return g;
        }
        return fieldGesture(window, kind);
    case Gesture::ClosingDoubleClick:
        return closingDoubleClick(window);
    case Gesture::TwoWindowClicks:
        return twoWindowClicks(window, windows);
    default:
        return std::nullopt;
    }
}

std::optional<Gesture> RandomInput::forPopup(QWidget* popup)
{
    auto* menu = qobject_cast<QMenu*>(popup);
    const QList<QAction*> items = menu ? visibleItems(menu->actions()) : QList<QAction*>();
    if (rng_.Chance(12) || (menu && items.isEmpty()))
        return aimedAt(Gesture::PopupEscape, popup);
    Gesture g = aimedAt(menu ? Gesture::MenuItem : Gesture::PopupClick, popup);
    if (menu)
        g.text = rng_.Pick(items)->text();
    else
        g.at = randomPoint(rng_, popup);
    return g;
}

Gesture RandomInput::forDialog(QWidget* dialog)
{
    Gesture g = aimedAt(Gesture::DialogKey, dialog);
    g.target = ClassName(dialog);   // not the window it belongs to
    const QList<QAbstractButton*> buttons = ClosingButtons(dialog);
    const int draw = rng_.Below(100);
    if (draw < 55 && !buttons.isEmpty()) {
        g.kind = qobject_cast<QMessageBox*>(dialog) && rng_.Chance(20) ? Gesture::DialogDoubleClick : Gesture::DialogButton;
        g.text = rng_.Pick(buttons)->text();
    } else if (draw < 65 && ClickableAnywhere(dialog)) {
        g.kind = Gesture::DialogClick;
        g.at = randomPoint(rng_, dialog);
    } else {
        g.text = rng_.Pick(DialogKeys(dialog));
    }
    return g;
}

std::optional<Gesture> RandomInput::click(Window* window, int kind)
{
    // Mostly a control, those that start a command that yields more often; now and then the
    // window's own background.
    QList<QWidget*> targets = weightedControls({window}, ClickWeight);
    if (targets.isEmpty() || rng_.Chance(5))
        targets = {window->contentWidget()};
    QWidget* target = rng_.Pick(targets);
    if (!reachable(target))
        return std::nullopt;
    Gesture g = aimedAt(Gesture::Kind(kind), target);
    g.at = randomPoint(rng_, target);
    return g;
}

// A click on a control whose command yields, in any of the windows within reach.
std::optional<Gesture> RandomInput::commandStart(const QList<Window*>& windows)
{
    const QList<QWidget*> targets = weightedControls(windows, YieldingWeight);
    if (targets.isEmpty())
        return std::nullopt;
    Gesture g = aimedAt(Gesture::Click, rng_.Pick(targets));
    g.at = randomPoint(rng_, g.widget);
    return g;
}

// Into a field: characters a user types (letters and digits, a few at a time), a drag across it,
// or a shortcut of a field (select all, copy, cut, paste, undo) typed after a click into it.
std::optional<Gesture> RandomInput::fieldGesture(Window* window, Gesture::Kind kind)
{
    // Mostly one that takes typing; now and then a read-only one.
    QList<QWidget*> fields;
    QList<QWidget*> editable;
    for (Control* c : window->Controls()) {
        if (!reachable(c->widget()) || !EditorIn(c->widget()))
            continue;
        fields.append(c->widget());
        if (Editable(c->widget()))
            editable.append(c->widget());
    }
    if (!editable.isEmpty() && !rng_.Chance(15))
        fields = editable;
    if (fields.isEmpty())
        return std::nullopt;
    Gesture g = aimedAt(kind, rng_.Pick(fields));
    g.at = randomPoint(rng_, g.widget);
    if (kind == Gesture::FieldDrag) {
        g.to = randomPoint(rng_, g.widget);
        return g;
    }
    if (kind == Gesture::FieldShortcut) {
        static const char kShortcuts[] = "ACVXZ";
        g.text = QStringLiteral("Ctrl+") + QLatin1Char(kShortcuts[rng_.Below(int(sizeof kShortcuts) - 1)]);
        return g;
    }
    static const char kCharacters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    for (int i = 1 + rng_.Below(4); i > 0; --i)
        g.text += QLatin1Char(kCharacters[rng_.Below(int(sizeof kCharacters) - 1)]);
    return g;
}

// A control clicked in one window and at once one in another, as a user goes from window to window.
std::optional<Gesture> RandomInput::twoWindowClicks(Window* window, const QList<Window*>& windows)
{
    QList<Window*> others = windows;
    others.removeAll(window);
    if (others.isEmpty())
        return std::nullopt;
    std::optional<Gesture> first = click(window, Gesture::Click);
    std::optional<Gesture> second = click(rng_.Pick(others), Gesture::Click);
    if (!first || !second)
        return std::nullopt;
    first->kind = Gesture::TwoWindowClicks;
    first->text = second->target;
    first->to = second->at;
    return first;
}

// A button that closes its window, where another window lies beneath it to be uncovered.
std::optional<Gesture> RandomInput::closingDoubleClick(Window* window)
{
    QList<QWidget*> buttons;
    for (Control* c : window->Controls()) {
        auto* button = qobject_cast<QAbstractButton*>(c->widget());
        if (!reachable(button) || !ClosesItsWindow(button))
            continue;
        const QPoint centre = button->mapToGlobal(button->rect().center());
        for (Window* other : reachableWindows()) {
            if (other != window && other->host()->frameGeometry().contains(centre)) {
                buttons.append(button);
                break;
            }
        }
    }
    if (buttons.isEmpty())
        return std::nullopt;
    Gesture g = aimedAt(Gesture::ClosingDoubleClick, rng_.Pick(buttons));
    g.at = randomPoint(rng_, g.widget);
    return g;
}

Gesture RandomInput::key(Window* window)
{
    Gesture g = aimedAt(Gesture::Key, keyTarget(window));
    const int draw = rng_.Below(100);
    if (draw < 55) {
        g.text = rng_.Pick(KeyNames());
    } else if (draw < 92) {
        // Mostly the letters of the answer choices, else any letter or digit.
        static const char kCharacters[] = "abcdeABCDEabcdefghijklmnopqrstuvwxyz0123456789";
        g.kind = Gesture::Character;
        g.text = QString(QLatin1Char(kCharacters[rng_.Below(int(sizeof kCharacters) - 1)]));
    } else {
        g.text = QStringLiteral("Ctrl+") + QChar(char('A' + rng_.Below(26)));
    }
    return g;
}

std::optional<Gesture> RandomInput::menuTitle(Window* window)
{
    if (!window->MenuBarModel())
        return std::nullopt;
    QMenuBar* bar = window->host()->menuBar();
    const QList<QAction*> titles = reachable(bar) ? visibleItems(bar->actions()) : QList<QAction*>();
    if (titles.isEmpty())
        return std::nullopt;
    Gesture g = aimedAt(Gesture::MenuTitle, window->host());
    g.widget = nullptr;   // found by the window's name, as a replay finds it
    g.text = rng_.Pick(titles)->text();
    return g;
}

}  // namespace trial
