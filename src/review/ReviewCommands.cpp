// Opening the review, its three text modes, reading aloud, stopping and leading back to the
// main window. The text is built by walking the main window's question set: each entry holds the
// texts the main window's fields would show for its row, and the whole text is added at once.

#include "review/frmRead.h"

#include "contents/frmContents.h"
#include "data/Text.h"
#include "framework/database/RecordSet.h"
#include "framework/media/Speech.h"
#include "mainwindow/EditState.h"
#include "mainwindow/ShownRow.h"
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

// The question's texts as the main window's fields give them: `textOf` reads a field.
template <typename TextOf>
review::QuestionTexts questionTexts(const frmMain& w, const QString& number, const TextOf& textOf)
{
    review::QuestionTexts q;
    q.number = number;
    q.question = textOf(w.txtQuestion);
    q.a = textOf(w.txtA);
    q.b = textOf(w.txtB);
    q.c = textOf(w.txtC);
    q.d = textOf(w.txtD);
    q.answer = textOf(w.txtAnswer);
    q.teach = textOf(w.txtTeach);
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

    // The first entry is the question the fields show; the others are read from their rows as
    // the fields would show them.
    questions::QuestionSet(*main);
    const std::shared_ptr<RecordSet> walked = main->rs;
    RecordSet& set = *walked;
    const mainwindow::ShownRow shown(*main, set);
    QString whole;
    SpokenRun speech;
    YieldPacer pacer;
    qint64 counter = 0;
    for (; !set.EOF(); set.MoveNext()) {
        ++counter;
        const QString number = text::FormatWhole(double(counter));
        const review::QuestionTexts q = counter == 1
            ? questionTexts(*main, number, [](const Control* field) { return field->Text(); })
            : questionTexts(*main, number, [&](const Control* field) { return shown.Text(field); });
        const QString entry = review::Entry(layout, q);
        whole += entry;
        if (spoken)
            speech.Speak(entry);

        pacer.YieldIfDue();
        if (!isOpen(main))
            return;
        if (!self || IsClosed() || main->rs != walked)
            break;
    }
    if (counter > 0)
        main->txtN->SetText(text::FormatWhole(double(counter)));
    // No entry begins with a line feed (fields read back end their lines with returns), so one
    // append shows what adding the entries one by one showed.
    if (self && !IsClosed())
        txtRead->AppendText(whole);

    // The set ends on its first row; the position and the marks follow it, so the main window's
    // moves go on from the question it shows.
    questions::ShowFirstQuestion(*main);
}
