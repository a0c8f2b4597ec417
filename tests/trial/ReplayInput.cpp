/*
 * Plays a logged session back: ReadScript turns the log into a list of inputs and a list of dialog
 * answers, which ReplayInput and ReplayResponder use up from the front. Step and AtYield both go
 * through due, which keeps the logged gaps, and sendNext, which sends one input. The two lists
 * advance independently, so only their order matches an answer to its dialog.
 */
#include "trial/ReplayInput.h"

#include "trial/DialogWatch.h"
#include "trial/TrialLog.h"
#include "trial/UserGestures.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTextStream>

namespace trial {

namespace {

// How long an input logged at a yield waits for one before it is sent from the event loop.
constexpr qint64 kYieldWaitMs = 1000;
// How long an input waits for its target to come on screen before it is left out.
constexpr qint64 kTargetWaitMs = 5000;

// Must match the mark RandomInput appends; ReadScript strips it before parsing and sendNext puts
// it back.
const QString kAtYield = QStringLiteral(" [at a yield]");

}  // namespace

SessionScript ReadScript(const QString& logPath, const QString& folder)
{
    SessionScript script;
    QFile file(logPath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return script;
    static const QRegularExpression input(QStringLiteral("^\\s*([0-9.]+)  input \\d+: (.*)$"));
    static const QRegularExpression dialog(
        QStringLiteral("^\\s*[0-9.]+  dialog .*\": (accepted|cancelled|%1)(?: (#[0-9a-f]{6}))?(?: (.+))?$").arg(kShownForReal));
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (const QRegularExpressionMatch m = input.match(line); m.hasMatch()) {
            QString text = m.captured(2);
            LoggedInput logged;
            logged.atMs = qint64(m.captured(1).toDouble() * 1000);
            logged.atYield = text.endsWith(kAtYield);
            if (logged.atYield)
                text.chop(kAtYield.size());
            // A line that does not parse is dropped, yet the next gap still spans it, since atMs
            // is a time and not a gap.
            if (const std::optional<Gesture> g = Gesture::Parse(text)) {
                logged.gesture = *g;
                script.inputs.append(logged);
            }
        } else if (const QRegularExpressionMatch d = dialog.match(line); d.hasMatch()) {
            LoggedDialog logged;
            logged.shownForReal = d.captured(1) == kShownForReal;
            logged.reply.accepted = d.captured(1) == QLatin1String("accepted");
            if (!d.captured(2).isEmpty())
                logged.reply.color = QColor(d.captured(2));
            if (!d.captured(3).isEmpty())
                logged.reply.path = QDir(folder).filePath(d.captured(3));
            script.dialogs.append(logged);
        }
    }
    return script;
}

ReplayInput::ReplayInput(QList<LoggedInput> inputs, SpeechRecorder& speech)
    : inputs_(std::move(inputs))
    , speech_(speech)
{
}

bool ReplayInput::due(bool atYield) const
{
    if (Stopped() || next_ >= inputs_.size() || DialogCheckWaits() || HandBusy())
        return false;
    const LoggedInput& input = inputs_.at(next_);
    const qint64 gap = input.atMs - (next_ > 0 ? inputs_.at(next_ - 1).atMs : 0);
    // Before the first send the log's clock stands in. For inputs logged at 2000 and 2350 the gap
    // is 350: the second goes after 350 ms, but if logged at a yield, the event loop holds it
    // until 1350.
    const qint64 waited = sinceLast_.isValid() ? sinceLast_.elapsed() : LogClockMs();
    if (input.atYield && !atYield)
        return waited >= gap + kYieldWaitMs;
    return waited >= gap;
}

void ReplayInput::sendNext()
{
    const LoggedInput& input = inputs_.at(next_);
    // Returning early below leaves next_ in place, so a later call retries; the first input gets
    // no such wait, as sinceLast_ is not yet valid.
    const Sending sending = Prepare(input.gesture, speech_);
    // A target that is not there yet may come: the program may be slower than when it was logged.
    if (!sending && sinceLast_.isValid() && sinceLast_.elapsed() < input.atMs - inputs_.at(next_ - 1).atMs + kTargetWaitMs)
        return;
    // Advanced before sending, because a command started by the input can yield back into AtYield,
    // which would send the same input again.
    ++next_;
    sinceLast_.start();
    LogInput(input.gesture.Describe() + (input.atYield ? kAtYield : QString()));
    if (sending)
        sending();
    else
        Log(QStringLiteral("  not sent: its target is not on screen"));
}

int ReplayInput::PauseMs()
{
    return 2;
}

void ReplayInput::sendDue(bool atYield)
{
    // An unchanged next_ means the input still waits for its target; looping on would block the
    // program from showing it.
    for (int before = -1; before != next_ && due(atYield);) {
        before = next_;
        sendNext();
    }
}

void ReplayInput::Step()
{
    sendDue(false);
}

// A burst logged at one yield is sent again at one.
void ReplayInput::AtYield()
{
    sendDue(true);
}

ReplayResponder::ReplayResponder(QList<LoggedDialog> dialogs)
    : dialogs_(std::move(dialogs))
{
}

bool ReplayResponder::ShowsRealDialog(const DialogRequest& request)
{
    // Any other entry stays queued for Respond.
    if (dialogs_.isEmpty() || !dialogs_.first().shownForReal)
        return false;
    dialogs_.removeFirst();
    LogRealDialog(request);
    return true;
}

DialogReply ReplayResponder::Respond(const DialogRequest& request)
{
    DialogReply reply;
    // Once the logged answers run out, messages are accepted and other dialogs cancelled.
    reply.accepted = request.kind == DialogKind::Message;
    if (!dialogs_.isEmpty())
        reply = dialogs_.takeFirst().reply;
    LogDialog(request, reply);
    return reply;
}

}  // namespace trial
