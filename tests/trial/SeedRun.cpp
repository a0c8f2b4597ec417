#include "trial/SeedRun.h"

#include "support/TestBank.h"
#include "trial/BankFiles.h"
#include "trial/SessionLog.h"
#include "trial/SessionOutcome.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

namespace trial {

namespace {

// Beyond its own time, what a session is given to start, settle and end before it counts as hung.
constexpr int kSessionMarginSeconds = 120;
// Sessions that end by quitting at once must not go on for ever.
constexpr int kMostSessions = 500;

// The seed's HOME, for this process (where the bank is installed and checked) and for the
// sessions it starts, which inherit it; their temporary folder lies inside it.
void useHome(const QString& home)
{
    qputenv("HOME", home.toUtf8());
    qputenv("XDG_CONFIG_HOME", (home + QStringLiteral("/.config")).toUtf8());
    qputenv("XDG_DATA_HOME", (home + QStringLiteral("/.local/share")).toUtf8());
    qputenv("TMPDIR", (home + QStringLiteral("/tmp")).toUtf8());
    QDir(home).mkpath(QStringLiteral("Documents"));
    QDir(home).mkpath(QStringLiteral("tmp"));
}

bool isCrash(const QProcess& process)
{
    if (process.exitStatus() == QProcess::CrashExit)
        return true;
    switch (process.exitCode()) {
    case RanToTheEnd:
    case QuitOnPurpose:
    case NoWindowOnScreen:
    case QuitNeverEnded:
    case BankLeftOpen:
    case SetupFailed:
        return false;
    default:
        return true;   // a sanitizer's own exit status, or an exit nobody asked for
    }
}

}  // namespace

QString SeedResult::Summary() const
{
    return QStringLiteral("seed %1: %2 s, %3 sessions (%4 quits), %5 inputs: %6 crashes, %7 sanitizer reports, "
                          "%8 without a window, %9 other failures, integrity %10 - %11")
        .arg(seed)
        .arg(seconds)
        .arg(sessions)
        .arg(quits)
        .arg(inputs)
        .arg(crashes)
        .arg(sanitizerReports)
        .arg(withoutWindow)
        .arg(otherFailures)
        .arg(integrity, Passed() ? QStringLiteral("PASS") : QStringLiteral("FAIL"));
}

SeedResult RunSeed(const QString& program, quint64 seed, int seconds, const QString& logFolder)
{
    SeedResult result;
    result.seed = seed;
    QTemporaryDir home;
    if (home.isValid())
        useHome(home.path());
    const QString bank = home.isValid() ? InstallSampleBank() : QString();
    if (bank.isEmpty()) {
        ++result.otherFailures;
        result.findings << QStringLiteral("cannot install the sample bank (build the target qrvl2d_bank)");
        return result;
    }
    QDir().mkpath(logFolder);
    QElapsedTimer clock;
    clock.start();
    for (int session = 1; session <= kMostSessions; ++session) {
        const int left = seconds - int(clock.elapsed() / 1000);
        if (left < 1)
            break;
        const QString logPath = QDir(logFolder).filePath(QStringLiteral("seed-%1-session-%2.log").arg(seed).arg(session));
        QProcess process;
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.setStandardOutputFile(logPath);
        // Each session draws its own chances from the seed and its number.
        const quint64 sessionSeed = seed * 1000003ULL + quint64(session);
        process.start(program, {QStringLiteral("--session"), QString::number(sessionSeed), QStringLiteral("--seconds"),
                                QString::number(left)});
        ++result.sessions;
        const bool ended = process.waitForFinished((left + kSessionMarginSeconds) * 1000);
        if (!ended) {
            process.kill();
            process.waitForFinished();
        }
        const SessionLog log = ReadSessionLog(logPath);
        result.inputs += log.inputs;
        result.sanitizerReports += log.sanitizer.size();
        for (const QString& report : log.sanitizer)
            result.findings << QStringLiteral("%1:\n%2").arg(logPath, report);

        const bool crashed = ended && isCrash(process);
        bool failed = true;
        if (!ended) {
            ++result.otherFailures;
            result.findings << QStringLiteral("%1: hung, killed").arg(logPath);
        } else if (crashed) {
            ++result.crashes;
            result.findings << QStringLiteral("%1: crashed (%2)")
                                   .arg(logPath, process.exitStatus() == QProcess::CrashExit
                                                     ? QStringLiteral("signal")
                                                     : QStringLiteral("status %1").arg(process.exitCode()));
        } else if (process.exitCode() == NoWindowOnScreen) {
            ++result.withoutWindow;
            result.findings << QStringLiteral("%1: %2").arg(logPath, log.result);
        } else if (process.exitCode() != RanToTheEnd && process.exitCode() != QuitOnPurpose) {
            ++result.otherFailures;
            result.findings << QStringLiteral("%1: %2").arg(logPath, log.result);
        } else {
            failed = !log.sanitizer.isEmpty();
        }
        result.quits += process.exitCode() == QuitOnPurpose && !crashed;

        const QString integrity = IntegrityCheck(bank);
        if (integrity != QLatin1String("ok")) {
            result.integrity = integrity;
            result.findings << QStringLiteral("%1: integrity check after the session: %2").arg(logPath, integrity);
            failed = true;
        }
        // A failure ends the seed: its last log then ends with what led to it.
        if (failed || process.exitCode() == RanToTheEnd)
            break;
    }
    result.seconds = int(clock.elapsed() / 1000);
    return result;
}

}  // namespace trial
