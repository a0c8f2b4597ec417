#pragma once
// The menu bar of the application and of the hub: File, Options, Help.

#include "framework/Menu.h"

class MenuBar1 : public MenuBar {
    Q_OBJECT
public:
    // The one bar of the program, built on first use.
    static MenuBar1* instance();

private:
    MenuBar1();
    void Untitled0();   // File
    void Untitled1();   // Options
    void Untitled2();   // Help
};
