/*
 * Takes snapshots of the visible windows and tells those whose key differs between two of them.
 * Windows are matched by serial, so a snapshot holds no pointers and may outlive its windows.
 */
#include "framework/Scene.h"

#include "framework/Window.h"

#include <QPointer>

#include <algorithm>

namespace scene {

quint64 NewSerial()
{
    // Counting starts at 1, so 0 is never given.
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
    return shown;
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
        // A window in only one of the snapshots is skipped; both must be found before their keys
        // are read.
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
