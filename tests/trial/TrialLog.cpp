/*
 * Writes the session's log to standard output, each line stamped from one shared clock. Inputs and
 * dialogs are put into fixed wording first and then pass through the same Log function. The
 * wording is read back by the session log reader, so the two must change together.
 */
#include "trial/TrialLog.h"

#include "framework/Dialogs.h"

#include <QDir>
#include <QElapsedTimer>
#include <QRegularExpression>

#include <cstdio>

namespace trial {

namespace {

QElapsedTimer& clock()
{
    static QElapsedTimer timer;
    return timer;
}

int inputs = 0;

const char* kindName(DialogKind kind)
{
    switch (kind) {
    case DialogKind::Message: return "message";
    case DialogKind::YesNo: return "yes/no";
    case DialogKind::Color: return "colour";
    case DialogKind::OpenFile: return "open file";
    case DialogKind::Print: return "print";
    }
    return "?";
}

}  // namespace

QString FirstLine(const QString& text)
{
    static const QRegularExpression lineEnd(QStringLiteral("[\r\n]"));
    // The cut to 70 comes after the split, and quotes are replaced because the dialog lines put
    // this text between double quotes.
    QString line = text.section(lineEnd, 0, 0).left(70);
    return line.replace(QLatin1Char('"'), QLatin1Char('\''));
}

void StartLogClock()
{
    clock().start();
}

qint64 LogClockMs()
{
    // Lines logged before the clock is started are stamped 0.
    return clock().isValid() ? clock().elapsed() : 0;
}

void Log(const QString& line)
{
    // Flushed at once: a crash must not swallow the inputs that led to it.
    std::printf("%9.3f  %s\n", LogClockMs() / 1000.0, line.toUtf8().constData());
    std::fflush(stdout);
}

void LogInput(const QString& what)
{
    // Counted up before use, so the first input is number 1 and InputsLogged returns the number
    // last written.
    Log(QStringLiteral("input %1: %2").arg(++inputs).arg(what));
}

int InputsLogged()
{
    return inputs;
}

const QString kShownForReal = QStringLiteral("shown for real");

namespace {

void logDialog(const DialogRequest& request, const QString& answer)
{
    // One arg call fills all three places in a single pass, so a "%1" inside the dialog's text
    // stays as it is.
    Log(QStringLiteral("dialog %1 \"%2\": %3").arg(QLatin1String(kindName(request.kind)), FirstLine(request.text), answer));
}

}  // namespace

void LogRealDialog(const DialogRequest& request)
{
    logDialog(request, kShownForReal);
}

void LogDialog(const DialogRequest& request, const DialogReply& reply)
{
    QString answer = reply.accepted ? QStringLiteral("accepted") : QStringLiteral("cancelled");
    if (reply.color.isValid())
        answer += QLatin1Char(' ') + reply.color.name();
    // With /tmp as the temporary folder, /tmp/a/b.txt is logged as a/b.txt.
    if (!reply.path.isEmpty())
        answer += QLatin1Char(' ') + QDir::temp().relativeFilePath(reply.path);
    logDialog(request, answer);
}

}  // namespace trial
