// The random-input trial: the program, started as a user starts it, under random clicks, keys,
// menu choices and close requests, for a number of seeds of a given length each.
//
//     random_input_trial [--seeds N] [--first SEED] [--seconds D] [--logs FOLDER]
//
// runs seeds FIRST .. FIRST+N-1 (1 .. 5 by default) of D seconds (180 by default), prints one
// line per seed and exits non-zero when any seed failed: a crash, a sanitizer report, the program
// left running with no window on screen, a hang, or a bank that fails its integrity check. Each
// session's inputs are logged in FOLDER (trial-logs/ by default); the same seed repeats the run
// as far as the program's timing allows.
//
//     random_input_trial --session SEED --seconds D
//
// is one session, started by the trial itself.

#include "trial/SeedRun.h"
#include "trial/Session.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cstdio>
#include <cstring>

namespace {

struct Options {
    bool session = false;
    quint64 first = 1;
    int seeds = 5;
    int seconds = 180;
    QString logs = QStringLiteral("trial-logs");
};

bool parse(int argc, char** argv, Options* options)
{
    for (int i = 1; i < argc; ++i) {
        const char* name = argv[i];
        if (i + 1 >= argc)
            return false;
        const QString value = QString::fromLocal8Bit(argv[++i]);
        bool ok = true;
        if (std::strcmp(name, "--session") == 0) {
            options->session = true;
            options->first = value.toULongLong(&ok);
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
        } else {
            return false;
        }
        if (!ok)
            return false;
    }
    return true;
}

int runSeeds(int argc, char** argv, const Options& options)
{
    QCoreApplication app(argc, argv);
    const QString program = QCoreApplication::applicationFilePath();
    const QString logs = QFileInfo(options.logs).absoluteFilePath();
    bool allPassed = true;
    for (int i = 0; i < options.seeds; ++i) {
        const trial::SeedResult result = trial::RunSeed(program, options.first + quint64(i), options.seconds, logs);
        std::printf("%s\n", result.Summary().toUtf8().constData());
        for (const QString& finding : result.findings)
            std::printf("    %s\n", QString(finding).replace(QLatin1Char('\n'), QLatin1String("\n    ")).toUtf8().constData());
        std::fflush(stdout);
        allPassed = allPassed && result.Passed();
    }
    std::printf("session logs: %s\n", logs.toUtf8().constData());
    return allPassed ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv)
{
    Options options;
    if (!parse(argc, argv, &options)) {
        std::fprintf(stderr, "usage: %s [--seeds N] [--first SEED] [--seconds D] [--logs FOLDER]\n", argv[0]);
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The program finds its bundle (pictures, dictionaries, sounds) through this.
    if (qEnvironmentVariableIsEmpty("QV_BUNDLE_DIR"))
        qputenv("QV_BUNDLE_DIR", QV_BUNDLE_DIR);
    if (options.session)
        return trial::RunSession(argc, argv, options.first, options.seconds);
    return runSeeds(argc, argv, options);
}
