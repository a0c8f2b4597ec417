// Opening the hub: the connection, the chapter list, the last session, the statistics, the
// stored skin, the high score and the window-size mode, in that order.

#include "contents/frmContents.h"

#include "contents/HubTexts.h"
#include "framework/database/Database.h"
#include "shell/BankConnection.h"
#include "shell/BankWrites.h"
#include "shell/ReadOnlyBank.h"

#include <QPointer>

namespace {

// After the opening reads: the start-up hub ends the program on a bank it could not read; a hub
// opened later in the run says so in one line and stays, with what it could read, for the user to
// go on or quit.
bool unreadable(bool startUp, const bank::ReadCheck& reads)
{
    return startUp ? reads.Failed() && bank::QuitIfReadFailed(reads.Bank())
                   : reads.Told(QStringLiteral("The question bank could not be read."));
}

}  // namespace

void frmContents::Event_Open()
{
    txtWz->SetText(QStringLiteral("1"));
    SetResizeMode(0);

    // The hub that opens the bank is the program's start-up: a bank it cannot read ends the run.
    const bool startUp = !bank::Opened();
    QRVL2D = bank::ForWindow();
    if (!QRVL2D)
        return;
    bank::ReadCheck reads(*QRVL2D);
    bank::ShowReadOnlyState(*this, lblReadOnly, [this] { return QRVL2D.get(); });

    grpWendlorn->SetVisible(true);
    CallSettings2();
    LoadList();
    GetScore();

    // The statistics walk yields to the event loop; the user may close the hub meanwhile.
    QPointer<frmContents> self(this);
    opening_ = true;
    cmdGet->Push();
    if (!self || IsClosed())
        return;
    opening_ = false;
    if (unreadable(startUp, reads))
        return;

    for (const QString& name : hub::kSkinPopupRows)
        cmbSkin->AddRow(name);
    applySkin(SkinSource::Stored);
    GetLastScore();

    rs = QRVL2D->SQLSelect(QStringLiteral("SELECT * FROM Recall ORDER BY ID LIMIT 1"));
    if (unreadable(startUp, reads))
        return;
    txtDetect->SetText(rs->Field(QStringLiteral("Count")).StringValue());
    SetTitle(hub::kDesignedTitle + QStringLiteral(" - ") + txtDetect->Text());
    setSizeModeMenus();
    // The hub begins with the choice of a chapter, not on a button Return would press.
    List1->SetFocus();

    // Maximises the hub, when the mode says so, once it has been shown.
    Timer2->SetMode(Timer::ModeSingle);
}

void frmContents::LoadList()
{
    // Table order. A chapter list is short: it is filled in one go, with no yield between rows.
    List1->DeleteAllRows();
    rs = QRVL2D->SQLSelect(QStringLiteral("SELECT ID, Chapter, Line FROM Chapters ORDER BY ID"));
    for (rs->MoveFirst(); !rs->EOF(); rs->MoveNext())
        List1->AddRow(rs->Field(QStringLiteral("Chapter")).StringValue());
}
