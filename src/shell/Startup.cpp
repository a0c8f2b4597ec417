#include "shell/Startup.h"

#include "framework/platform/ShownProbe.h"
#include "kits/speller/MagicSpeller.h"
#include "shell/App.h"
#include "shell/frmSplash.h"

void StartApplication()
{
    Platform::QuitWhenFirstShownIfAsked();
    App::instance();
    Application::OnQuit([] { MagicSpeller_release(); });
    // The splash is the default window and the only one that opens at start-up.
    frmSplash::instance();
}
