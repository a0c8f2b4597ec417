/*
 * Puts each modal request to one function, which asks the installed responder first and opens a Qt
 * dialog only when it gets no answer. The public functions fill in the request fields for their
 * kind and turn the reply into a bool, an optional colour or a path. The print request stops at
 * the responder's answer and leaves an empty result to the caller. The responder pointer is the
 * only state kept here between calls.
 */
#include "framework/Dialogs.h"

#include "data/Text.h"
#include "framework/Application.h"
#include "framework/CommandGate.h"
#include "framework/Control.h"
#include "framework/FileChooser.h"

#include <QApplication>
#include <QColorDialog>
#include <QMessageBox>

namespace {

// Returns the pointer by reference, so that SetResponder can assign through it; it is null until
// then.
DialogResponder*& responderSlot()
{
    static DialogResponder* responder = nullptr;
    return responder;
}

// The responder's answer; nothing when the real dialog is to be shown.
std::optional<DialogReply> responderReply(const DialogRequest& request)
{
    // A responder that wants the real dialog gives the same empty result as having no responder,
    // so callers need only one test.
    if (DialogResponder* responder = responderSlot(); responder && !responder->ShowsRealDialog(request))
        return responder->Respond(request);
    return std::nullopt;
}

// The box shows its text word for word: a name that starts with a tag is a name, not markup.
QMessageBox::StandardButton showBox(QMessageBox::Icon icon, const QString& text, QMessageBox::StandardButtons buttons,
                                    QMessageBox::StandardButton byDefault, QWidget* parent)
{
    // The format comes before the text: a text taken as markup may already name a file to read.
    QMessageBox box(icon, QString(), QString(), buttons, parent);
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    box.setDefaultButton(byDefault);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

// The command is noted before anyone answers, so a dialog answered by a responder or cancelled by
// the user counts too.
DialogReply ask(const DialogRequest& request)
{
    Control::NoteCommand();
    // Lives until the function returns, so it spans the responder's answer as well as the real
    // dialog.
    const commands::AwaitingUser awaiting;
    if (std::optional<DialogReply> answered = responderReply(request))
        return *answered;

    DialogReply reply;
    QWidget* parent = QApplication::activeWindow();
    const QString shown = text::ToDisplayLines(request.text);
    switch (request.kind) {
    case DialogKind::Message:
        showBox(QMessageBox::Information, shown, QMessageBox::Ok, QMessageBox::Ok, parent);
        reply.accepted = true;
        break;
    case DialogKind::YesNo:
        // Anything but Yes is a refusal. Escape counts as No even when Yes is the default button,
        // since Qt takes the box's single No button as its escape button.
        reply.accepted = showBox(QMessageBox::Question, shown, QMessageBox::Yes | QMessageBox::No,
                                 request.defaultAnswer == DefaultAnswer::No ? QMessageBox::No : QMessageBox::Yes, parent)
                         == QMessageBox::Yes;
        break;
    case DialogKind::Color: {
        // Qt returns an invalid colour when the picker is cancelled, so validity alone tells
        // whether a colour was chosen.
        const QColor c = QColorDialog::getColor(request.startColor, parent, shown);
        reply.accepted = c.isValid();
        reply.color = c;
        break;
    }
    case DialogKind::OpenFile:
        reply.path = filechooser::ChooseFileToOpen(parent, request.text, request.startFolder, request.filter);
        reply.accepted = !reply.path.isEmpty();
        break;
    case DialogKind::Print:
        // Never asked here: the printing service shows the system print dialog itself.
        break;
    }
    return reply;
}

}  // namespace

namespace Dialogs {

void MsgBox(const QString& text)
{
    DialogRequest request;
    request.kind = DialogKind::Message;
    request.text = text;
    ask(request);
}

bool MsgBoxYesNo(const QString& text, DefaultAnswer defaultAnswer)
{
    DialogRequest request;
    request.kind = DialogKind::YesNo;
    request.text = text;
    request.defaultAnswer = defaultAnswer;
    return ask(request).accepted;
}

std::optional<QColor> SelectColor(const QString& prompt, const QColor& start)
{
    DialogRequest request;
    request.kind = DialogKind::Color;
    request.text = prompt;
    request.startColor = start;
    const DialogReply reply = ask(request);
    if (!reply.accepted)
        return std::nullopt;
    return reply.color;
}

QString OpenFile(const QString& startFolder, const QString& filter, const QString& title)
{
    DialogRequest request;
    request.kind = DialogKind::OpenFile;
    request.text = title;
    request.startFolder = startFolder;
    request.filter = filter;
    const DialogReply reply = ask(request);
    return reply.accepted ? reply.path : QString();
}

std::optional<DialogReply> ShowPrintDialog()
{
    Control::NoteCommand();
    const commands::AwaitingUser awaiting;
    DialogRequest request;
    request.kind = DialogKind::Print;
    return responderReply(request);
}

void SetResponder(DialogResponder* responder)
{
    // Only the pointer is stored: the responder must stay alive until another one, or nullptr,
    // replaces it.
    responderSlot() = responder;
}

DialogResponder* Responder()
{
    return responderSlot();
}

}  // namespace Dialogs
