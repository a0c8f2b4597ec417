#pragma once
// Input read back from a session's log: each logged input is sent again as long after the one
// before it as it was logged (one logged at a yield, at the first yield after that, or from the
// event loop when no yield comes within a second), and each dialog is answered as logged. Targets
// are found again by their names, and an input whose target is not on screen yet waits a few
// seconds for it, so the replay follows the logged run as far as the program's timing lets it.

#include "framework/Dialogs.h"
#include "trial/Gesture.h"
#include "trial/InputSource.h"

#include <QElapsedTimer>
#include <QList>

class SpeechRecorder;

namespace trial {

struct LoggedInput {
    qint64 atMs = 0;
    bool atYield = false;
    Gesture gesture;
};

// How a dialog was answered: by the reply, or shown for real and answered by the inputs.
struct LoggedDialog {
    bool shownForReal = false;
    DialogReply reply;
};

struct SessionScript {
    QList<LoggedInput> inputs;
    QList<LoggedDialog> dialogs;   // in the order they came
};

// What a session log holds to replay; `folder` is where the replayed session's files lie.
SessionScript ReadScript(const QString& logPath, const QString& folder);

class ReplayInput : public InputSource {
public:
    ReplayInput(QList<LoggedInput> inputs, SpeechRecorder& speech);
    int PauseMs() override;
    void Step() override;
    void AtYield() override;

private:
    bool due(bool atYield) const;
    void sendNext();
    void sendDue(bool atYield);

    QList<LoggedInput> inputs_;
    SpeechRecorder& speech_;
    QElapsedTimer sinceLast_;   // since the last input was sent
    int next_ = 0;
};

// Answers dialogs as logged, in order: with the reply, or by showing the dialog for real for the
// replayed inputs to answer; when they run out, as the trial's defaults do for a test: OK, No,
// cancel.
class ReplayResponder : public DialogResponder {
public:
    explicit ReplayResponder(QList<LoggedDialog> dialogs);
    DialogReply Respond(const DialogRequest& request) override;
    bool ShowsRealDialog(const DialogRequest& request) override;

private:
    QList<LoggedDialog> dialogs_;
};

}  // namespace trial
