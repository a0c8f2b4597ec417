// The main window's ways into the chapter review. The review walks the loaded set, which for
// the whole bank would read hundreds of questions, so the "Review" buttons refuse it; the menu
// item is offered only when the main window was opened on one chapter.

#include "mainwindow/frmMain.h"

#include "mainwindow/EditState.h"
#include "questions/QuestionQueries.h"
#include "review/frmRead.h"

namespace {

const QString kWholeBankRefused = QStringLiteral(
    "Cannot Use Review Mode When Selecting All Chapters. Select a single chapter to use this feature");

// The review walks the set through the fields, which would lose typing not stored yet.
void openReview(frmMain& w)
{
    if (mainwindow::RefusedWhileTyping(w))
        return;
    frmRead::instance()->Show();
}

void openReviewOfChapter(frmMain& w)
{
    if (questions::IsWholeBank(w.txtK->Text())) {
        Dialogs::MsgBox(kWholeBankRefused);
        return;
    }
    openReview(w);
}

}  // namespace

void frmMain::cmdReview1_Action()
{
    openReviewOfChapter(*this);
}

void frmMain::cmdReview_Action()
{
    openReviewOfChapter(*this);
}

bool frmMain::_OptionsReviewMode_Action()
{
    openReview(*this);
    return false;
}
