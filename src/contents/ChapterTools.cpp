// The chapter tools' shared steps: the source chapter, chapter lookups by name, and the modes.

#include "contents/ChapterTools.h"

#include "contents/HubTexts.h"
#include "data/Text.h"
#include "mainwindow/frmMain.h"
#include "shell/BankWrites.h"

#include <QPointer>

namespace chapters {

QString SourceChapter(const frmContents* hub)
{
    // Trimmed as "Save" stores it: a row just added shows the name as typed until the list is refilled.
    return hub->List1->ListIndex() >= 0 ? text::Trim(hub->List1->Text()) : QString();
}

QString Key(const QString& name)
{
    return text::Upper(name);
}

qint64 FirstChapterRow(Database& bank, const QString& name)
{
    // Ordering by ID makes the choice definite when several rows differ only in case: with
    // "Algebra" at ID 4 and "ALGEBRA" at ID 9, either spelling gives 4. The name is not trimmed
    // here.
    auto row = bank.SQLSelect(QStringLiteral("SELECT ID FROM Chapters WHERE UPPER(Chapter) = ? ORDER BY ID LIMIT 1"),
                              {Key(name)});
    // 0 only means "no row" if the read worked, so bank.Error() has to be checked before acting on
    // it, as OnFirstRow does.
    return row->EOF() ? 0 : row->Field(QStringLiteral("ID")).IntegerValue();
}

bool InOneTransaction(Database& bank, const std::function<bool()>& change)
{
    Transaction scope(bank.shared_from_this());
    // The order matters: change never runs without an active transaction, and Commit is reached
    // only when change answered true.
    return scope.IsActive() && change() && scope.Commit();
}

bool OnFirstRow(Database& bank, const QString& name, const QString& sql, QVariantList params)
{
    const qint64 row = FirstChapterRow(bank, name);
    if (bank.Error())
        return false;
    // The ID goes in last, so the final placeholder in sql must be the one for the row: params
    // {"Optics"} and row 7 bind as "Optics", 7. params is a copy; the caller's list stays as it
    // was.
    params << row;
    return row == 0 || bank.SQLExecute(sql, params);
}

bool RefusedWhileMainWindowOpen()
{
    if (!frmMain::exists())
        return false;
    Dialogs::MsgBox(QStringLiteral(
        "Please leave the question window with Exit before you rename, merge or delete a chapter."));
    return true;
}

void FollowChapter(frmContents* hub, const QString& from, const QString& to)
{
    if (!text::SameText(hub->txtK->Text(), from))
        return;
    // The statistics yield while they fill the list, so the hub can be closed or destroyed before
    // the push returns.
    const QPointer<frmContents> alive(hub);
    if (to.isEmpty()) {
        // This pushes cmdGet itself, so the statistics need no second push here.
        hub->Reset_MouseDown(0, 0);   // "Find All"
    } else {
        // Both fields are set before the push: cmdGet filters by txtK and takes the summary's
        // chapter text from txtChapter.
        hub->txtK->SetText(to);
        hub->txtChapter->SetText(to);
        hub->cmdGet->Push();
    }
    if (alive && !hub->IsClosed())
        hub->GetLastScore();
}

bool LookUpDestination(frmContents* hub, const QString& notDone)
{
    hub->CheckList();
    return !hub->QRVL2D->Error() || bank::TellNotDone(notDone, *hub->QRVL2D);
}

bool CreateDestination(frmContents* hub, const QString& source, const QString& destination, const QString& notDone)
{
    // EnterMode turned this button off, and the steps below push it.
    hub->cmdNew->SetEnabled(true);
    hub->cmdSave->SetEnabled(true);
    hub->txtNewChapter->SetText(destination);
    hub->txtCheck->SetText(destination);
    hub->cmdNew->Push();
    // Set a second time because "Add New Chapter" can change the field, and "Save" must find the
    // destination in it.
    hub->txtNewChapter->SetText(destination);
    hub->cmdSave->Push();
    if (Application::QuitRequested())
        return false;
    hub->txtNewChapter->SetText(source);
    // CheckList searches for the name in txtRename, not for the argument, so destination must
    // match that field. It overwrites the txtCheck set above, which is then empty if no such
    // chapter was stored.
    return LookUpDestination(hub, notDone) && !hub->txtCheck->Text().isEmpty();
}

QString Destination(const frmContents* hub)
{
    return text::Trim(hub->txtRename->Text());
}

void EnterMode(frmContents* hub, const QString& word)
{
    // No name is asked for where the tool could not store it.
    if (bank::RefusedBeforeStoring(hub->QRVL2D.get()))
        return;
    hub->txtRename->SetVisible(true);
    hub->txtRename->SetFocus();
    hub->lblDes->SetVisible(true);
    hub->lblSource->SetText(QStringLiteral("Source Chapter"));
    hub->cmdRename->SetVisible(true);
    hub->cmdRename->SetEnabled(true);
    for (PushButton* button : {hub->cmdDelete, hub->cmdNew, hub->cmdInput, hub->cmdMerge, hub->cmdCopy})
        button->SetEnabled(false);
    // This label is the only record of the mode; "Commit" reads it to choose its command.
    hub->lblSelect->SetText(word);
}

}  // namespace chapters

// ---- The mode buttons, "Cancel" and "Commit"

void frmContents::cmdCopy_Action()
{
    chapters::EnterMode(this, QStringLiteral("Copy"));
}

void frmContents::cmdMerge_Action()
{
    chapters::EnterMode(this, QStringLiteral("Merge"));
}

void frmContents::cmdInput_Action()
{
    chapters::EnterMode(this, QStringLiteral("Rename"));
}

void frmContents::cmdCancel_Action()
{
    cmdNew->SetEnabled(true);
    cmdDelete->SetEnabled(true);
    txtRename->SetText(QString());
    cmdInput->SetEnabled(true);
    cmdMerge->SetEnabled(true);
    cmdRename->SetVisible(false);
    txtRename->SetVisible(false);
    lblDes->SetVisible(false);
    cmdCopy->SetEnabled(true);
    lblSelect->SetText(QString());
    lblSource->SetText(QStringLiteral("Source"));
    List1->SetFocus();
}

void frmContents::cmdRename_Action()
{
    if (bank::RefusedBeforeStoring(QRVL2D.get()))
        return;
    const QString mode = lblSelect->Text();
    // Copy comes before the main window check, so it also runs while that window is open. Any word
    // other than "Copy" or "Rename" leads to the merge.
    if (text::SameText(mode, QStringLiteral("Copy")))
        CallCopy();
    else if (chapters::RefusedWhileMainWindowOpen())
        return;
    else if (text::SameText(mode, QStringLiteral("Rename")))
        chapters::RenameChapter(this);
    else
        chapters::MergeChapter(this);
}

void frmContents::CheckList()
{
    // Looked up trimmed, as it will be stored: a name typed with blanks finds its chapter.
    auto found = QRVL2D->SQLSelect(
        QStringLiteral("SELECT Chapter FROM Chapters WHERE UPPER(Chapter) = ? ORDER BY ID LIMIT 1"),
        {chapters::Key(chapters::Destination(this))});
    // txtCheck receives the stored spelling, not the typed one: " algebra " shows "Algebra" if
    // that is the row's name.
    txtCheck->SetText(found->EOF() ? QString() : found->Field(QStringLiteral("Chapter")).StringValue());
}
