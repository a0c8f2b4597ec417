#include "editing/TeachMediaLink.h"

#include "mainwindow/frmMain.h"

#include <QPointer>

namespace editing {

frmMain* OpenMainWindow()
{
    return frmMain::exists() ? frmMain::instance() : nullptr;
}

void CloseWithMainWindow(Window& editor)
{
    frmMain* main = OpenMainWindow();
    if (!main)
        return;
    QPointer<Window> alive(&editor);
    QObject::connect(main, &QObject::destroyed, &editor, [alive] {
        if (alive && !alive->IsClosed())
            alive->Close();
    });
}

}  // namespace editing
