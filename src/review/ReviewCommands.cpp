// Opening the review, its three text modes, reading aloud, stopping and leading back to the
// main window. The text is built by walking the main window's question set: the main window's
// display method fills its fields row by row, and each entry is read back from those fields.

#include "review/frmRead.h"

#include "contents/frmContents.h"
#include "data/Text.h"
#include "framework/database/RecordSet.h"
#include "framework/media/Speech.h"
#include "mainwindow/EditState.h"
#include "mainwindow/frmMain.h"
#include "questions/Position.h"
#include "questions/ReloadSteps.h"
#include "framework/YieldPacer.h"

#include <QPointer>

using review::EntryLayout;

const frmRead::TextMode frmRead::kNumbered{EntryLayout::Numbered, "", true};
const frmRead::TextMode frmRead::kUnnumbered{EntryLayout::Unnumbered, "", false};
const frmRead::TextMode frmRead::kAllAnswers{EntryLayout::AllAnswers, "Show All", false};

namespace {

review::QuestionTexts shownQuestion(const frmMain& w)
{
    review::QuestionTexts q;
    q.number = w.txtN->Text();
    q.question = w.txtQuestion->Text();
    q.a = w.txtA->Text();
    q.b = w.txtB->Text();
    q.c = w.txtC->Text();
    q.d = w.txtD->Text();
    q.answer = w.txtAnswer->Text();
    q.teach = w.txtTeach->Text();
    return q;
}

bool isOpen(const QPointer<frmMain>& w)
{
    return w && !w->IsClosed();
}

// The review walks the main window's set through its fields: typing there not stored yet refuses
// it, and the text shown stays.
bool refusedWhileTyping()
{
    return frmMain::exists() && mainwindow::RefusedWhileTyping(*frmMain::instance());
}

}  // namespace

void frmRead::Event_Open()
{
    SetResizeMode(0);
    txtV->SetFocus();
    showTitle();
    txtRead->SetText(QString());
    // Read over silently: the student starts the reading with "Read".
    buildText(EntryLayout::Numbered, false);
}

void frmRead::showTitle()
{
    SetTitle(QStringLiteral("Review of Chapter  - ") + frmContents::instance()->txtK->Text());
}

void frmRead::cmdRead_Action()
{
    if (refusedWhileTyping())
        return;
    txtGuide->SetText(QString());
    Speech::Stop();
    txtRead->SetText(QString());
    // Reads in the mode shown: whichever mode button is on offer names the other mode.
    if (cmdYes->Visible())
        cmdNo->Push();
    else if (cmdNo->Visible())
        cmdYes->Push();
}

void frmRead::cmdStop_Action()
{
    Speech::Stop();
}

void frmRead::cmdExit_Action()
{
    Speech::Stop();
    frmMain::instance()->Show();
    Close();
}

void frmRead::cmdYes_Action()
{
    rebuild(kNumbered);
}

void frmRead::cmdNo_Action()
{
    rebuild(kUnnumbered);
}

void frmRead::PushButton1_Action()
{
    rebuild(kAllAnswers);
}

void frmRead::rebuild(const TextMode& mode)
{
    if (refusedWhileTyping())
        return;
    txtGuide->SetText(QString::fromLatin1(mode.guide));
    Speech::Stop();
    txtRead->SetText(QString());
    cmdNo->SetVisible(mode.numbered);
    cmdYes->SetVisible(!mode.numbered);
    if (mode.numbered) {
        txtV->SetFocus();
        showTitle();
    }
    buildText(mode.layout, true);
}

void frmRead::buildText(EntryLayout layout, bool spoken)
{
    const QPointer<frmRead> self(this);
    const QPointer<frmMain> main(frmMain::instance());

    YieldPacer pacer;
    qint64 counter = 0;
    while (!questions::QuestionSet(*main).EOF()) {
        ++counter;
        main->txtN->SetText(text::FormatWhole(double(counter)));
        const QString entry = review::Entry(layout, shownQuestion(*main));
        txtRead->AppendText(entry);
        if (spoken)
            Speech::Speak(entry, false);
        questions::QuestionSet(*main).MoveNext();
        main->UpdateDisplay();

        pacer.YieldIfDue();
        if (!isOpen(main))
            return;
        if (!self || IsClosed())
            break;
    }

    // The set ends on its first row; the position and the marks follow it, so the main window's
    // moves go on from the question it shows.
    questions::ShowFirstQuestion(*main);
}
