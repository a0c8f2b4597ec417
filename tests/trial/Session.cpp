#include "trial/Session.h"

#include "framework/Application.h"
#include "framework/Dialogs.h"
#include "framework/LoopDepth.h"
#include "framework/Window.h"
#include "framework/media/SpeechRecorder.h"
#include "framework/platform/Platform.h"
#include "shell/Startup.h"
#include "trial/BankFiles.h"
#include "trial/ClosingDoubleClick.h"
#include "trial/DialogWatch.h"
#include "trial/FieldTyping.h"
#include "trial/InputWatch.h"
#include "trial/InputSource.h"
#include "trial/RandomResponder.h"
#include "trial/SessionOutcome.h"
#include "trial/TrialLog.h"
#include "trial/WindowSystem.h"
#include "support/Patience.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

namespace trial {

namespace {

// A program with no window on screen for the run's patience, while no command works, has been
// left running; a quit must have ended the event loop within it. A loaded machine runs the
// watch's looks late: the limits hold in looks as well as in time, so that a program the machine
// keeps from its loop is not taken for one that does nothing.
constexpr int kLookMs = 100;

bool beyond(const QElapsedTimer& since, int looks, int limitMs)
{
    return since.elapsed() > limitMs && looks * kLookMs > limitMs;
}


// A dialog shown for real is on screen too.
bool windowOnScreen()
{
    for (Window* w : Window::OpenWindows()) {
        if (w->Visible())
            return true;
    }
    return QApplication::activeModalWidget() != nullptr;
}

// A command is between two steps of its work. Outside a yield the watch runs in the program's
// own event loop or a modal window's, where nothing is half done.
bool commandWorking()
{
    return loop::Yielding();
}

// QTest warns about every click a widget leaves unanswered, which random clicks mostly are.
QtMessageHandler previousHandler = nullptr;

void dropUnansweredClickWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.contains(QLatin1String("not accepted by receiving widget")))
        return;
    if (previousHandler)
        previousHandler(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qFormatLogMessage(type, context, message).toLocal8Bit().constData());
}

// Sends the input, watches that the program keeps a window on screen, and ends the session when
// its time is up. Its timers are plain Qt timers: they fire in every event pass, also inside a
// command's yield and a modal window's loop, as a user's hand does not wait for the program.
class Driver {
public:
    Driver(InputSource& input, int seconds)
        : input_(input)
        , seconds_(seconds)
    {
        clock_.start();
        step_.setSingleShot(true);
        QObject::connect(&step_, &QTimer::timeout, [this] { step(); });
        step_.start(0);
        watch_.setInterval(kLookMs);
        QObject::connect(&watch_, &QTimer::timeout, [this] { look(); });
        watch_.start();
        Application::SetYieldHook([this] { input_.AtYield(); });
    }

    ~Driver() { Application::SetYieldHook(nullptr); }

private:
    void step()
    {
        if (input_.Stopped())
            return;
        CheckNoButtonLeftDown();
        // Started again first, so that input goes on inside whatever this input opens.
        step_.start(input_.PauseMs());
        input_.Step();
    }

    void look()
    {
        if (Application::QuitRequested()) {
            if (!quitSince_.isValid()) {
                quitSince_.start();
                quitLooks_ = 0;
            } else if (beyond(quitSince_, ++quitLooks_, patience::Ms()))
                EndSession(QuitNeverEnded, QStringLiteral("FAILED: the program asked to quit but ran on"));
            return;
        }
        if (windowOnScreen() || commandWorking()) {
            noWindowSince_.invalidate();
        } else if (!noWindowSince_.isValid()) {
            noWindowSince_.start();
            noWindowLooks_ = 0;
            Log(QStringLiteral("no window on screen, no command working"));
        } else if (beyond(noWindowSince_, ++noWindowLooks_, patience::Ms())) {
            EndSession(NoWindowOnScreen, QStringLiteral("FAILED: running with no window on screen for %1 s")
                                             .arg(noWindowSince_.elapsed() / 1000));
        }

        if (!ending_ && clock_.elapsed() >= seconds_ * 1000LL) {
            ending_ = true;
            input_.Stop();
            endClock_.start();
            Log(QStringLiteral("time is up: no more input"));
        }
        // A check that the last input closed its dialog is given its verdict first.
        if (ending_ && !DialogCheckWaits() && (!commandWorking() || endClock_.elapsed() > patience::Ms())) {
            CheckNoButtonLeftDown();
            if (windowOnScreen())
                EndSession(RanToTheEnd, QStringLiteral("ran to the end with a window on screen"));
        }
    }

    InputSource& input_;
    const int seconds_;
    QElapsedTimer clock_;
    QElapsedTimer endClock_;
    QElapsedTimer noWindowSince_;
    QElapsedTimer quitSince_;
    int noWindowLooks_ = 0;
    int quitLooks_ = 0;
    QTimer step_;
    QTimer watch_;
    bool ending_ = false;
};

}  // namespace

void EndSession(SessionExit exit, const QString& why)
{
    Log(QStringLiteral("RESULT %1").arg(why));
    std::_Exit(exit);
}

int RunSession(int& argc, char** argv, int seconds, const SessionSource& source)
{
    StartLogClock();
    previousHandler = qInstallMessageHandler(dropUnansweredClickWarnings);
    Application::Initialize(argc, argv);
    WatchInput();
    WatchStacking();
    WatchTyping();
    WatchSecondPresses();
    Log(QStringLiteral("%1, %2 s, bank %3").arg(source.title).arg(seconds).arg(Platform::BankPath()));
    PlaceOfferedFiles(QDir::tempPath());
    const std::unique_ptr<DialogResponder> responder = source.responder();
    Dialogs::SetResponder(responder.get());
    SpeechRecorder speech;
    Platform::UrlRecorder addresses;
    const std::unique_ptr<InputSource> input = source.input(speech);

    StartApplication();
    int status = 0;
    {
        const Driver driver(*input, seconds);
        status = Application::Run();
    }
    Log(QStringLiteral("the program quit with status %1").arg(status));
    Window::CloseAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    if (OpenInThisProcess(Platform::BankPath()))
        EndSession(BankLeftOpen, QStringLiteral("FAILED: the program quit with its bank open"));
    EndSession(QuitOnPurpose, QStringLiteral("quit on purpose (status %1)").arg(status));
}

}  // namespace trial
