// The harness of every test binary: one QApplication on the offscreen platform, a fresh
// temporary HOME for each test (so no test touches a real bank), the dialog responder, and
// every window closed and every menu bar as built after each test, so shared instances start
// fresh.

#include "framework/Application.h"
#include "framework/database/Database.h"
#include "framework/database/OwnLocks.h"
#include "framework/database/RunBank.h"
#include "framework/Menu.h"
#include "framework/media/SpeechRecorder.h"
#include "framework/media/UnheardSound.h"
#include "framework/platform/Platform.h"
#include "framework/printing/PrintRecord.h"
#include "framework/Window.h"
#include "support/OffscreenScreen.h"
#include "support/Patience.h"
#include "support/TestResponder.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace {

TestResponder* currentResponder = nullptr;
SpeechRecorder* currentSpeech = nullptr;
Platform::UrlRecorder* currentUrls = nullptr;

class TestEnvironment : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo&) override
    {
        home_ = std::make_unique<QTemporaryDir>();
        const QString home = home_->path();
        QDir(home).mkpath(QStringLiteral("Documents"));
        qputenv("HOME", home.toUtf8());
        qputenv("XDG_CONFIG_HOME", (home + QStringLiteral("/.config")).toUtf8());
        qputenv("XDG_DATA_HOME", (home + QStringLiteral("/.local/share")).toUtf8());
        responder_ = std::make_unique<TestResponder>();
        currentResponder = responder_.get();
        Dialogs::SetResponder(currentResponder);
        // Nothing is spoken aloud, no browser opens, and each test sees only its own print jobs.
        speech_ = std::make_unique<SpeechRecorder>();
        currentSpeech = speech_.get();
        urls_ = std::make_unique<Platform::UrlRecorder>();
        currentUrls = urls_.get();
        PrintJobs::Clear();
        Application::ResetQuitState();
        media::ForgetUnheardTold();
    }

    void OnTestEnd(const ::testing::TestInfo&) override
    {
        Window::CloseAll();
        MenuBar::RestoreAllAsBuilt();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        // The next test is a run of its own, on a bank of its own.
        runbank::LetGo();
        Dialogs::SetResponder(nullptr);
        currentResponder = nullptr;
        responder_.reset();
        currentSpeech = nullptr;
        speech_.reset();
        currentUrls = nullptr;
        urls_.reset();
        home_.reset();
    }

private:
    std::unique_ptr<QTemporaryDir> home_;
    std::unique_ptr<TestResponder> responder_;
    std::unique_ptr<SpeechRecorder> speech_;
    std::unique_ptr<Platform::UrlRecorder> urls_;
};

}  // namespace

TestResponder& Responder()
{
    return *currentResponder;
}

SpeechRecorder& SpokenTexts()
{
    return *currentSpeech;
}

Platform::UrlRecorder& OpenedAddresses()
{
    return *currentUrls;
}

namespace {

// Takes the `--environment=NAME=VALUE` arguments CTest gives a test out of the command line, into
// the environment.
void TakeEnvironmentArguments(int& argc, char** argv)
{
    const QByteArray prefix("--environment=");
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        const int equals = argument.indexOf('=', prefix.size());
        if (argument.startsWith(prefix) && equals > prefix.size())
            qputenv(argument.mid(prefix.size(), equals - prefix.size()).constData(), argument.mid(equals + 1));
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
    argv[argc] = nullptr;
}

}  // namespace

int main(int argc, char** argv)
{
    TakeEnvironmentArguments(argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    UseOffscreenScreen();
    // The program finds its bundle (pictures, dictionaries, sounds) through this.
    if (qEnvironmentVariableIsEmpty("QV_BUNDLE_DIR"))
        qputenv("QV_BUNDLE_DIR", QV_BUNDLE_DIR);
    ::testing::InitGoogleTest(&argc, argv);
    Application::Initialize(argc, argv);
    patience::SetUpProgramClock();
    // A test that holds the bank's lock need not wait the seconds a user is given.
    Database::SetBusyTimeout(200);
    // Tests open the bank with SQLite themselves too, some before the program does: every lock
    // of the process is taken the program's way from the first.
    ownlocks::Install();
    ::testing::UnitTest::GetInstance()->listeners().Append(new TestEnvironment);
    return RUN_ALL_TESTS();
}
