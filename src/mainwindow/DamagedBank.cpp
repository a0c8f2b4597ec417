#include "mainwindow/DamagedBank.h"

#include "framework/database/DamagedFiles.h"
#include "framework/database/Database.h"

namespace mainwindow {

namespace {

void showReadOnly(frmMain& w)
{
    w.lblCovemark->SetText(kBankReadOnly);
    w.lblCovemark->SetBold(true);
    w.lblCovemark->SetHelpTag(Database::DamagedReason()
                              + QStringLiteral(" Nothing more will be stored in it until the program is started again."));
}

}  // namespace

void WatchBankDamage(frmMain& w)
{
    if (!w.QRVL2D)
        return;
    if (w.QRVL2D->Damaged()) {
        showReadOnly(w);
        return;
    }
    damagedfiles::WhenFound(&w, [&w](const QString&) {
        if (w.QRVL2D && w.QRVL2D->Damaged())
            showReadOnly(w);
    });
}

}  // namespace mainwindow
