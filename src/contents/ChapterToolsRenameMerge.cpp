// "Commit" in rename and merge mode: a chapter takes a new name, or its questions move to
// another chapter (made first when the user agrees).

#include "contents/ChapterTools.h"

#include "data/Text.h"

namespace chapters {
namespace {

// Gives every question of chapter `from` the chapter `to`, and, when renaming, the first row of
// `from` the name too; one transaction.
bool moveChapter(const std::shared_ptr<Database>& bank, const QString& from, const QString& to, bool renameRow)
{
    Transaction move(bank);
    bank->SQLExecute(QStringLiteral("UPDATE Questions SET Chapter = ? WHERE UPPER(Chapter) = ?"), {to, Key(from)});
    if (renameRow && !bank->Error()) {
        // Only the first row of the old name: further rows of it stay as they are.
        const qint64 row = FirstChapterRow(*bank, from);
        if (row != 0)
            bank->SQLExecute(QStringLiteral("UPDATE Chapters SET Chapter = ? WHERE ID = ?"), {to, row});
    }
    return !bank->Error() && move.Commit();
}

void enable(std::initializer_list<PushButton*> buttons)
{
    for (PushButton* button : buttons)
        button->SetEnabled(true);
}

}  // namespace

bool RenameChapter(frmContents* hub)
{
    const QString source = SourceChapter(hub);
    if (source.isEmpty()) {
        Dialogs::MsgBox(QStringLiteral("Please select a chapter on the list to rename."));
        return false;
    }
    // A name of blanks only would be stored empty.
    if (Destination(hub).isEmpty()) {
        Dialogs::MsgBox(QStringLiteral("Please type your new chapter name in the box."));
        hub->txtRename->SetFocus();
        return false;
    }
    if (!Dialogs::MsgBoxYesNo(QStringLiteral("Do you really want to rename chapter ") + source
                              + QStringLiteral(" to ") + hub->txtRename->Text() + QStringLiteral("? "))) {
        enable({hub->cmdDelete, hub->cmdNew, hub->cmdInput, hub->cmdMerge});
        hub->txtRename->SetVisible(false);
        hub->cmdRename->SetEnabled(false);
        hub->cmdCancel->Push();
        return false;
    }
    enable({hub->cmdDelete, hub->cmdNew, hub->cmdInput});
    hub->txtRename->SetVisible(false);
    hub->cmdRename->SetVisible(false);

    // A taken name, in any case (the chapter's own name included), is refused.
    hub->CheckList();
    if (!hub->txtCheck->Text().isEmpty()) {
        Dialogs::MsgBox(QStringLiteral("You have a chapter named  ") + hub->txtCheck->Text()
                        + QStringLiteral(" If you would like to merge these chapters, please click on the Merge "
                                         "Button."));
        hub->cmdCancel->Push();
        return false;
    }

    const bool renamed = moveChapter(hub->QRVL2D, source, Destination(hub), true);
    hub->LoadList();
    hub->cmdCancel->Push();
    return renamed;
}

bool MergeChapter(frmContents* hub)
{
    const QString source = SourceChapter(hub);
    if (source.isEmpty()) {
        Dialogs::MsgBox(QStringLiteral("Please select a chapter from the list to move questions from"));
        return false;
    }
    // Questions moved to an empty name would belong to no chapter anyone could choose.
    if (Destination(hub).isEmpty()) {
        Dialogs::MsgBox(QStringLiteral("Please type your new chapter name in the box."));
        hub->txtRename->SetFocus();
        return false;
    }
    const QString destination = hub->txtRename->Text();

    hub->CheckList();
    if (hub->txtCheck->Text().isEmpty()
        && Dialogs::MsgBoxYesNo(QStringLiteral("You have no chapter named ") + destination + QStringLiteral(".")
                                + text::CR + QStringLiteral("Would you like me to create it for you?"))) {
        // Made through the tools' own buttons, then merged by a second "Commit".
        enable({hub->cmdNew, hub->cmdSave});
        hub->cmdNew->Push();
        hub->txtNewChapter->SetText(destination);
        hub->cmdSave->Push();
        if (Application::QuitRequested())
            return false;
        enable({hub->cmdMerge, hub->cmdInput});
        hub->txtNewChapter->SetText(source);
        hub->cmdMerge->Push();
        // The new chapter stays when the user declines the merge; then no question has moved
        // and the notice, which says they have, is not shown.
        if (!MergeChapter(hub))
            return false;
        Dialogs::MsgBox(QStringLiteral(" Chapter ") + destination + QStringLiteral(" has been created.") + text::CR
                        + QStringLiteral("All ") + source + QStringLiteral(" questions have been merged with ")
                        + destination + QStringLiteral(" questions."));
        return true;
    }

    if (!Dialogs::MsgBoxYesNo(QStringLiteral("Do you really want to merge chapter ") + source
                              + QStringLiteral(" with ") + destination + QStringLiteral("? "))) {
        hub->cmdCancel->Push();
        return false;
    }
    enable({hub->cmdDelete, hub->cmdNew, hub->cmdInput});
    hub->txtRename->SetVisible(false);
    hub->cmdRename->SetEnabled(false);
    enable({hub->cmdMerge, hub->cmdCopy});
    const bool merged = moveChapter(hub->QRVL2D, source, Destination(hub), false);
    hub->cmdCancel->Push();
    return merged;
}

}  // namespace chapters
