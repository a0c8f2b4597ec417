/*
 * Ties lblCovemark to the read-only state of QRVL2D, which the lambda reads afresh; without a
 * connection it does nothing.
 */
#include "mainwindow/DamagedBank.h"

#include "framework/database/Database.h"
#include "shell/ReadOnlyBank.h"

namespace mainwindow {

void WatchBankDamage(frmMain& w)
{
    if (!w.QRVL2D)
        return;
    bank::ShowReadOnlyState(w, w.lblCovemark, [&w] { return w.QRVL2D.get(); });
}

}  // namespace mainwindow
