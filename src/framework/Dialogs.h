#pragma once
// Every modal interaction goes through here: message boxes, Yes/No questions, the colour
// picker, the file-open dialog and the print dialog. Texts keep their carriage returns and
// show them as line breaks. Tests install a responder that answers in order and records
// every request.

#include <QColor>
#include <QList>
#include <QString>
#include <optional>

enum class DialogKind { Message, YesNo, Color, OpenFile, Print };
// The button Return presses in a Yes/No question. A question whose Yes deletes or overwrites
// defaults to No, so that a Return pressed in passing changes nothing.
enum class DefaultAnswer { Yes, No };

struct DialogRequest {
    DialogKind kind = DialogKind::Message;
    QString text;          // the message, question, prompt or title
    QColor startColor;     // colour picker
    QString startFolder;   // file dialog
    QString filter;        // file dialog
    DefaultAnswer defaultAnswer = DefaultAnswer::Yes;   // Yes/No question
};

struct DialogReply {
    bool accepted = false; // OK/Yes, a colour chosen, a file chosen, printing confirmed
    QColor color;
    QString path;          // the chosen file; for printing, a PDF file to print into (empty: the printer)
};

class DialogResponder {
public:
    virtual ~DialogResponder() = default;
    virtual DialogReply Respond(const DialogRequest& request) = 0;
    // Whether `request` shows the real dialog instead, for real input to answer. Asked first;
    // a request shown for real is not passed to Respond.
    virtual bool ShowsRealDialog(const DialogRequest& request)
    {
        (void)request;
        return false;
    }
};

namespace Dialogs {

void MsgBox(const QString& text);
// The question icon, Yes and No; true for Yes.
bool MsgBoxYesNo(const QString& text, DefaultAnswer defaultAnswer = DefaultAnswer::Yes);
// Shows the colour picker; the chosen colour, or nothing when cancelled.
std::optional<QColor> SelectColor(const QString& prompt, const QColor& start);
// A file to open, or empty when cancelled; the title names what is being chosen.
QString OpenFile(const QString& startFolder, const QString& filter = QString(), const QString& title = QString());
// The responder's answer to the print dialog: whether to print, and the PDF file chosen instead
// of a printer, if any. Nothing when the system's print dialog is to be shown: no responder is
// installed, or it shows the dialog for real.
std::optional<DialogReply> ShowPrintDialog();

// Installed by tests (and taken out with nullptr); the responder is not owned.
void SetResponder(DialogResponder* responder);
DialogResponder* Responder();

}  // namespace Dialogs
