#include "mainwindow/DamagedBank.h"

#include "framework/database/DamagedFiles.h"
#include "framework/database/Database.h"
#include "shell/BankWrites.h"

namespace mainwindow {

namespace {

void showReadOnly(frmMain& w)
{
    w.lblCovemark->SetText(kBankReadOnly);
    w.lblCovemark->SetBold(true);
    w.lblCovemark->SetHelpTag(bank::DamagedForTheRun());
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
