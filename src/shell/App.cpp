/*
 * Creates the single App on first use, holding MenuBar1's instance.
 */
#include "shell/App.h"

#include "shell/MenuBar1.h"

App& App::instance()
{
    static App app;
    return app;
}

App::App()
    : menuBar_(MenuBar1::instance())
{
}
