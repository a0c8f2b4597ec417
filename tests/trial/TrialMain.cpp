// The random-input trial: the program, started as a user starts it, under random clicks, keys,
// menu choices and close requests, for a number of seeds of a given length each.
//
//     random_input_trial [--seeds N] [--first SEED] [--seconds D] [--logs FOLDER] [--keep-going] [--linger]
//
// runs seeds FIRST .. FIRST+N-1 (1 .. 5 by default) of D seconds (180 by default), prints one
// line per seed and exits non-zero when any seed failed: a crash, a sanitizer report, the program
// left running with no window on screen, a hang, a dialog left open after a click on its button, a
// button left drawn down with the mouse up, a release delivered where its press was not, a key
// typed into the field a click just focused reaching another widget, a double-click's second press
// acting on the window its first click uncovered, a bank that fails its integrity check, or a seed
// of 60 s or more less than 1 % of whose input came while a command worked (each seed's line says
// how much did). Each seed starts on the sample bank with its last chapter grown by copies of every
// question and half its questions answered (a quarter of those wrongly), so that the hub's
// statistics have wrong answers to list and the commands that walk a chapter work a while. A seed ends at its first failure, or with --keep-going goes on with a fresh session to the end of
// its time. The inputs that end the program come seldom, so a session lasts tens of seconds; with
// --linger each session also mostly avoids the inputs that ended the seed's earlier sessions by
// quitting, so sessions last longer still and reach further. Each session's inputs are logged in FOLDER (trial-logs/ by default); the same seed
// repeats the run as far as the program's timing allows.
//
//     random_input_trial --replay LOG [--bank BANK] [--seconds D] [--logs FOLDER]
//
// sends a session's logged inputs again, at the times logged, on a copy of BANK (the bank kept
// beside a failing session's log; the sample bank when none is named).
//
// --session SEED and --replay-session LOG are the sessions the trial starts itself.

#include "support/OffscreenScreen.h"
#include "trial/RandomInput.h"
#include "trial/RandomResponder.h"
#include "trial/ReplayInput.h"
#include "trial/Rng.h"
#include "trial/SeedRun.h"
#include "trial/Session.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cstdio>
#include <cstring>

namespace {

enum class Mode { Seeds, Replay, Session, ReplaySession };

struct Options {
    Mode mode = Mode::Seeds;
    quint64 first = 1;
    int seeds = 5;
    int seconds = 0;   // 0: the mode's own default
    QString log;
    QString bank;
    QString logs = QStringLiteral("trial-logs");
    bool keepGoing = false;
    bool linger = false;
    QStringList shunned;   // a session's inputs to avoid (--shun AIM, given by a lingering seed)
};

bool parse(int argc, char** argv, Options* options)
{
    for (int i = 1; i < argc; ++i) {
        const char* name = argv[i];
        if (std::strcmp(name, "--keep-going") == 0) {
            options->keepGoing = true;
            continue;
        }
        if (std::strcmp(name, "--linger") == 0) {
            options->linger = true;
            continue;
        }
        if (i + 1 >= argc)
            return false;
        const QString value = QString::fromLocal8Bit(argv[++i]);
        bool ok = true;
        if (std::strcmp(name, "--session") == 0) {
            options->mode = Mode::Session;
            options->first = value.toULongLong(&ok);
        } else if (std::strcmp(name, "--replay") == 0 || std::strcmp(name, "--replay-session") == 0) {
            options->mode = std::strcmp(name, "--replay") == 0 ? Mode::Replay : Mode::ReplaySession;
            options->log = value;
        } else if (std::strcmp(name, "--bank") == 0) {
            options->bank = value;
        } else if (std::strcmp(name, "--first") == 0) {
            options->first = value.toULongLong(&ok);
        } else if (std::strcmp(name, "--seeds") == 0) {
            options->seeds = value.toInt(&ok);
            ok = ok && options->seeds > 0;
        } else if (std::strcmp(name, "--seconds") == 0) {
            options->seconds = value.toInt(&ok);
            ok = ok && options->seconds > 0;
        } else if (std::strcmp(name, "--logs") == 0) {
            options->logs = value;
        } else if (std::strcmp(name, "--shun") == 0) {
            options->shunned << value;
        } else {
            return false;
        }
        if (!ok)
            return false;
    }
    return true;
}

void print(const trial::TrialResult& result)
{
    std::printf("%s\n", result.Summary().toUtf8().constData());
    for (const QString& finding : result.findings)
        std::printf("    %s\n", QString(finding).replace(QLatin1Char('\n'), QLatin1String("\n    ")).toUtf8().constData());
    std::fflush(stdout);
}

int runSeeds(const Options& options)
{
    const QString logs = QFileInfo(options.logs).absoluteFilePath();
    bool allPassed = true;
    for (int i = 0; i < options.seeds; ++i) {
        const trial::TrialResult result = trial::RunSeed(QCoreApplication::applicationFilePath(), options.first + quint64(i),
                                                         options.seconds > 0 ? options.seconds : 180, logs,
                                                         options.keepGoing, options.linger);
        print(result);
        allPassed = allPassed && result.Passed();
    }
    std::printf("session logs: %s\n", logs.toUtf8().constData());
    return allPassed ? 0 : 1;
}

int runReplay(const Options& options)
{
    // By default as long as the logged session sent input, and a little more for what followed.
    const trial::SessionScript script = trial::ReadScript(options.log, QString());
    const int seconds = options.seconds > 0 ? options.seconds
                                            : int((script.inputs.isEmpty() ? 0 : script.inputs.last().atMs) / 1000) + 15;
    const trial::TrialResult result = trial::RunReplay(QCoreApplication::applicationFilePath(), options.log, options.bank,
                                                       seconds, QFileInfo(options.logs).absoluteFilePath());
    print(result);
    return result.Passed() ? 0 : 1;
}

trial::SessionSource randomSource(quint64 seed, const QStringList& shunned)
{
    auto rng = std::make_shared<Rng>(seed);
    return {QStringLiteral("session seed %1").arg(seed),
            [rng] { return std::make_unique<RandomResponder>(*rng, QDir::tempPath()); },
            [rng, shunned](SpeechRecorder& speech) { return std::make_unique<trial::RandomInput>(*rng, speech, shunned); }};
}

trial::SessionSource replaySource(const QString& log)
{
    auto script = std::make_shared<trial::SessionScript>(trial::ReadScript(log, QDir::tempPath()));
    return {QStringLiteral("replay of %1").arg(log),
            [script] { return std::make_unique<trial::ReplayResponder>(script->dialogs); },
            [script](SpeechRecorder& speech) { return std::make_unique<trial::ReplayInput>(script->inputs, speech); }};
}

}  // namespace

int main(int argc, char** argv)
{
    Options options;
    if (!parse(argc, argv, &options)) {
        std::fprintf(stderr,
                     "usage: %s [--seeds N] [--first SEED] [--seconds D] [--logs FOLDER] [--keep-going]\n"
                     "       %s --replay LOG [--bank BANK] [--seconds D] [--logs FOLDER]\n",
                     argv[0], argv[0]);
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    UseOffscreenScreen();
    // The program finds its bundle (pictures, dictionaries, sounds) through this.
    if (qEnvironmentVariableIsEmpty("QV_BUNDLE_DIR"))
        qputenv("QV_BUNDLE_DIR", QV_BUNDLE_DIR);
    switch (options.mode) {
    case Mode::Session:
        return trial::RunSession(argc, argv, options.seconds, randomSource(options.first, options.shunned));
    case Mode::ReplaySession:
        return trial::RunSession(argc, argv, options.seconds, replaySource(options.log));
    case Mode::Seeds:
    case Mode::Replay:
        break;
    }
    QCoreApplication app(argc, argv);
    return options.mode == Mode::Seeds ? runSeeds(options) : runReplay(options);
}
