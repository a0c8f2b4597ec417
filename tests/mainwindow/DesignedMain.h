#pragma once
// The main window as its creation leaves it: the real window record, controls and menu
// handlers, with the Open handler left out. The Open handler replaces many designed values
// (placeholders, the answer mode's buttons, the first question), so the designed state is
// only seen on a window that skips it.

#include "mainwindow/frmMain.h"

class DesignedMain : public frmMain {
    QV_WINDOW(DesignedMain)
public:
    void Event_Open() override { SetResizeMode(0); }
};
