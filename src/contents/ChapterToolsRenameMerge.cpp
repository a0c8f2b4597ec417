// "Commit" in rename and merge mode: a chapter takes a new name, or its questions move to
// another chapter (made first when the user agrees).

#include "contents/ChapterTools.h"

#include "data/Text.h"
#include "shell/BankWrites.h"

namespace chapters {
namespace {

// Gives every question of chapter `from` the chapter `to`, and, when renaming, the first row of
// `from` the name too; the last session follows its questions, so that "Resume Test" finds them.
// One transaction. On failure the user is told `notDone` and the bank is as it was.
bool moveChapter(Database& bank, const QString& from, const QString& to, bool renameRow, const QString& notDone)
{
    const bool moved = InOneTransaction(bank, [&] {
        return bank.SQLExecute(QStringLiteral("UPDATE Questions SET Chapter = ? WHERE UPPER(Chapter) = ?"),
                               {to, Key(from)})
            && bank.SQLExecute(QStringLiteral("UPDATE Settings1 SET Chapter = ? WHERE UPPER(Chapter) = ?"),
                               {to, Key(from)})
            && (!renameRow
                || OnFirstRow(bank, from, QStringLiteral("UPDATE Chapters SET Chapter = ? WHERE ID = ?"), {to}));
    });
    return moved || bank::TellNotDone(notDone, bank);
}

// The last-session panel names the chapter as it is stored now; the hub keeps the chapter it had
// chosen, which FollowChapter then moves along.
void showStoredSession(frmContents* hub)
{
    const QString filter = hub->txtK->Text();
    const QString chapter = hub->txtChapter->Text();
    hub->GetScore();
    hub->txtK->SetText(filter);
    hub->txtChapter->SetText(chapter);
}

const QString kNotRenamed = QStringLiteral("The chapter was not renamed.");
const QString kNotMoved = QStringLiteral("The questions were not moved.");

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

    // A failed lookup or change leaves the mode on with the new name typed, to try again.
    if (!LookUpDestination(hub, kNotRenamed)) {
        EnterMode(hub, hub->lblSelect->Text());
        return false;
    }
    // A taken name, in any case (the chapter's own name included), is refused.
    if (!hub->txtCheck->Text().isEmpty()) {
        Dialogs::MsgBox(QStringLiteral("You have a chapter named  ") + hub->txtCheck->Text()
                        + QStringLiteral(" If you would like to merge these chapters, please click on the Merge "
                                         "Button."));
        hub->cmdCancel->Push();
        return false;
    }

    const QString renamed = Destination(hub);
    if (!moveChapter(*hub->QRVL2D, source, renamed, true, kNotRenamed)) {
        EnterMode(hub, hub->lblSelect->Text());
        return false;
    }
    hub->LoadList();
    hub->cmdCancel->Push();
    showStoredSession(hub);
    FollowChapter(hub, source, renamed);
    return true;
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

    if (!LookUpDestination(hub, kNotMoved))
        return false;
    if (hub->txtCheck->Text().isEmpty()
        && Dialogs::MsgBoxYesNo(QStringLiteral("You have no chapter named ") + destination + QStringLiteral(".")
                                + text::CR + QStringLiteral("Would you like me to create it for you?"))) {
        // Made through the tools' own buttons, then merged by a second "Commit".
        if (!CreateDestination(hub, source, destination, kNotMoved))
            return false;
        enable({hub->cmdMerge, hub->cmdInput});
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
                              + QStringLiteral(" with ") + destination + QStringLiteral("? "),
                              DefaultAnswer::No)) {
        hub->cmdCancel->Push();
        return false;
    }
    enable({hub->cmdDelete, hub->cmdNew, hub->cmdInput});
    hub->txtRename->SetVisible(false);
    hub->cmdRename->SetEnabled(false);
    enable({hub->cmdMerge, hub->cmdCopy});
    const QString merged = Destination(hub);
    if (!moveChapter(*hub->QRVL2D, source, merged, false, kNotMoved)) {
        EnterMode(hub, hub->lblSelect->Text());
        return false;
    }
    hub->cmdCancel->Push();
    showStoredSession(hub);
    FollowChapter(hub, source, merged);
    return true;
}

}  // namespace chapters
