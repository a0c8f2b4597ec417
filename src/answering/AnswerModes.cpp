// The five answer modes of the Options menu, the display of the correct choice alone, and
// "Cheat", which reveals the score that "Don't Tell Me How I'm Doing" hides.

#include "mainwindow/frmMain.h"

#include "answering/AnswerMode.h"
#include "data/Text.h"
#include "framework/database/Database.h"
#include "framework/database/RecordSet.h"
#include "questions/QuestionQueries.h"
#include "shell/BankWrites.h"

using answering::AnswerMode;

namespace {

const QString kCheatCaption = QStringLiteral("Cheat");
const QString kHideScoreCaption = QStringLiteral("Hide score?");

// The mode's controls, and the choices it shows.
void applyMode(frmMain& w, AnswerMode mode)
{
    answering::ShowModeControls(w, mode);
    if (mode == AnswerMode::ShowOnlyCorrectAnswer) {
        w.CallAnswerShow();
    } else {
        for (MagicSpellerTA* box : {w.txtA, w.txtB, w.txtC, w.txtD})
            box->SetVisible(true);
    }
}

// Stores the mode in the settings row and shows what the row now holds. A mode the bank does
// not take is not applied: the window keeps the mode it had.
void chooseMode(frmMain& w, AnswerMode mode)
{
    if (bank::RefusedBeforeStoring(w.QRVL2D.get()))
        return;
    w.rs2 = questions::SelectSettings(w.QRVL2D);
    bool stored = !(w.QRVL2D && w.QRVL2D->Error());
    if (stored && !w.rs2->EOF()) {
        w.rs2->Edit();
        w.rs2->Field(QStringLiteral("state")).SetStringValue(text::Trim(answering::TextOf(mode)));
        stored = w.rs2->Update();
        if (!stored)
            w.rs2->Edit();   // drops the value the bank refused
    }
    if (!stored) {
        bank::TellNotDone(QStringLiteral("The answer mode was not stored."), *w.QRVL2D);
        return;
    }
    // Without a settings row the chosen mode still applies for this window.
    w.txtOption->SetText(w.rs2->EOF() ? answering::TextOf(mode)
                                      : w.rs2->Field(QStringLiteral("state")).StringValue());
    applyMode(w, mode);
}

}  // namespace

void answering::ShowModeControls(frmMain& w, AnswerMode mode)
{
    // The item of "Show Only Correct Answer" is always offered.
    const std::pair<MenuItem*, AnswerMode> items[] = {
        {w.mnuUserAnswerButton(), AnswerMode::UseAnswerButton},
        {w.mnuBipassAnswerButton(), AnswerMode::BypassAnswerButton},
        {w.OptionsTurboAnswer(), AnswerMode::TurboAnswer},
        {w.OptionsDontTell(), AnswerMode::DontTell},
    };
    for (const auto& [item, itsMode] : items) {
        if (item)
            item->SetVisible(itsMode != mode);
    }
    w.cmdAnswer2->SetVisible(mode == AnswerMode::UseAnswerButton);
    w.grp1->SetVisible(mode != AnswerMode::DontTell);
    w.cmdCheat->SetVisible(mode == AnswerMode::DontTell);
}

bool frmMain::_mnuUserAnswerButton_Action()
{
    chooseMode(*this, AnswerMode::UseAnswerButton);
    return false;
}

bool frmMain::_mnuBipassAnswerButton_Action()
{
    chooseMode(*this, AnswerMode::BypassAnswerButton);
    return false;
}

bool frmMain::_OptionsTurboAnswer_Action()
{
    chooseMode(*this, AnswerMode::TurboAnswer);
    return false;
}

bool frmMain::_OptionsDontTell_Action()
{
    chooseMode(*this, AnswerMode::DontTell);
    return false;
}

bool frmMain::_OptionShowCorrect_Action()
{
    chooseMode(*this, AnswerMode::ShowOnlyCorrectAnswer);
    return false;
}

void frmMain::CallAnswerShow()
{
    MagicSpellerTA* const boxes[] = {txtA, txtB, txtC, txtD};
    static const char* const kLetters[] = {"A", "B", "C", "D"};
    const QString answer = txtAnswer->Text();
    for (int i = 0; i < 4; ++i) {
        if (!text::SameText(answer, QString::fromLatin1(kLetters[i])))
            continue;
        // "All the above." (with its full stop) or "All of the above" (without) makes every
        // choice part of the correct one.
        const QString d = txtD->Text();
        const bool allOfThem = i == 3
                               && (text::SameText(d, QStringLiteral("All the above."))
                                   || text::SameText(d, QStringLiteral("All of the above")));
        for (int j = 0; j < 4; ++j)
            boxes[j]->SetVisible(allOfThem || j == i);
        return;
    }
    // No correct letter A to D: the boxes stay as they are.
}

void frmMain::cmdCheat_Action()
{
    if (text::SameText(cmdCheat->Caption(), kHideScoreCaption)) {
        grp1->SetVisible(false);
        cmdCheat->SetCaption(kCheatCaption);
        return;
    }
    if (Dialogs::MsgBoxYesNo(QStringLiteral("Its builds character to face the unknown. Do you really want to "
                                            "see how you are doing on this test? "))) {
        Dialogs::MsgBox(QStringLiteral("I am disappointed"));
        grp1->SetVisible(true);
        cmdCheat->SetCaption(kHideScoreCaption);
    } else {
        Dialogs::MsgBox(QStringLiteral("You are truly bold?"));
    }
}
