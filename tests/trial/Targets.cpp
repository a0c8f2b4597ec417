/*
 * Translates between widgets and their text names in both directions. Going out, a widget's
 * parents are climbed until one is a control of its window; coming back, the text is split at its
 * first dot and looked up among the windows open and visible at that moment. Both directions
 * compare the window's demangled C++ class name.
 */
#include "trial/Targets.h"

#include "framework/Window.h"

#include <QAbstractButton>
#include <QWidget>

#include <cstdlib>
#include <cxxabi.h>
#include <typeinfo>

namespace trial {

QString ClassName(const QObject* object)
{
    int status = 0;
    // The demangler allocates its result with malloc, hence the free below; when it fails, the raw
    // type name is used.
    char* name = abi::__cxa_demangle(typeid(*object).name(), nullptr, nullptr, &status);
    const QString result = status == 0 && name ? QString::fromLatin1(name) : QString::fromLatin1(typeid(*object).name());
    std::free(name);
    return result;
}

QString NameOf(QWidget* widget)
{
    Window* window = Window::FromWidget(widget);
    if (!window)
        return widget ? ClassName(widget) : QStringLiteral("nothing");
    // Climbing outwards from the widget makes the first match the innermost control.
    for (QWidget* w = widget; w; w = w->parentWidget()) {
        for (Control* c : window->Controls()) {
            if (c->widget() == w)
                return ClassName(window) + QLatin1Char('.') + c->Name();
        }
    }
    return ClassName(window);
}

QString Described(QWidget* widget)
{
    const auto* button = qobject_cast<QAbstractButton*>(widget);
    return QStringLiteral("%1 (%2%3)")
        .arg(NameOf(widget), QLatin1String(widget->metaObject()->className()),
             button ? QStringLiteral(" \"%1\"").arg(button->text()) : QString());
}

Window* WindowNamed(const QString& name)
{
    const QString windowName = name.section(QLatin1Char('.'), 0, 0);
    for (Window* w : Window::OpenWindows()) {
        if (w->Visible() && ClassName(w) == windowName)
            return w;
    }
    return nullptr;
}

QWidget* WidgetNamed(const QString& name)
{
    Window* window = WindowNamed(name);
    if (!window)
        return nullptr;
    // "frmMain.cmdClone" gives "cmdClone" here; a name without a dot gives an empty string and so
    // stands for the window.
    const QString control = name.section(QLatin1Char('.'), 1);
    if (control.isEmpty())
        return window->contentWidget();
    Control* c = window->Find(control);
    return c && c->widget() && c->widget()->isVisible() ? c->widget() : nullptr;
}

}  // namespace trial
