// "Commit" in copy mode: every question of the chosen chapter is copied, as new questions, into
// the destination chapter, which is made first when it is missing and the user agrees.

#include "contents/ChapterTools.h"

#include "data/Text.h"

namespace chapters {
namespace {

// The copies carry the question, its numbers, choices, notes, marker, teaching text and level;
// no picture, video or answer memory. The rows to copy are read before any is inserted, so a
// chapter copied into itself is doubled once. One transaction.
bool copyQuestions(const std::shared_ptr<Database>& bank, const QString& from, const QString& to)
{
    Transaction copy(bank);
    bank->SQLExecute(QStringLiteral(
        "INSERT INTO Questions (Question, Answer, QNUM, Call, A, B, C, D, Chapter, Memo, Remember, Teach, FF) "
        "SELECT IFNULL(Question, ''), IFNULL(Answer, ''), IFNULL(QNUM, ''), IFNULL(Call, ''), IFNULL(A, ''), "
        "IFNULL(B, ''), IFNULL(C, ''), IFNULL(D, ''), ?, IFNULL(Memo, ''), IFNULL(Remember, ''), "
        "IFNULL(Teach, ''), IFNULL(FF, '') "
        "FROM Questions WHERE UPPER(Chapter) = ? ORDER BY ID"),
        {to, Key(from)});
    return !bank->Error() && copy.Commit();
}

// Makes the missing destination through the tools' own buttons and copies into it by a second
// "Commit". True when the questions were copied.
bool createAndCopy(frmContents* hub, const QString& source, const QString& destination)
{
    if (!Dialogs::MsgBoxYesNo(QStringLiteral("You have no chapter named ") + destination + QStringLiteral(".")
                              + text::CR + QStringLiteral("Would you like me to create it for you?")))
        return false;

    hub->cmdNew->SetEnabled(true);
    hub->cmdSave->SetEnabled(true);
    hub->txtNewChapter->SetText(destination);
    hub->txtCheck->SetText(destination);
    hub->cmdNew->Push();
    hub->txtNewChapter->SetText(destination);
    hub->cmdSave->Push();
    if (Application::QuitRequested())
        return false;
    hub->cmdCopy->SetEnabled(true);
    hub->cmdInput->SetEnabled(true);
    hub->txtNewChapter->SetText(source);
    hub->cmdCopy->Push();
    // The user may decline the copy the second time: the new chapter then stays empty and the
    // notice, which says the questions were copied, is not shown.
    if (!CopyChapter(hub))
        return false;
    Dialogs::MsgBox(QStringLiteral(" Chapter ") + destination + QStringLiteral(" has been created.") + text::CR
                    + QStringLiteral("All ") + source + QStringLiteral(" questions have been copied to ")
                    + destination);
    return true;
}

}  // namespace

bool CopyChapter(frmContents* hub)
{
    const QString source = SourceChapter(hub);
    const QString destination = hub->txtRename->Text();
    if (!Dialogs::MsgBoxYesNo(QStringLiteral("Are you sure you want to copy the questions from ") + source
                              + QStringLiteral(" to ") + destination + QStringLiteral("?")))
        return false;
    if (source.isEmpty()) {
        Dialogs::MsgBox(QStringLiteral("Please select a chapter on the list to copy."));
        return false;
    }
    if (Destination(hub).isEmpty()) {
        Dialogs::MsgBox(QStringLiteral("Please type in your detination chapter."));
        hub->txtRename->SetFocus();
        return false;
    }

    hub->CheckList();
    if (hub->txtCheck->Text().isEmpty())
        return createAndCopy(hub, source, destination);

    if (!copyQuestions(hub->QRVL2D, source, Destination(hub)))
        return false;
    Dialogs::MsgBox(QStringLiteral("Mission Accomplished") + text::CR + QStringLiteral("All questions have been copied from ")
                    + source + QStringLiteral(" to ") + destination + QStringLiteral("."));
    hub->cmdCancel->Push();
    return true;
}

}  // namespace chapters

void frmContents::CallCopy()
{
    chapters::CopyChapter(this);
}

void frmContents::CallMessage()
{
    Dialogs::MsgBox(QStringLiteral("Cannot Delete Or Rename A Core Chapter"));
}
