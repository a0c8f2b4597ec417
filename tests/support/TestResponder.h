#pragma once
// Answers the program's dialogs in tests: replies are taken in order from a queue (when it
// runs dry: OK, No, cancel) and every request is recorded.

#include "framework/Dialogs.h"

#include <QList>
#include <QStringList>

class TestResponder : public DialogResponder {
public:
    DialogReply Respond(const DialogRequest& request) override;

    void QueueYes() { QueueAccepted(true); }
    void QueueNo() { QueueAccepted(false); }
    void QueueAccepted(bool accepted);
    void QueueColor(const QColor& color);
    void QueueFile(const QString& path);
    void QueuePrintToPdf(const QString& pdfPath);
    void QueueCancel() { QueueAccepted(false); }

    const QList<DialogRequest>& Requests() const { return requests_; }
    QStringList Texts() const;                 // every text shown, in order
    QStringList Texts(DialogKind kind) const;
    void Clear();

private:
    QList<DialogReply> replies_;
    QList<DialogRequest> requests_;
};

class SpeechRecorder;
namespace Platform { class UrlRecorder; }

// The stand-ins of the running test, installed by the harness around every test:
// dialogs answered in order, speech recorded, web addresses recorded.
TestResponder& Responder();
SpeechRecorder& SpokenTexts();
Platform::UrlRecorder& OpenedAddresses();
