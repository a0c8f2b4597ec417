// The question-copy panel: "Transport" opens and closes it, a chapter chosen in its list is
// the target, and "Add" inserts the shown question, as its fields read, as a new question at
// the end of that chapter, numbered after the chapter's and the bank's counts. The copy has
// no picture, video or answer memories and is not yet answered.

#include "mainwindow/frmMain.h"

#include "data/Text.h"
#include "mainwindow/EditState.h"
#include "framework/Application.h"
#include "framework/database/Database.h"
#include "framework/database/DatabaseRecord.h"
#include "framework/database/RecordSet.h"
#include "questions/QuestionQueries.h"
#include "questions/ReloadSteps.h"
#include "shell/BankWrites.h"

#include <QPointer>

namespace {

const QString kChooseChapter = QStringLiteral("Choose Chapter");
const QString kReady = QStringLiteral("Ready");
const QString kWorking = QStringLiteral("Working");
const QColor kReadyColor(64, 128, 0);
const QColor kWorkingColor(0, 128, 255);
const QString kNotCopied = QStringLiteral("The question was not copied.");

void showStatus(frmMain& w, const QString& status, const QColor& back)
{
    w.txtMessage->SetText(status);
    w.txtMessage->SetBackColor(back);
}

QString plusOne(const QString& count)
{
    return text::FormatWhole(text::Val(count) + 1);
}

void countTargetChapter(frmMain& w)
{
    w.xc = questions::SelectChapter(w.QRVL2D, w.txtSelectChapter->Text());
    w.txtQuestionCount->SetText(text::FormatWhole(w.xc->RecordCount()));
}

// The copy's columns, each from the field that shows it, trimmed.
DatabaseRecord copyOfShownQuestion(const frmMain& w)
{
    const std::pair<const char*, const Control*> columns[] = {
        {"Question", w.txtQuestion}, {"Answer", w.txtAnswer},       {"QNUM", w.txtAddChapter},
        {"Call", w.txtAddData},      {"A", w.txtA},                 {"B", w.txtB},
        {"C", w.txtC},               {"D", w.txtD},                 {"Chapter", w.txtSelectChapter},
        {"Memo", w.txtNotes},        {"FF", w.txtLevel},            {"Teach", w.txtTeach},
    };
    DatabaseRecord record;
    for (const auto& [column, field] : columns)
        record.Column(QString::fromLatin1(column), text::Trim(field->Text()));
    record.Column(QStringLiteral("Remember"), questions::kNotYetAnswered);
    return record;
}

}  // namespace

void frmMain::cmdTransfer_Action()
{
    List1->DeleteAllRows();
    grpWendlorn->SetVisible(!grpWendlorn->Visible());

    // A short list, filled in one go: nothing can come between its rows.
    const std::shared_ptr<RecordSet> chapters = questions::SelectChapterList(QRVL2D);
    QStringList rows;
    for (chapters->MoveFirst(); !chapters->EOF(); chapters->MoveNext())
        rows << chapters->Field(QStringLiteral("Chapter")).StringValue();
    List1->AddRows(rows);
}

void frmMain::List1_Change()
{
    // Emptying the list for a refill is no choice: the target and its counts stay.
    if (List1->ListIndex() < 0)
        return;
    showStatus(*this, kReady, kReadyColor);
    txtSelectChapter->SetText(List1->Text());
    countTargetChapter(*this);
    // The bank's count as last computed; Add counts it again.
    txtDatabaseCount->SetText(txtSqlCall->Text());
    cmdAdd->SetEnabled(true);
}

void frmMain::cmdAdd_Action()
{
    // A question being added is not a stored one yet: "Save" it first.
    if (bank::RefusedBeforeStoring(QRVL2D.get()) || mainwindow::RefusedWhileAdding(*this))
        return;
    Timer2->SetMode(Timer::ModeSingle);
    showStatus(*this, kWorking, kWorkingColor);
    if (txtQuestionCount->Text().isEmpty())
        txtQuestionCount->SetText(QStringLiteral("0"));
    txtAddChapter->SetText(plusOne(txtQuestionCount->Text()));
    txtAddData->SetText(plusOne(txtSqlCall->Text()));

    if (!QRVL2D)
        return;
    if (!QRVL2D->InsertRecord(QStringLiteral("Questions"), copyOfShownQuestion(*this))) {
        // Nothing copied: the counts stay, and the shown question is not stored either.
        showStatus(*this, kReady, kReadyColor);
        bank::TellNotDone(kNotCopied, *QRVL2D);
        return;
    }
    GetDataBaseNumber();

    // "Update" reloads the filter's chapter by name: with the whole bank loaded it would find
    // nothing and leave the window without a question, so there the shown question stays as
    // it is and its edits wait for the user's own "Update".
    if (questions::IsWholeBank(txtK->Text()))
        return;
    cmdSave2->Push();
}

void frmMain::GetDataBaseNumber()
{
    questions::RecountBank(*this);
    txtDatabaseCount->SetText(txtSqlCall->Text());
    countTargetChapter(*this);
}

void frmMain::Timer2_Action()
{
    showStatus(*this, kReady, kReadyColor);
}

void frmMain::cmdCancel_Action()
{
    grpWendlorn->SetVisible(false);
}
