// Quorvel Tamsique: starts the application and runs its event loop.

#include "framework/Application.h"
#include "shell/GraphicalSession.h"
#include "shell/Startup.h"

int main(int argc, char** argv)
{
    {
        const shell::GraphicalSessionGuard display;
        Application::Initialize(argc, argv);
    }
    StartApplication();
    return Application::Run();
}
