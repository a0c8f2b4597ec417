// "Add New Chapter" with its "Save", and "Delete Chapter".

#include "contents/ChapterTools.h"

#include "data/Text.h"
#include "shell/BankWrites.h"

void frmContents::cmdNew_Action()
{
    if (bank::RefusedBeforeStoring(QRVL2D.get()))
        return;
    txtNewChapter->SetText(QString());
    txtNewChapter->SetEnabled(true);
    cmdNew->SetEnabled(false);
    cmdSave->SetEnabled(true);
    cmdDelete->SetEnabled(false);
    txtNewChapter->SetFocus();
    lblSource->SetText(QStringLiteral("Enter New Chapter Name Below"));
}

void frmContents::cmdSave_Action()
{
    const QString notAdded = QStringLiteral("The chapter was not added.");
    if (bank::RefusedBeforeStoring(QRVL2D.get()))
        return;

    // Names are not kept unique: a second chapter of a name already there is the user's to make.
    DatabaseRecord chapter;
    chapter.Column(QStringLiteral("Chapter"), text::Trim(txtNewChapter->Text()));
    // A refused row is not listed; the name stays typed and "Save" stays offered.
    if (!bank::Checked(QRVL2D->InsertRecord(QStringLiteral("Chapters"), chapter), notAdded, *QRVL2D))
        return;

    // The list shows the name as typed until it is next filled from the table; it is not chosen.
    List1->AddRow(txtNewChapter->Text());
    cmdSave->SetEnabled(false);
    cmdNew->SetEnabled(true);
    cmdDelete->SetEnabled(true);
}

void frmContents::cmdDelete_Action()
{
    if (bank::RefusedBeforeStoring(QRVL2D.get()))
        return;
    const QString chapter = chapters::SourceChapter(this);
    if (chapter.isEmpty()) {
        Dialogs::MsgBox(QStringLiteral("Please select a chapter on the list to delete."));
        return;
    }
    if (chapters::RefusedWhileMainWindowOpen())
        return;
    if (!Dialogs::MsgBoxYesNo(QStringLiteral("Do you really want to delete chapter ") + chapter
                              + QStringLiteral("? This process will remove not only the chapter, but all the "
                                               "questions associated with this chapter.  This process cannot be "
                                               "undone."),
                              DefaultAnswer::No))
        return;

    // The chapter's questions and its first row go together, or nothing goes.
    const bool deleted = chapters::InOneTransaction(*QRVL2D, [&] {
        return QRVL2D->SQLExecute(QStringLiteral("DELETE FROM Questions WHERE UPPER(Chapter) = ?"),
                                  {chapters::Key(chapter)})
            && chapters::OnFirstRow(*QRVL2D, chapter, QStringLiteral("DELETE FROM Chapters WHERE ID = ?"));
    });
    if (!deleted) {
        bank::TellNotDone(QStringLiteral("The chapter was not deleted."), *QRVL2D);
        return;
    }

    List1->RemoveRow(List1->ListIndex());
    cmdDelete->SetEnabled(false);
    // A second row of the name keeps the chapter choosable; otherwise it is gone.
    if (chapters::FirstChapterRow(*QRVL2D, chapter) == 0)
        chapters::FollowChapter(this, chapter, QString());
}
