#include "InputScript.h"

#include "framework/Menu.h"
#include "framework/Window.h"
#include "framework/WindowHost.h"
#include "support/RealInput.h"

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <cstdlib>
#include <cxxabi.h>
#include <typeinfo>

namespace script {

QString KindOf(const Window* window)
{
    int status = 0;
    char* name = abi::__cxa_demangle(typeid(*window).name(), nullptr, nullptr, &status);
    const QString kind = QString::fromLatin1(status == 0 ? name : typeid(*window).name());
    std::free(name);
    return kind;
}

namespace {

Window* OpenWindowOf(const QString& kind)
{
    for (Window* window : Window::OpenWindows()) {
        if (window->Visible() && KindOf(window) == kind)
            return window;
    }
    return nullptr;
}

QMenu* MenuOf(QMenuBar* bar, const QString& title)
{
    return bar ? bar->findChild<QMenu*>(title) : nullptr;
}

// Where the control lies on the screen now; a null point when it is not there to be clicked.
QPoint Aim(const Step& step)
{
    Window* window = OpenWindowOf(step.window);
    if (!window)
        return {};
    WindowHost* top = window->host();
    if (step.control == QStringLiteral("#background"))
        return top->mapToGlobal(real::BackgroundOf(window));
    if (step.control.startsWith(QStringLiteral("menu:")) || step.control.startsWith(QStringLiteral("item:"))) {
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
            return {};   // a hidden item is not there to be clicked
        // A menu never shown yet has laid out no item: lay it out as it will drop down.
        if (menu->actionGeometry(item->action()).isEmpty())
            menu->adjustSize();
        return bar->mapToGlobal(title.bottomLeft() + QPoint(0, 1)) + menu->actionGeometry(item->action()).center();
    }
    auto* widget = top->findChild<QWidget*>(step.control);
    return widget ? widget->mapToGlobal(widget->rect().center()) : QPoint();
}

// The window the window system gives a click at `global`: an open popup takes every click, else
// the window the step is aimed at, else whatever window lies there.
QWidget* WindowTaking(const Step& step, QPoint global)
{
    if (QWidget* popup = QApplication::activePopupWidget())
        return popup;
    if (Window* window = OpenWindowOf(step.window); window && window->host()->geometry().contains(global))
        return window->host();
    return QApplication::topLevelAt(global);
}

}  // namespace

void ActivateAsTheWindowManagerDoes(const Step& step, const Spot& spot)
{
    if (!step.IsMouse() || spot.global.isNull())
        return;
    QWidget* top = WindowTaking(step, spot.global);
    if (!top || top->windowType() == Qt::Popup || top->isActiveWindow())
        return;
    top->activateWindow();
    QCoreApplication::processEvents();
}

QWidget* WidgetTaking(const Step& step, QPoint global)
{
    QWidget* top = WindowTaking(step, global);
    if (!top)
        return nullptr;
    QWidget* child = top->childAt(top->mapFromGlobal(global));
    return child ? child : top;
}

QString Step::Describe() const
{
    switch (kind) {
    case Kind::Click:
    case Kind::RightClick: {
        const QString what = (kind == Kind::RightClick ? QStringLiteral("right-click ") : QStringLiteral("click "))
            + window + QLatin1Char('/') + control;
        return afterMs < real::kOnItsOwn ? what + QStringLiteral(" +") + QString::number(afterMs) + QStringLiteral("ms") : what;
    }
    case Kind::Key:
        return QStringLiteral("key ") + QKeySequence(key | modifiers).toString();
    }
    return {};
}

void Give(const Step& step, Spot& spot, bool first)
{
    if (step.kind == Kind::Key) {
        QWindow* window = QGuiApplication::focusWindow();
        if (!window || !window->isVisible()) {
            // A popup that just closed gives the activation back a moment later.
            QCoreApplication::processEvents();
            window = QGuiApplication::focusWindow();
        }
        if ((!window || !window->isVisible()) && QApplication::activeWindow())
            window = QApplication::activeWindow()->windowHandle();
        spot.sent = window != nullptr;
        if (window)
            QTest::keyClick(window, Qt::Key(step.key), Qt::KeyboardModifiers(step.modifiers));
        return;
    }
    if (first) {
        spot.global = Aim(step);
        spot.sent = !spot.global.isNull();
    }
    if (!spot.sent)
        return;
    QWidget* top = WindowTaking(step, spot.global);
    if (!top)
        return;
    const QPoint at = top->mapFromGlobal(spot.global);
    if (step.kind == Kind::RightClick)
        real::RightClick(top, step.afterMs, at);
    else
        real::Click(top, step.afterMs, at);
    spot.pressStamp = real::LastPressStamp();
}

QString PathOf(const QObject* object)
{
    if (!object)
        return QStringLiteral("none");
    if (auto* action = qobject_cast<const QAction*>(object))
        return QStringLiteral("action:") + (action->objectName().isEmpty() ? action->text() : action->objectName());
    auto* widget = qobject_cast<const QWidget*>(object);
    if (!widget)
        return QString::fromLatin1(object->metaObject()->className());
    QString name;
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(QStringLiteral("qt_"))) {
            name = w->objectName();
            break;
        }
        if (w->isWindow())
            break;
    }
    Window* window = Window::FromWidget(const_cast<QWidget*>(widget));
    const QString top = window ? KindOf(window)
                               : QString::fromLatin1(widget->window()->metaObject()->className());
    return top + QLatin1Char('/') + name;
}

QString ControlOf(const QString& path)
{
    return path.mid(path.lastIndexOf(QRegularExpression(QStringLiteral("[/:]"))) + 1);
}

QString FocusPath()
{
    return PathOf(QApplication::focusWidget());
}

std::vector<Step> RandomSteps(const Vocabulary& vocabulary, std::mt19937& random, int length)
{
    const auto pick = [&random](auto n) { return int(random() % std::max<std::size_t>(1, n)); };
    std::vector<Step> steps;
    while (int(steps.size()) < length) {
        const int roll = pick(100);
        if (roll < 50 && !vocabulary.clicks.empty()) {
            Step step = vocabulary.clicks[pick(vocabulary.clicks.size())];
            // A quick series: a second press on the same control (a double-click) or on another.
            if (!steps.empty() && steps.back().IsMouse() && pick(3) == 0) {
                if (pick(2) == 0)
                    step = steps.back();
                step.afterMs = pick(2) == 0 ? 120 : 300;
            }
            steps.push_back(step);
        } else if (roll < 62 && !vocabulary.menus.empty()) {
            const Step& title = vocabulary.menus[pick(vocabulary.menus.size())];
            steps.push_back(title);
            std::vector<Step> items;
            const QString prefix = QStringLiteral("item:") + title.control.mid(5) + QLatin1Char('/');
            for (const Step& item : vocabulary.menus) {
                if (item.control.startsWith(prefix))
                    items.push_back(item);
            }
            if (!items.empty() && pick(4) != 0)
                steps.push_back(items[pick(items.size())]);
        } else if (!vocabulary.keys.empty()) {
            const auto& [key, modifiers] = vocabulary.keys[pick(vocabulary.keys.size())];
            Step step;
            step.kind = Kind::Key;
            step.key = key;
            step.modifiers = modifiers;
            steps.push_back(step);
        }
    }
    steps.resize(length);
    return steps;
}

}  // namespace script
