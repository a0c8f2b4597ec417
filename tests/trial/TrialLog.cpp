#include "trial/TrialLog.h"

#include <QElapsedTimer>

#include <cstdio>

namespace trial {

namespace {

QElapsedTimer& clock()
{
    static QElapsedTimer timer;
    return timer;
}

int inputs = 0;

}  // namespace

void StartLogClock()
{
    clock().start();
}

void Log(const QString& line)
{
    // Flushed at once: a crash must not swallow the inputs that led to it.
    std::printf("%9.3f  %s\n", clock().isValid() ? clock().elapsed() / 1000.0 : 0.0, line.toUtf8().constData());
    std::fflush(stdout);
}

void LogInput(const QString& what)
{
    Log(QStringLiteral("input %1: %2").arg(++inputs).arg(what));
}

}  // namespace trial
