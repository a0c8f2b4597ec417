#include "framework/Scene.h"

#include "framework/Window.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

#include <algorithm>

namespace scene {

namespace {

const char* const kSerial = "qvSceneSerial";

// A dialog the program waits in (a message box, the print dialog) is numbered when first seen.
quint64 serialOfDialog(QWidget* dialog)
{
    QVariant serial = dialog->property(kSerial);
    if (!serial.isValid()) {
        serial = NewSerial();
        dialog->setProperty(kSerial, serial);
    }
    return serial.toULongLong();
}

bool onScreen(const Scene& in, quint64 window)
{
    return std::any_of(in.begin(), in.end(), [window](const ShownWindow& s) { return s.window == window; });
}

}  // namespace

quint64 NewSerial()
{
    static quint64 built = 0;
    return ++built;
}

Scene Current()
{
    Scene shown;
    for (Window* w : Window::OpenWindows()) {
        if (w->Visible())
            shown.append(ShownWindow{w->Serial(), w->SceneKey()});
    }
    for (QWidget* top : QApplication::topLevelWidgets()) {
        const Qt::WindowType type = top->windowType();
        if (top->isVisible() && type != Qt::Popup && type != Qt::ToolTip && !Window::FromWidget(top))
            shown.append(ShownWindow{serialOfDialog(top), QString()});
    }
    std::sort(shown.begin(), shown.end(), [](const ShownWindow& a, const ShownWindow& b) { return a.window < b.window; });
    return shown;
}

bool SameWindows(const Scene& a, const Scene& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const ShownWindow& x, const ShownWindow& y) { return x.window == y.window; });
}

Window* OpenedSince(const Scene& before)
{
    Window* last = nullptr;
    for (Window* w : Window::OpenWindows()) {
        if (w->Visible() && !onScreen(before, w->Serial()) && (!last || w->Serial() > last->Serial()))
            last = w;
    }
    return last;
}

void TellChanged(const Scene& before, const Scene& after)
{
    QList<QPointer<Window>> changed;
    for (Window* w : Window::OpenWindows()) {
        const auto find = [w](const Scene& in) {
            return std::find_if(in.begin(), in.end(), [w](const ShownWindow& s) { return s.window == w->Serial(); });
        };
        const auto was = find(before);
        const auto is = find(after);
        if (was != before.end() && is != after.end() && was->key != is->key)
            changed.append(w);
    }
    // A window's answer may close others: each is asked only while it is still open.
    for (const QPointer<Window>& w : std::as_const(changed)) {
        if (w && !w->IsClosed())
            w->Event_SceneChanged();
    }
}

}  // namespace scene
