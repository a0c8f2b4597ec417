#include "trial/SeedRun.h"

#include "support/TestBank.h"
#include "trial/BankFiles.h"
#include "trial/Gesture.h"
#include "trial/SessionLog.h"
#include "trial/SessionOutcome.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <optional>

#include <utility>
#include <vector>

namespace trial {

namespace {

// Beyond its own time, what a session is given to start, settle and end before it counts as hung:
// a loaded machine may take minutes to start a sanitized build.
constexpr int kSessionMarginSeconds = 300;
// Sessions that end by quitting at once must not go on for ever.
constexpr int kMostSessions = 500;
// A seed given this long must have sent a share of its input while a command worked
// (TrialResult::kLeastHeldPercent), once it has sent this much: a loaded machine sends less input
// in the time, and works fewer commands.
constexpr int kHeldInputWithinSeconds = 60;
constexpr int kHeldInputWithinInputs = 200;
// A seed too little of whose input has yet come while a command worked goes on with more input,
// for its time again up to this many times, before it fails: a quick machine ends commands sooner.
constexpr int kMoreTimesForHeldInput = 3;

// The trial's HOME, for this process (where the bank is installed and checked) and for the
// sessions it starts, which inherit it; their temporary folder lies inside it. The variables are
// given back at the end, so the next seed's HOME is made where the first one was.
class HomeScope {
public:
    HomeScope()
    {
        if (!home_.isValid())
            return;
        const QString path = home_.path();
        QDir(path).mkpath(QStringLiteral("Documents"));
        QDir(path).mkpath(QStringLiteral("tmp"));
        set("HOME", path);
        set("XDG_CONFIG_HOME", path + QStringLiteral("/.config"));
        set("XDG_DATA_HOME", path + QStringLiteral("/.local/share"));
        set("TMPDIR", path + QStringLiteral("/tmp"));
    }

    ~HomeScope()
    {
        for (const auto& [name, value] : saved_) {
            if (value.isNull())
                qunsetenv(name);
            else
                qputenv(name, value);
        }
    }

    bool IsValid() const { return home_.isValid(); }

private:
    void set(const char* name, const QString& value)
    {
        saved_.push_back({name, qEnvironmentVariableIsSet(name) ? qgetenv(name) : QByteArray()});
        qputenv(name, value.toUtf8());
    }

    QTemporaryDir home_;
    std::vector<std::pair<const char*, QByteArray>> saved_;
};

// How many times the sample bank's questions are copied into its last chapter: enough that the
// commands walking that chapter or the whole bank work over many frames, few enough that a
// session still starts in moments.
constexpr int kChapterCopies = 8;

// Installs a copy of `from` where the program looks for its bank; when none is named, the sample
// bank grown and drilled a while, as a user's bank is.
QString installBank(const QString& from)
{
    const QString path = InstallSampleBank();
    if (path.isEmpty())
        return path;
    if (from.isEmpty())
        return GrowLastChapter(path, kChapterCopies) && MarkDrilled(path) ? path : QString();
    return QFile::remove(path) && QFile::copy(from, path) ? path : QString();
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
    case DialogLeftOpen:
    case ButtonLeftDown:
    case ReleaseWithoutPress:
    case TypedElsewhere:
    case SecondPressBeneath:
        return false;
    default:
        return true;   // a sanitizer's own exit status, or an exit nobody asked for
    }
}

// Where a failure the session judged itself is counted; null for the others.
int* ownCount(TrialResult& result, int exitCode)
{
    switch (exitCode) {
    case NoWindowOnScreen: return &result.withoutWindow;
    case DialogLeftOpen: return &result.dialogsLeftOpen;
    case ButtonLeftDown: return &result.buttonsLeftDown;
    case ReleaseWithoutPress: return &result.strayReleases;
    case TypedElsewhere: return &result.typedElsewhere;
    case SecondPressBeneath: return &result.pressesBeneath;
    default: return nullptr;
    }
}

enum class Ending { Finished, Quit, Failed };

// Runs one session with `arguments`, logs it to `logPath`, checks the bank after it and adds
// what it found to `result`.
Ending runSession(const QString& program, const QStringList& arguments, int seconds, const QString& logPath,
                  const QString& bank, TrialResult& result, QString* lastInput = nullptr)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setStandardOutputFile(logPath);
    // Where a print dialog shown for real puts its file.
    process.setWorkingDirectory(QDir::tempPath());
    process.start(program, arguments + QStringList{QStringLiteral("--seconds"), QString::number(seconds)});
    ++result.sessions;
    const bool ended = process.waitForFinished((seconds + kSessionMarginSeconds) * 1000);
    if (!ended) {
        process.kill();
        process.waitForFinished();
    }
    const SessionLog log = ReadSessionLog(logPath);
    if (lastInput)
        *lastInput = log.lastInput;
    result.inputs += log.inputs;
    result.heldInputs += log.heldInputs;
    result.realDialogs += log.realDialogs;
    result.closedByClick += log.closedByClick;
    result.closedByKey += log.closedByKey;
    result.fieldTypings += log.fieldTypings;
    result.typingsChecked += log.typingsChecked;
    result.typingsHeld += log.typingsHeld;
    result.closingDoubleClicks += log.closingDoubleClicks;
    result.uncovered += log.uncovered;
    result.sanitizerReports += log.sanitizer.size();
    for (const QString& report : log.sanitizer)
        result.findings << QStringLiteral("%1:\n%2").arg(logPath, report);

    Ending ending = log.sanitizer.isEmpty() ? Ending::Finished : Ending::Failed;
    if (process.error() == QProcess::FailedToStart) {
        ++result.otherFailures;
        result.findings << QStringLiteral("%1: could not start %2").arg(logPath, program);
        ending = Ending::Failed;
    } else if (!ended) {
        ++result.otherFailures;
        result.findings << QStringLiteral("%1: hung, killed").arg(logPath);
        ending = Ending::Failed;
    } else if (isCrash(process)) {
        ++result.crashes;
        result.findings << QStringLiteral("%1: crashed (%2)")
                               .arg(logPath, process.exitStatus() == QProcess::CrashExit
                                                 ? QStringLiteral("signal")
                                                 : QStringLiteral("status %1").arg(process.exitCode()));
        ending = Ending::Failed;
    } else if (int* count = ownCount(result, process.exitCode())) {
        ++*count;
        result.findings << QStringLiteral("%1: %2").arg(logPath, log.result);
        ending = Ending::Failed;
    } else if (process.exitCode() != RanToTheEnd && process.exitCode() != QuitOnPurpose) {
        ++result.otherFailures;
        result.findings << QStringLiteral("%1: %2").arg(logPath, log.result);
        ending = Ending::Failed;
    } else if (process.exitCode() == QuitOnPurpose) {
        ++result.quits;
        if (ending == Ending::Finished)
            ending = Ending::Quit;
    }

    const QString integrity = IntegrityCheck(bank);
    if (integrity != QLatin1String("ok")) {
        result.integrity = integrity;
        result.findings << QStringLiteral("%1: integrity check after the session: %2").arg(logPath, integrity);
        ending = Ending::Failed;
    }
    return ending;
}

}  // namespace

QString TrialResult::Summary() const
{
    const QString did = QStringLiteral("%1 s, %2 sessions (%3 quits), %4 inputs (held %13 of %4 (%14 %) while a command worked), "
                                       "%5 dialogs shown for real (%6 closed by a click, "
                                       "%7 by a key), %8 field typings (%9 checked, %10 while a command worked), %11 closing "
                                       "double-clicks (%12 over an uncovered window)")
                            .arg(seconds)
                            .arg(sessions)
                            .arg(quits)
                            .arg(inputs)
                            .arg(realDialogs)
                            .arg(closedByClick)
                            .arg(closedByKey)
                            .arg(fieldTypings)
                            .arg(typingsChecked)
                            .arg(typingsHeld)
                            .arg(closingDoubleClicks)
                            .arg(uncovered)
                            .arg(heldInputs)
                            .arg(HeldPercent(), 0, 'f', 1);
    const QString found = QStringLiteral("%1 crashes, %2 sanitizer reports, %3 without a window, %4 dialogs left open, %5 buttons "
                                         "left down, %6 releases without their press, %7 keys typed elsewhere, %8 second presses "
                                         "on an uncovered window, %9 other failures%10")
                              .arg(crashes)
                              .arg(sanitizerReports)
                              .arg(withoutWindow)
                              .arg(dialogsLeftOpen)
                              .arg(buttonsLeftDown)
                              .arg(strayReleases)
                              .arg(typedElsewhere)
                              .arg(pressesBeneath)
                              .arg(otherFailures)
                              .arg(TooLittleHeld() ? QStringLiteral(", too little input while a command worked") : QString());
    return QStringLiteral("%1: %2: %3, integrity %4 - %5")
        .arg(label, did, found, integrity, Passed() ? QStringLiteral("PASS") : QStringLiteral("FAIL"));
}

TrialResult RunSeed(const QString& program, quint64 seed, int seconds, const QString& logFolder, bool keepGoing,
                    bool lingers)
{
    TrialResult result;
    QStringList shunned;
    result.label = QStringLiteral("seed %1").arg(seed);
    const HomeScope home;
    const QString bank = home.IsValid() ? installBank(QString()) : QString();
    if (bank.isEmpty()) {
        ++result.otherFailures;
        result.findings << QStringLiteral("cannot install the sample bank and answer half of it (build the target qrvl2d_bank)");
        return result;
    }
    QDir().mkpath(logFolder);
    const QString bankBefore = QDir(logFolder).filePath(QStringLiteral("seed-%1-bank-before-session.qbk").arg(seed));
    QElapsedTimer clock;
    clock.start();
    int given = seconds;
    const auto goesOnForHeldInput = [&] {
        return result.HeldPercent() < TrialResult::kLeastHeldPercent && seconds >= kHeldInputWithinSeconds
               && given < seconds * (1 + kMoreTimesForHeldInput);
    };
    for (int session = 1; session <= kMostSessions; ++session) {
        if (given - int(clock.elapsed() / 1000) < 1 && goesOnForHeldInput())
            given += seconds;
        const int left = given - int(clock.elapsed() / 1000);
        if (left < 1)
            break;
        const QString name = QStringLiteral("seed-%1-session-%2").arg(seed).arg(session);
        QFile::remove(bankBefore);
        QFile::copy(bank, bankBefore);
        // Each session draws its own chances from the seed and its number.
        const quint64 sessionSeed = seed * 1000003ULL + quint64(session);
        QStringList arguments{QStringLiteral("--session"), QString::number(sessionSeed)};
        for (const QString& aim : shunned)
            arguments << QStringLiteral("--shun") << aim;
        QString lastInput;
        const Ending ending = runSession(program, arguments, left, QDir(logFolder).filePath(name + QStringLiteral(".log")),
                                         bank, result, &lastInput);
        if (lingers && ending == Ending::Quit) {
            const std::optional<Gesture> last = Gesture::Parse(lastInput);
            if (last && !shunned.contains(last->Aim()))
                shunned << last->Aim();
        }
        if (ending == Ending::Failed) {
            const QString kept = QDir(logFolder).filePath(name + QStringLiteral(".bank-before.qbk"));
            QFile::remove(kept);
            QFile::rename(bankBefore, kept);
            result.findings << QStringLiteral("replay: random_input_trial --replay %1.log --bank %2")
                                   .arg(QDir(logFolder).filePath(name), kept);
            if (!keepGoing)
                break;
            continue;
        }
        if (ending == Ending::Finished && !goesOnForHeldInput())
            break;
    }
    QFile::remove(bankBefore);
    result.seconds = int(clock.elapsed() / 1000);
    result.heldInputRequired = seconds >= kHeldInputWithinSeconds && result.seconds >= seconds
        && result.inputs >= kHeldInputWithinInputs;
    if (result.TooLittleHeld())
        result.findings << QStringLiteral("seed %1: only %2 of its %3 inputs in %4 s (%5 %) came while a command worked, "
                                          "fewer than %6 %")
                               .arg(seed)
                               .arg(result.heldInputs)
                               .arg(result.inputs)
                               .arg(result.seconds)
                               .arg(result.HeldPercent(), 0, 'f', 1)
                               .arg(TrialResult::kLeastHeldPercent, 0, 'f', 0);
    return result;
}

TrialResult RunReplay(const QString& program, const QString& logPath, const QString& bank, int seconds,
                      const QString& logFolder)
{
    TrialResult result;
    result.label = QStringLiteral("replay of %1").arg(QFileInfo(logPath).fileName());
    const HomeScope home;
    const QString installed = home.IsValid() ? installBank(bank) : QString();
    if (installed.isEmpty()) {
        ++result.otherFailures;
        result.findings << QStringLiteral("cannot install the bank %1").arg(bank.isEmpty() ? QStringLiteral("(sample)") : bank);
        return result;
    }
    QDir().mkpath(logFolder);
    QElapsedTimer clock;
    clock.start();
    const QString replayLog = QDir(logFolder).filePath(QFileInfo(logPath).completeBaseName() + QStringLiteral(".replay.log"));
    runSession(program, {QStringLiteral("--replay-session"), QFileInfo(logPath).absoluteFilePath()}, seconds, replayLog,
               installed, result);
    result.seconds = int(clock.elapsed() / 1000);
    return result;
}

}  // namespace trial
