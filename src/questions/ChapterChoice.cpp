// Choosing a chapter in the main window's chapter popup: the chapter (or the whole bank for
// "All") becomes the question set, and the session starts counting afresh. The hub's own
// filter stays as it is.

#include "mainwindow/frmMain.h"

#include "appearance/TextSettings.h"
#include "data/Text.h"
#include "editing/LockState.h"
#include "framework/database/RecordSet.h"
#include "questions/Position.h"
#include "questions/QuestionQueries.h"
#include "questions/ReloadSteps.h"

namespace {

const QString kPopupPrompt = QStringLiteral("List Of Chapters");

}  // namespace

void frmMain::cmb1_Change()
{
    if (cmb1->Text() == kPopupPrompt)
        return;

    txtAnswer->SetVisible(false);
    txtSA->SetVisible(false);
    // Every position counts again. No commit here: the next answer or leaving makes it last.
    EmptyPositionMarks();
    lblX->SetText(QString());
    wq = questions::SelectMarks(QRVL2D);

    txtK->SetText(cmb1->Text());
    cs = questions::SelectWholeBank(QRVL2D);
    txtSqlCall->SetText(text::FormatWhole(cs->RecordCount()));
    questions::ReplaceQuestionSet(*this, questions::SelectFilter(QRVL2D, txtK->Text()));

    // The set shown is stored questions: an add under way has ended, and the menu offers the
    // lock item of the state the window is in.
    editing::OfferLockMenuItem(*this);
    cmdSave2->SetVisible(false);
    for (TextField* counter : {txtCount1, txtCorrect, txtIncorrect, txtScore})
        counter->SetText(QStringLiteral("0"));
    ProgressBar1->SetMaximum(int(text::Val(txtCount->Text())));

    const bool wholeBank = questions::IsWholeBank(txtK->Text());
    RenumberDatabase()->SetVisible(wholeBank);
    RenumberDatabase()->SetEnabled(wholeBank);
    RenumberQuestions()->SetVisible(!wholeBank);
    RenumberQuestions()->SetEnabled(!wholeBank);

    // The typeface, size and colour the font panel holds win over those just applied.
    appearance::ApplyTextSettings(*this);
    questions::SetPosition(*this, 1);
}
