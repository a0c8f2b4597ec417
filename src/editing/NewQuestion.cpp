// "New": the fields become an empty question of the chapter shown last, not yet answered, at
// level 2, numbered after the last question of the loaded set and of the whole bank. Nothing is
// written until "Save"; the numbers are proposals and are not checked against the bank.

#include "mainwindow/frmMain.h"

#include "data/Text.h"
#include "mainwindow/EditState.h"
#include "framework/database/RecordSet.h"
#include "questions/QuestionQueries.h"
#include "shell/BankWrites.h"

namespace {

const QString kNewQuestionLevel = QStringLiteral("2");

int rowCount(const std::shared_ptr<RecordSet>& set)
{
    return set ? set->RecordCount() : 0;
}

QString oneMore(const QString& count)
{
    return QString::number(qint64(text::Val(count)) + 1);
}

}  // namespace

void frmMain::cmdNew_Action()
{
    // A question that could not be saved is not begun; an edit of the shown question not stored
    // yet would be emptied away.
    if (bank::RefusedBeforeStoring(QRVL2D.get()) || mainwindow::RefusedWhileTyping(*this))
        return;
    mainwindow::SetState(*this, mainwindow::EditState::New);
    cmdTeach->SetVisible(false);
    cmdTeach2->SetVisible(false);

    cmdNew->SetEnabled(false);
    cmdSave->SetVisible(true);
    cmdSave->SetEnabled(true);
    cmdDelete->SetEnabled(false);
    cmdSave2->SetVisible(false);

    for (MagicSpellerTA* area : {txtQuestion, txtA, txtB, txtC, txtD})
        area->SetText(QString());
    txtAnswer->SetText(QString());
    txtRemember->SetText(questions::kNotYetAnswered);
    txtLevel->SetText(kNewQuestionLevel);
    CallFonts();
    // The notes of the question stored last carry over.
    txtNotes->SetText(txtTemp->Text());
    txtAnswer->SetVisible(true);

    txtCount->SetText(text::FormatWhole(rowCount(rs)));
    txtQNUM->SetText(oneMore(txtCount->Text()));
    txtSqlCall->SetText(text::FormatWhole(bankCount));
    txtCall->SetText(oneMore(txtSqlCall->Text()));

    txtQuestion->SetFocus();
    if (cmdCopy->Visible())
        cmdCopy->SetEnabled(false);
}
