#include "shell/Startup.h"

#include "framework/platform/ShownProbe.h"
#include "kits/speller/MagicSpeller.h"
#include "shell/App.h"
#include "shell/frmSplash.h"

#include <QGuiApplication>

void StartApplication()
{
    Platform::QuitWhenFirstShownIfAsked();
    // A window or message box without a title of its own is titled with the program's name.
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Quorvel Tamsique"));
    App::instance();
    Application::OnQuit([] { MagicSpeller_release(); });
    // The splash is the default window and the only one that opens at start-up.
    frmSplash::instance();
}
