#pragma once
// Answers the program's dialogs in tests: replies are taken in order from a queue (when it
// runs dry: OK, No, cancel), or the real dialog is shown where the queue says so; every request
// is recorded.

#include "framework/Dialogs.h"

#include <QList>
#include <QStringList>

#include <optional>

class TestResponder : public DialogResponder {
public:
    DialogReply Respond(const DialogRequest& request) override;
    bool ShowsRealDialog(const DialogRequest& request) override;

    void QueueYes() { QueueAccepted(true); }
    void QueueNo() { QueueAccepted(false); }
    void QueueAccepted(bool accepted);
    void QueueColor(const QColor& color);
    void QueueFile(const QString& path);
    void QueuePrintToPdf(const QString& pdfPath);
    void QueueCancel() { QueueAccepted(false); }
    // The next request shows the real dialog, for the test to answer with real input.
    void QueueRealDialog() { replies_.append(std::nullopt); }

    const QList<DialogRequest>& Requests() const { return requests_; }
    QStringList Texts() const;                 // every text shown, in order
    QStringList Texts(DialogKind kind) const;
    // The Yes/No questions asked with this button as the default, in order.
    QStringList Questions(DefaultAnswer byDefault) const;
    void Clear();

private:
    QList<std::optional<DialogReply>> replies_;   // nullopt: show the real dialog
    QList<DialogRequest> requests_;
};

class SpeechRecorder;
namespace Platform { class UrlRecorder; }

// The stand-ins of the running test, installed by the harness around every test:
// dialogs answered in order, speech recorded, web addresses recorded.
TestResponder& Responder();
SpeechRecorder& SpokenTexts();
Platform::UrlRecorder& OpenedAddresses();
