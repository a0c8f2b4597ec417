// Opening the main window: its own connection, the mark cursor, the skin, the chapter popup,
// the filter and high score taken over from the hub, the stopwatch, the question set of the
// filter with its first question, the text settings and the stored answer mode. A chapter
// without questions opens the editor on a new question and asks, a moment later, whether to
// add some; on a bank that takes no more writes it says that none can be added, and gives way
// to the hub.

#include "mainwindow/frmMain.h"
#include "mainwindow/DamagedBank.h"
#include "mainwindow/DrillInProgress.h"

#include "answering/AnswerMode.h"
#include "contents/frmContents.h"
#include "data/Text.h"
#include "mainwindow/EditState.h"
#include "framework/database/Database.h"
#include "framework/YieldPacer.h"
#include "framework/database/RecordSet.h"
#include "framework/platform/Platform.h"
#include "questions/Position.h"
#include "questions/QuestionQueries.h"
#include "questions/ReloadSteps.h"
#include "shell/BankConnection.h"
#include "shell/BankWrites.h"

#include <QPointer>

using answering::AnswerMode;

namespace {

// A chapter without questions: the editor opens on its first question.
void prepareFirstQuestion(frmMain& w)
{
    w.cmdNew->SetEnabled(true);
    w.txtChapter->SetText(w.txtK->Text());
    w.txtQuestion->SetFocus();
    for (MagicSpellerTA* area : {w.txtQuestion, w.txtA, w.txtB, w.txtC, w.txtD})
        area->SetReadOnly(false);
    w.txtAnswer->SetReadOnly(false);
    w.txtNotes->SetReadOnly(false);
    w.txtLevel->SetReadOnly(false);
    w.txtAnswer->SetVisible(true);
    mainwindow::SetState(w, mainwindow::EditState::Unlocked);
    w.cmdNew->Push();
}

}  // namespace

void frmMain::Event_Open()
{
    SetResizeMode(0);
    frmContents* hub = frmContents::instance();
    if (text::SameText(hub->txtDetect->Text(), QStringLiteral("Max")))
        Maximize();
    else
        Restore();
    recTextColor->SetHeight(0);
    recTextColor->SetWidth(0);
    mov1->SetHeight(0);
    mov1->SetWidth(0);

    QRVL2D = bank::ForWindow();
    if (!QRVL2D)
        return;

    txtCloneTell->SetText(QString());
    txtSet->SetText(QStringLiteral("1"));
    cmdTransfer->SetVisible(true);

    txtSkin->SetText(hub->txtSkin->Text());
    GetColors();
    // After the skin's colours: the sign wears colours of its own.
    mainwindow::WatchBankDamage(*this);

    // The chapter list yields as it fills, a frame's worth of rows at a time; a window closed
    // meanwhile stops opening.
    const QPointer<frmMain> alive(this);
    const QPointer<frmContents> hubAlive(hub);
    YieldPacer pacer;
    QStringList chapters;
    rs = questions::SelectChapterList(QRVL2D);
    for (rs->MoveFirst(); !rs->EOF(); rs->MoveNext()) {
        chapters << rs->Field(QStringLiteral("Chapter")).StringValue();
        if (!pacer.Due())
            continue;
        cmb1->AddRows(chapters);
        chapters.clear();
        pacer.Yield();
        if (!alive || IsClosed())
            return;
    }
    cmb1->AddRows(chapters);
    if (!hubAlive)
        hub = frmContents::instance();

    mainwindow::SetDrilledChapter(*this, hub->txtK->Text());
    questions::ShowInPopup(cmb1, txtK->Text());

    questions::StartSessionClock(*this);

    const bool wholeBank = questions::IsWholeBank(txtK->Text());
    RenumberDatabase()->SetVisible(wholeBank);
    RenumberDatabase()->SetEnabled(wholeBank);
    RenumberQuestions()->SetVisible(!wholeBank);
    RenumberQuestions()->SetEnabled(!wholeBank);

    questions::RecountBank(*this);
    rs = questions::SelectFilter(QRVL2D, txtK->Text());
    // Every drill starts a pass of its own, also after a program that stopped mid-drill.
    StartNewPass();

    UpdateDisplay();
    Canvas4->SetVisible(false);
    mov1->SetVisible(false);

    txtCount->SetText(text::FormatWhole(rs->RecordCount()));
    // Every window opens locked, whatever the last one left on the shared menu bar.
    mainwindow::SetState(*this, mainwindow::EditState::Locked);
    cmdSave2->SetVisible(false);
    for (TextField* counter : {txtCount1, txtCorrect, txtIncorrect, txtScore})
        counter->SetText(QStringLiteral("0"));
    ProgressBar1->SetMaximum(int(text::Val(txtCount->Text())));

    // The text settings once more, as every shown question applies them.
    CallFonts();
    txtOption->SetText(rs2->Field(QStringLiteral("state")).StringValue());
    const AnswerMode mode = answering::ModeOf(txtOption->Text());
    // Only the four modes with an Options item of their own change anything; "Show Only Correct
    // Answer" and unknown texts leave the designed state.
    if (mode != AnswerMode::ShowOnlyCorrectAnswer && mode != AnswerMode::None)
        answering::ShowModeControls(*this, mode);

    // Emptiness is the set's row count: a question whose chapter field is empty is still one. A set
    // that could not be read is no empty chapter: it is told, and the window gives way to the hub;
    // the program goes on, with the questions that can be read.
    if (!QRVL2D->FailedReadReason().isEmpty()) {
        bank::TellNotDone(QStringLiteral("The question bank could not be read."), QRVL2D->FailedReadReason());
        Close();
        return;
    }
    if (rs->RecordCount() == 0) {
        // No question is offered for typing where none can be kept.
        if (!QRVL2D->WritesRefused())
            prepareFirstQuestion(*this);
        // Asked, or told, once the opening and the launch that caused it are over.
        Timer8->SetMode(Timer::ModeSingle);
    }

    // Shown only: leaving compares with the high score the bank holds at that moment.
    txtLastScore->SetText(hub->txtLastScore->Text());
    if (mode == AnswerMode::ShowOnlyCorrectAnswer) {
        CallAnswerShow();
    } else {
        for (MagicSpellerTA* box : {txtA, txtB, txtC, txtD})
            box->SetVisible(true);
    }

    const bool reviewOffered = !questions::IsWholeBank(hub->txtChapter->Text());
    OptionsReviewMode()->SetVisible(reviewOffered);
    bar3()->SetVisible(reviewOffered);

    // The font panel's "Ok" applies the text settings once more and writes them back.
    recTextColor->SetVisible(false);
    recTextColor->SetEnabled(false);
    // Its caption goes with it: a "Font Color" over nothing offers what cannot be had.
    StaticText18->SetVisible(false);
    cmdOk->Push();

    // An empty chapter has put the focus in the question.
    questions::FocusOnNext(*this);
}

// A contextual click on the locked window moves on, as ">Next>" does.
bool frmMain::Event_MouseDown(int, int)
{
    if (mainwindow::InState(*this, mainwindow::EditState::Locked) && Application::IsContextualClick())
        cmdNext->Push();
    return false;
}

void frmMain::Timer8_Action()
{
    // A window left within those few milliseconds asks nothing.
    if (IsClosed())
        return;
    const QString noQuestions = QStringLiteral("There are no questions in Chapter ") + txtK->Text();
    const QString whyNone = bank::WhyNothingIsStored(QRVL2D.get());
    if (!whyNone.isEmpty()) {
        const QPointer<frmMain> alive(this);
        Dialogs::MsgBox(noQuestions + QStringLiteral(", and none can be added: ") + whyNone + QLatin1Char('.'));
        if (!alive || IsClosed())
            return;
    } else if (AskYesNo(noQuestions + QStringLiteral(", would you like to add some?")) != Reply::No) {
        // Yes leaves the window to its empty chapter, ready for "New".
        return;
    }
    // Nothing of the session is kept; closing empties the marks.
    frmContents::instance()->Show();
    Close();
}
