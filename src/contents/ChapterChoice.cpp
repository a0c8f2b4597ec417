// Choosing what the program works on: a chapter from the list, or the whole bank through the
// label "Find All"; and the reset of the Question Memory of that choice.

#include "contents/ChapterTools.h"
#include "contents/HubTexts.h"
#include "data/Text.h"
#include "framework/ChangeHeld.h"
#include "shell/BankWrites.h"

#include <QPointer>

void frmContents::List1_Change()
{
    const QString chosen = List1->Text();   // empty when the change left no row chosen
    txtChapter->SetText(chosen);
    txtNewChapter->SetText(chosen);
    cmdDelete->SetEnabled(!txtChapter->Text().isEmpty());
    cmdLoadChapter->SetEnabled(!text::SameText(txtChapter->Text(), hub::kWholeBank));
    txtK->SetText(chosen);

    QPointer<frmContents> self(this);
    cmdGet->Push();
    if (!self || IsClosed())
        return;
    GetLastScore();
}

void frmContents::List1_MouseEnter()
{
    // The list opens a chapter on a double-click; the hand says so. Nothing sets it back.
    List1->SetMouseCursor(MouseCursor::PointingHand);
}

bool frmContents::Reset_KeyDown(const QString&)
{
    return false;
}

void frmContents::ShowChosenChapter(const QString& chapter)
{
    txtK->SetText(chapter);
    txtChapter->SetText(chapter);
    // "Load All Chapters" loads the whole bank; "Load Chapter" has nothing to add to it.
    cmdLoadChapter->SetEnabled(!text::SameText(chapter, hub::kWholeBank));
    int row = List1->ListCount() - 1;
    while (row >= 0 && !text::SameText(List1->List(row), chapter))
        --row;
    const ChangeHeld held(List1);
    List1->SetListIndex(row);
}

void frmContents::chooseWholeBank()
{
    ShowChosenChapter(hub::kWholeBank);
}

bool frmContents::Reset_MouseDown(int, int)
{
    chooseWholeBank();
    cmdGet->Push();
    return false;
}

void frmContents::cmdReset_Action()
{
    if (bank::RefusedBeforeStoring(QRVL2D.get()))
        return;
    const bool wholeBank = text::SameText(txtK->Text(), hub::kWholeBank);
    const QString question = (wholeBank
            ? QStringLiteral("Are you sure you want to delete the Question Memory For The Entire Database? ")
            : QStringLiteral("Are you sure you want to delete the Question Memory For This Chapter? "))
        + text::CR + text::CR
        + QStringLiteral("The Question Memory remembers all the questions you incorrectly answered and displays "
                         "the statitics on the Table Of Content Window.  Deleting it will reset your questions "
                         "statistics to 0.");
    if (Dialogs::MsgBoxYesNo(question, DefaultAnswer::No)) {
        SetMouseCursor(Cursor::Wait);
        // One statement in one transaction: the reset lands whole or not at all. The main
        // window, which may hold a session in progress, is left alone.
        const bool cleared = chapters::InOneTransaction(*QRVL2D, [&] {
            return wholeBank
                ? QRVL2D->SQLExecute(QStringLiteral("UPDATE Questions SET X = '', Remember = 'R'"))
                : QRVL2D->SQLExecute(QStringLiteral("UPDATE Questions SET X = '', Remember = 'R' WHERE UPPER(Chapter) = ?"),
                                     {chapters::Key(txtK->Text())});
        });
        SetMouseCursor(Cursor::Arrow);
        if (!cleared)
            bank::TellNotDone(QStringLiteral("The Question Memory was not cleared."), *QRVL2D);
    }
    cmdGet->Push();
}
