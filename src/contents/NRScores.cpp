// The simulated-exam window at work: the six high scores read over a fresh connection at the
// opening and on every choice, the average and total worked out from them, the explanation read
// aloud, and the launch of a category as the main window's chapter.

#include "contents/frmNR.h"

#include "contents/NRCategories.h"
#include "contents/frmContents.h"
#include "data/Text.h"
#include "framework/media/Speech.h"
#include "mainwindow/frmMain.h"
#include "questions/ReloadSteps.h"
#include "shell/BankConnection.h"
#include "shell/BankWrites.h"

#include <QPointer>

#include <cmath>

namespace registry {

namespace {

int wholeScore(const QString& score)
{
    return int(std::trunc(text::Val(score)));
}

}  // namespace

int AverageScore(const QStringList& singleScores)
{
    int sum = 0;
    for (const QString& score : singleScores)
        sum += wholeScore(score);
    return sum / 5;
}

int TotalScore(int average, const QString& wholeTestScore)
{
    if (wholeTestScore.isEmpty())
        return average;
    return (average + wholeScore(wholeTestScore)) / 2;
}

}  // namespace registry

void frmNR::Event_Open()
{
    txtK->SetText(frmContents::instance()->txtK->Text());
    for (const QString& category : registry::kCategories)
        List1->AddRow(category);
    GetScore();
    // The user begins by choosing a category; the category field only shows the choice.
    List1->SetFocus();
}

void frmNR::GetScore()
{
    QRVL2D = bank::ForWindow();
    if (!QRVL2D)
        return;
    // The names come from the labels; a category with no chapter shows an empty score.
    const std::pair<Label*, TextField*> categories[] = {
        {txtAir, txt1}, {txtHeart, txt2}, {txtTra, txt3}, {txtMed, txt4}, {txtEMS, txt5}, {txtAll, txtScore1},
    };
    const bank::ReadCheck reads(*QRVL2D);
    for (const auto& [label, field] : categories) {
        rs = QRVL2D->SQLSelect(QStringLiteral("SELECT * FROM Chapters WHERE UPPER(Chapter) = ?"),
                               {text::Upper(label->Text())});
        rs->MoveFirst();
        field->SetText(rs->EOF() ? QString() : rs->Field(QStringLiteral("Line")).StringValue());
        // Scores that could not be read are no scores of 0.
        if (reads.Told(QStringLiteral("The scores could not be read."))) {
            for (const auto& category : categories)
                category.second->SetText(QString());
            txtScore->SetText(QString());
            txtTotal->SetText(QString());
            return;
        }
    }

    const int average =
        registry::AverageScore({txt1->Text(), txt2->Text(), txt3->Text(), txt4->Text(), txt5->Text()});
    txtScore->SetText(text::FormatWhole(average));
    txtTotal->SetText(text::FormatWhole(registry::TotalScore(average, txtScore1->Text())));
}

void frmNR::List1_Change()
{
    txtChapter->SetText(List1->Text());
    txtK->SetText(List1->Text());
    GetScore();
}

void frmNR::List1_DoubleClick()
{
    launch();
}

void frmNR::cmdLaunch_Action()
{
    if (txtChapter->Text().isEmpty()) {
        Dialogs::MsgBox(QStringLiteral("Please Select A Chapter"));
        return;
    }
    launch();
}

// The hub stays open behind the main window, its own choice untouched but for the filter.
void frmNR::launch()
{
    const QPointer<frmNR> self(this);
    frmContents::instance()->txtK->SetText(txtChapter->Text());
    questions::ShowDrilling();
    if (self && !IsClosed())
        Close();
}

void frmNR::cmdRead_Action()
{
    Speech::Speak(txtRead->Text(), false);
}

void frmNR::cmdExit_Action()
{
    frmContents::instance()->Show();
    Close();
}
