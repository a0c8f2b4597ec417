// Showing the current question: the row under the question set is copied into the window's
// mirror fields, where judging, speech, printing and editing read it back.

#include "mainwindow/frmMain.h"

#include "data/Text.h"
#include "mainwindow/EditState.h"
#include "mainwindow/ShownRow.h"
#include "framework/database/RecordSet.h"
#include "questions/Position.h"
#include "questions/QuestionQueries.h"
#include "questions/ReloadSteps.h"

namespace {

const QString kCloneSwitch = QStringLiteral("Clone");

}  // namespace

void frmMain::UpdateDisplay()
{
    // The fields are about to show a stored row: a new question not yet saved is given up, so
    // that "Save" can never store a copy of the question shown.
    mainwindow::EndAdd(*this);

    // Past the last row, or in a set without rows, every column reads as the empty text, so
    // an empty set shows empty fields.
    RecordSet& row = questions::QuestionSet(*this);
    for (const auto& [column, field] : mainwindow::RowMirrors(*this))
        field->SetText(row.Field(column).StringValue());
    // "T", "P" and "V" belong to the question shown, whichever command showed it.
    cmdTeach2->SetVisible(!txtTeach->Text().isEmpty());
    cmdPicture->SetVisible(!txtImage->Text().isEmpty());
    cmdVideo->SetVisible(!txtVideo->Text().isEmpty());

    txtCount->SetText(text::FormatWhole(row.RecordCount()));
    CallFonts();
    ShowPositionMark();

    // Once after a saved session is loaded: its counters and last position come with its rows.
    if (text::SameText(txtCloneTell->Text(), kCloneSwitch)) {
        txtCorrect->SetText(row.Field(QStringLiteral("Right")).StringValue());
        txtIncorrect->SetText(row.Field(QStringLiteral("Wrong")).StringValue());
        txtScore->SetText(row.Field(QStringLiteral("Score")).StringValue());
        txtLastClone->SetText(row.Field(QStringLiteral("MarkLast")).StringValue());
    }
    txtCloneTell->SetText(QString());
}

void frmMain::UpDateCall()
{
    questions::RecountBank(*this);
    if (!questions::TakeSetIfRead(*this, questions::SelectChapter(QRVL2D, txtK->Text())))
        return;
    txtCount->SetText(text::FormatWhole(rs->RecordCount()));
}

// The question shown: its position and its row. Typing and answering leave it as it is.
QString frmMain::SceneKey() const
{
    if (!rs)
        return txtSet->Text();
    return txtSet->Text() + QLatin1Char('/') + QString::number(rs->RowNumber()) + QLatin1Char('/')
        + rs->Field(QStringLiteral("ID")).StringValue();
}

// A choice left on would stand beside a question it was not made on, and a click on it would
// change nothing.
void frmMain::Event_SceneChanged()
{
    questions::ClearChoice(*this);
}
