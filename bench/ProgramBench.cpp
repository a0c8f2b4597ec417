// The program on a large generated bank, through its real windows offscreen, each read beside raw
// SQLite running the same statements in the same process: see scripts/bench.
//
//   bench_program [--questions N] [--chapters M] [--repetitions R] [--whole-print-runs W]
//                 [--start-runs S] [--display :D] [--statements] [Google Benchmark options]
//
// --statements lists, for every action measured beside raw SQLite, the statements it ran.

#include "Measures.h"
#include "StatementTrace.h"

#include "framework/Application.h"
#include "framework/Dialogs.h"
#include "framework/media/SpeechRecorder.h"
#include "framework/platform/Platform.h"
#include "support/OffscreenScreen.h"
#include "support/TestResponder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Takes this program's own options out of argv; what is left goes to Google Benchmark.
bool takeOptions(int& argc, char** argv, BenchOptions& o, QString& residentScope, bool& firstOpening)
{
    struct Numeric {
        const char* name;
        int* value;
        int least;
    };
    const Numeric numbers[] = {{"--questions", &o.size.questions, 1},   {"--chapters", &o.size.chapters, 1},
                               {"--repetitions", &o.repetitions, 1},    {"--whole-print-runs", &o.wholePrintRuns, 0},
                               {"--start-runs", &o.startRuns, 1}};
    std::vector<char*> rest{argv[0]};
    for (int i = 1; i < argc; ++i) {
        const bool hasValue = i + 1 < argc;
        bool taken = false;
        for (const Numeric& n : numbers) {
            if (std::strcmp(argv[i], n.name) == 0 && hasValue) {
                char* end = nullptr;
                const long value = std::strtol(argv[++i], &end, 10);
                if (*end || value < n.least) {
                    std::fprintf(stderr, "bench_program: %s needs a whole number of at least %d\n", n.name, n.least);
                    return false;
                }
                *n.value = int(value);
                taken = true;
            }
        }
        if (!taken && std::strcmp(argv[i], "--display") == 0 && hasValue) {
            o.display = QString::fromLocal8Bit(argv[++i]);
            taken = true;
        }
        if (!taken && std::strcmp(argv[i], "--statements") == 0) {
            o.statements = true;
            taken = true;
        }
        if (!taken && std::strcmp(argv[i], "--first-opening") == 0) {
            firstOpening = true;
            taken = true;
        }
        if (!taken && std::strcmp(argv[i], "--resident") == 0 && hasValue) {
            residentScope = QString::fromLocal8Bit(argv[++i]);
            taken = true;
        }
        if (!taken)
            rest.push_back(argv[i]);
    }
    if (o.size.chapters > o.size.questions) {
        std::fprintf(stderr, "bench_program: more chapters than questions\n");
        return false;
    }
    argc = int(rest.size());
    std::copy(rest.begin(), rest.end(), argv);
    return true;
}

// The program's folders under a home of the run's own, so no real bank is touched.
void useHome(const QString& home)
{
    QDir(home).mkpath(QStringLiteral("Documents"));
    qputenv("HOME", home.toUtf8());
    qputenv("XDG_CONFIG_HOME", (home + QStringLiteral("/.config")).toUtf8());
    qputenv("XDG_DATA_HOME", (home + QStringLiteral("/.local/share")).toUtf8());
    qputenv("XDG_CACHE_HOME", (home + QStringLiteral("/.cache")).toUtf8());
    const QString runtime = home + QStringLiteral("/runtime");
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", runtime.toUtf8());
}

}  // namespace

int main(int argc, char** argv)
{
    BenchOptions options;
    QString residentScope;
    bool firstOpening = false;
    if (!takeOptions(argc, argv, options, residentScope, firstOpening))
        return 2;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    UseOffscreenScreen();
    if (qEnvironmentVariableIsEmpty("QV_BUNDLE_DIR"))
        qputenv("QV_BUNDLE_DIR", QV_BUNDLE_DIR);
    // The offscreen platform and a machine without a sound server warn on every window; the
    // figures are what this program prints.
    if (qEnvironmentVariableIsEmpty("QT_LOGGING_RULES"))
        qputenv("QT_LOGGING_RULES", "default.warning=false;qt.qpa.*=false;qt.multimedia.*=false");

    trace::Install();
    Application::Initialize(argc, argv);
    // Dialogs are answered as a user would (OK, and the print dialog's PDF), nothing is spoken
    // aloud and no browser opens.
    TestResponder responder;
    Dialogs::SetResponder(&responder);
    SpeechRecorder speech;
    Platform::UrlRecorder addresses;

    if (!residentScope.isEmpty())
        return measures::ResidentProbe(residentScope);
    if (firstOpening)
        return measures::FirstOpeningProbe();

    QTemporaryDir home;
    useHome(home.path());
    options.self = QString::fromLocal8Bit(argv[0]);
    measures::Register(options, responder);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    measures::PrintTable(options);
    std::fflush(stdout);
    // Windows and their connections go with the process; the event loop never ran.
    std::_Exit(0);
}
