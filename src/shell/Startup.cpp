#include "shell/Startup.h"

#include "framework/database/RunBank.h"

#include "framework/platform/ShownProbe.h"
#include "kits/speller/MagicSpeller.h"
#include "shell/App.h"
#include "shell/frmSplash.h"

#include <QCoreApplication>

void StartApplication()
{
    Platform::QuitWhenFirstShownIfAsked();
    // A window or message box without a title of its own is titled with the program's name. It is
    // the application's name, not a display name: the platform would append a display name to
    // every title, and the titles name the program already.
    QCoreApplication::setApplicationName(QStringLiteral("Quorvel Tamsique"));
    App::instance();
    // The first window to need the bank opens it for the run.
    runbank::LetGo();
    Application::OnQuit([] { MagicSpeller_release(); });
    // The splash is the default window and the only one that opens at start-up.
    frmSplash::instance();
}
