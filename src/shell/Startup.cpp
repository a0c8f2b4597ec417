#include "shell/Startup.h"

void StartApplication()
{
}
