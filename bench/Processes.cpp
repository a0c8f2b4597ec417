/*
 * Runs programs as child processes and reads one figure from the text they print, and reads this
 * process's own memory from /proc. Both runners collect a child's standard output after it ends
 * and hand it to the same line parser. A negative result means no figure throughout.
 */
#include "Processes.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>

#include <chrono>

namespace processes {

namespace {

// Wall-clock time since the epoch, because StartToShown subtracts it from a time printed by
// another process.
long long nowMicroseconds()
{
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// The key goes into the pattern unescaped and must fill the line with its number; the pattern
// takes no minus sign, so -1 can't be a printed figure.
double figureAfter(const QString& output, const QString& key)
{
    const QRegularExpression line(QStringLiteral("^") + key + QStringLiteral(" ([0-9.]+)$"),
                                  QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = line.match(output);
    return match.hasMatch() ? match.captured(1).toDouble() : -1;
}

}  // namespace

double ResidentMegabytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QString text = QString::fromLatin1(status.readAll());
    const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("VmRSS:\\s+(\\d+) kB")).match(text);
    return match.hasMatch() ? match.captured(1).toDouble() / 1024 : -1;
}

double RunForFigure(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment,
                    const QString& key)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    // Errors pass through to the bench's own stderr, leaving stdout for the figure.
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(program, arguments);
    if (!process.waitForFinished(-1))
        return -1;
    return figureAfter(QString::fromUtf8(process.readAllStandardOutput()), key);
}

double StartToShown(const QString& program, QProcessEnvironment environment)
{
    environment.insert(QStringLiteral("QV_QUIT_WHEN_SHOWN"), QStringLiteral("1"));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Read before the start, so creating the process counts.
    const long long started = nowMicroseconds();
    process.start(program, {});
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        return -1;
    }
    const double shown = figureAfter(QString::fromUtf8(process.readAllStandardOutput()), QStringLiteral("shown"));
    // Microseconds to milliseconds: started 1000000 and shown 1250000 give 250.
    return shown < 0 ? -1 : (shown - double(started)) / 1000;
}

}  // namespace processes
