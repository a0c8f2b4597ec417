#include "questions/ReloadSteps.h"

#include "answering/LetterPictures.h"
#include "appearance/TextSettings.h"
#include "contents/frmContents.h"
#include "data/Text.h"
#include "mainwindow/EditState.h"
#include "framework/ChangeHeld.h"
#include "framework/database/RecordSet.h"
#include "framework/platform/Platform.h"
#include "mainwindow/frmMain.h"
#include "mainwindow/DrillInProgress.h"
#include "questions/Position.h"
#include "questions/QuestionQueries.h"
#include "sessions/Leaving.h"
#include "shell/BankWrites.h"

#include <QPointer>


namespace questions {

bool WasRead(frmMain& w, const std::shared_ptr<RecordSet>& set)
{
    if (!set || !set->ReadFailed())
        return true;
    return bank::TellNotDone(QStringLiteral("The questions could not be read."),
                             w.QRVL2D ? w.QRVL2D->FailedReadReason() : QString());
}

bool TakeSetIfRead(frmMain& w, std::shared_ptr<RecordSet> set)
{
    if (!WasRead(w, set))
        return false;
    w.rs = set ? std::move(set) : RecordSet::Empty();
    return true;
}

void ClearChoice(frmMain& w)
{
    for (RadioButton* choice : {w.optA, w.optB, w.optC, w.optD})
        choice->SetValue(false);
    answering::ShowChosenLetter(w, nullptr);
}

void ShowFirstQuestion(frmMain& w)
{
    // A choice left on would stand beside a question it was not made on, and a click on it would
    // change nothing.
    ClearChoice(w);
    QuestionSet(w).MoveFirst();
    // The position comes first: showing the question reads the mark of the position.
    SetPosition(w, 1);
    w.UpdateDisplay();
}

bool ReplaceQuestionSet(frmMain& w, std::shared_ptr<RecordSet> set, const QString& emptyMessage)
{
    if (mainwindow::RefusedWhileTyping(w) || !TakeSetIfRead(w, std::move(set)))
        return false;
    mainwindow::HoldDrill(w);
    // A new set is a new pass: positions counted in the old one count again.
    w.StartNewPass();
    ShowFirstQuestion(w);

    // Emptiness is the row count: a question whose chapter field is empty is still a question.
    if (emptyMessage.isEmpty() || w.rs->RecordCount() > 0)
        return true;
    const QPointer<frmMain> alive(&w);
    Dialogs::MsgBox(emptyMessage);
    if (!alive || w.IsClosed())
        return false;
    // The session is not stored: the counters and the stopwatch go with the window.
    frmContents::instance()->Show();
    w.Close();
    return false;
}

void ReloadKeepingPosition(frmMain& w, std::shared_ptr<RecordSet> set)
{
    if (TakeSetIfRead(w, std::move(set)))
        w.UpdateDisplay();
}

bool DrillChapter(frmMain& w, const QString& filter)
{
    // A chapter that could not be read, or typing not stored, leaves the window drilling what it
    // drilled.
    if (mainwindow::RefusedWhileTyping(w)) {
        ShowInPopup(w.cmb1, w.txtK->Text());
        return false;
    }
    std::shared_ptr<RecordSet> chosen = SelectFilter(w.QRVL2D, filter);
    if (!WasRead(w, chosen)) {
        ShowInPopup(w.cmb1, w.txtK->Text());
        return false;
    }
    w.txtAnswer->SetVisible(false);
    w.txtSA->SetVisible(false);
    mainwindow::SetDrilledChapter(w, filter);
    RecountBank(w);
    ReplaceQuestionSet(w, std::move(chosen));

    // The set shown is stored questions: an add under way has ended, and the menu offers the
    // lock item of the state the window is in.
    mainwindow::OfferLockMenuItem(w);
    w.cmdSave2->SetVisible(false);
    for (TextField* counter : {w.txtCount1, w.txtCorrect, w.txtIncorrect, w.txtScore})
        counter->SetText(QStringLiteral("0"));
    w.ProgressBar1->SetMaximum(int(text::Val(w.txtCount->Text())));

    const bool wholeBank = IsWholeBank(filter);
    w.RenumberDatabase()->SetVisible(wholeBank);
    w.RenumberDatabase()->SetEnabled(wholeBank);
    w.RenumberQuestions()->SetVisible(!wholeBank);
    w.RenumberQuestions()->SetEnabled(!wholeBank);

    // The typeface, size and colour the font panel holds win over those just applied.
    appearance::ApplyTextSettings(w);
    SetPosition(w, 1);
    return true;
}

frmMain* ShowDrilling()
{
    if (frmMain::exists()) {
        // The drill in progress is stored as "Exit" stores it before another takes its place;
        // typing not stored yet keeps it open.
        const QPointer<frmMain> open = frmMain::instance();
        open->Show();
        if (!open || open->IsClosed() || mainwindow::RefusedWhileTyping(*open))
            return nullptr;
        if (!open || !sessions::EndDrillForLaunch(*open))
            return nullptr;
    }
    // A window created now drills the hub's chapter as it opens.
    const QPointer<frmMain> main = frmMain::instance();
    if (!main || main->IsClosed())
        return nullptr;
    main->Show();
    if (!main || main->IsClosed())
        return nullptr;
    return main;
}

void RecountBank(frmMain& w)
{
    w.bankCount = CountWholeBank(w.QRVL2D);
    w.txtSqlCall->SetText(text::FormatWhole(w.bankCount));
}

void StartSessionClock(frmMain& w)
{
    w.txtTimer2->SetText(QStringLiteral("00:00"));
    w.cmdReset->Push();
    w.elapsedTime = 0;
    w.StartStopWatch();
    w.lblDate->SetText(Platform::LongDate());
    w.lblTime->SetText(Platform::LongTime());
}

void ShowInPopup(PopupMenu* popup, const QString& text)
{
    const ChangeHeld held(popup);
    popup->SetText(text);
}

void FocusOnNext(frmMain& w)
{
    if (w.rs && w.rs->RecordCount() > 0)
        w.cmdNext->SetFocus();
}

}  // namespace questions
