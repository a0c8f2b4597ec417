#include "support/PasteByMenu.h"

#include "framework/Control.h"
#include "support/RealInput.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QMenu>
#include <QTimer>

#include <gtest/gtest.h>

namespace pastebymenu {
namespace {

QAction* pasteIn(QMenu* menu)
{
    for (QAction* action : menu->actions()) {
        if (action->isEnabled() && action->text().remove(QLatin1Char('&')).startsWith(QStringLiteral("Paste")))
            return action;
    }
    return nullptr;
}

// A menu a click never closes is closed after a user's longest wait, so the test fails rather
// than hangs.
constexpr qint64 kLongestWaitMs = 5000;

}  // namespace

bool FromTheContextMenu(Control* control)
{
    QWidget* widget = control ? control->widget() : nullptr;
    if (!widget) {
        ADD_FAILURE() << "no control to paste into";
        return false;
    }
    // A text area's menu runs a loop of its own, a line's pops up and returns: its "Paste" is
    // clicked from whichever loop runs once it is up.
    bool clicked = false;
    QElapsedTimer waited;
    waited.start();
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        QAction* paste = pasteIn(menu);
        if (paste && !clicked) {
            clicked = true;
            real::Click(menu, real::kOnItsOwn, menu->actionGeometry(paste).center());
        } else if (waited.elapsed() > kLongestWaitMs) {
            menu->close();
        }
    });
    poll.start(10);
    real::RightClick(widget);
    while (!clicked && waited.elapsed() <= kLongestWaitMs)
        real::Wait(10);
    real::Pump();
    poll.stop();
    if (QWidget* left = QApplication::activePopupWidget())
        left->close();
    if (!clicked)
        ADD_FAILURE() << "no contextual menu with \"Paste\" came up over " << control->Name().toStdString();
    return clicked;
}

void FromTheEditMenu(Window* window)
{
    real::ChooseFromMenuBar(window, QStringLiteral("EditMenu"), QStringLiteral("EditPaste"));
    real::Pump();
}

}  // namespace pastebymenu
