#include "contents/frmContents.h"
#include "framework/Framework.h"
#include "framework/media/MoviePlayer.h"
#include "kits/speller/MagicSpeller.h"
#include "framework/ProgramClock.h"
#include "framework/WindowHost.h"
#include "shell/GraphicalSession.h"
#include "shell/Startup.h"
#include "shell/frmSplash.h"
#include "support/TestBank.h"
#include "support/TestResponder.h"
#include "support/Patience.h"

#include <QCryptographicHash>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QByteArray fileHash(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

template <class T>
int countOpen()
{
    int n = 0;
    for (Window* w : Window::OpenWindows())
        n += dynamic_cast<T*>(w) != nullptr;
    return n;
}

}  // namespace

TEST(Startup, OpensOnlyTheSplash)
{
    InstallSampleBank();
    StartApplication();
    ASSERT_EQ(Window::OpenWindows().size(), 1);
    frmSplash* splash = frmSplash::instance();
    EXPECT_TRUE(splash->Visible());
    EXPECT_EQ(splash->Width(), 850);
    EXPECT_EQ(splash->StaticText26->Text(), QStringLiteral("Build 3.03"));
    EXPECT_EQ(splash->StaticText21->Text(), QStringLiteral("Apple Macintosh"));
    EXPECT_EQ(splash->cmdLaunch->Caption(), QStringLiteral("Launch Program"));
    EXPECT_EQ(splash->cmdExit->Caption(), QStringLiteral("Exit"));
    EXPECT_FALSE(splash->cmdEncrypt->Visible());
    EXPECT_FALSE(splash->PushButton1->Visible());
    EXPECT_NE(splash->Canvas4->Image(), nullptr);
    // The spell checker, the sound and the bank follow once the splash is on the screen.
    ASSERT_TRUE(patience::WaitFor([splash] { return splash->Started(); }));
    EXPECT_TRUE(splash->MoviePlayer1->HasMovie());
    EXPECT_EQ(splash->Timer1->Mode(), Timer::ModeSingle);
    EXPECT_EQ(splash->Timer1->Period(), 15000);
    EXPECT_EQ(MagicSpeller_maxSuggestions, 5);
    EXPECT_TRUE(MagicSpeller_isActive());
    EXPECT_TRUE(Responder().Requests().isEmpty());
}

TEST(Startup, LaunchShowsTheHubAndStopsTheSplash)
{
    InstallSampleBank();
    StartApplication();
    frmSplash* splash = frmSplash::instance();
    // Pushed before the splash had time to show: what it starts afterwards is started all the
    // same, for the windows after it.
    splash->cmdLaunch->Push();
    EXPECT_TRUE(MagicSpeller_isActive());
    EXPECT_TRUE(splash->MoviePlayer1->HasMovie());
    EXPECT_TRUE(frmContents::exists());
    EXPECT_TRUE(frmContents::instance()->Visible());
    EXPECT_FALSE(splash->Visible());
    EXPECT_TRUE(frmSplash::exists());   // hidden, not closed
    EXPECT_FALSE(splash->MoviePlayer1->IsPlaying());
    EXPECT_EQ(splash->Timer1->Mode(), Timer::ModeOff);

    // Nothing happens when fifteen seconds have passed.
    splash->Timer1->Fire();
    EXPECT_TRUE(frmSplash::exists());
    EXPECT_EQ(countOpen<frmContents>(), 1);
}

TEST(Startup, LeftAloneItLaunchesOnceAndClosesTheSplash)
{
    InstallSampleBank();
    StartApplication();
    // The designed fifteen seconds, shortened: the launch comes when the period has passed,
    // never before.
    constexpr int period = 300;
    const double started = programclock::Microseconds();
    frmSplash::instance()->Timer1->SetPeriod(period);
    ASSERT_TRUE(patience::WaitFor([] { return !frmSplash::exists(); }));
    EXPECT_GE(programclock::Microseconds() - started, period * 1000.0) << "by the program's clock";
    EXPECT_EQ(countOpen<frmContents>(), 1);
    EXPECT_TRUE(frmContents::instance()->Visible());
}

TEST(Startup, ExitQuitsWithoutTouchingTheBank)
{
    const QString bank = InstallSampleBank();
    const QByteArray before = fileHash(bank);
    StartApplication();
    frmSplash::instance()->cmdExit->Push();
    EXPECT_TRUE(Application::QuitRequested());
    EXPECT_EQ(Application::QuitStatus(), 0);
    EXPECT_FALSE(frmContents::exists());
    EXPECT_TRUE(Window::OpenWindows().isEmpty());
    EXPECT_EQ(fileHash(bank), before);
}

TEST(Startup, MissingDictionaryAndSoundStartSilently)
{
    InstallSampleBank();
    // A bundle with its pictures but without "base dictionary" and "splash1.aif".
    QTemporaryDir bundle;
    ASSERT_TRUE(QFile::link(QStringLiteral(QV_BUNDLE_DIR "/Resources"), bundle.filePath(QStringLiteral("Resources"))));
    const QByteArray saved = qgetenv("QV_BUNDLE_DIR");
    qputenv("QV_BUNDLE_DIR", bundle.path().toUtf8());
    StartApplication();
    frmSplash* splash = frmSplash::instance();
    EXPECT_TRUE(splash->Visible());
    ASSERT_TRUE(patience::WaitFor([splash] { return splash->Started(); }));
    EXPECT_FALSE(MagicSpeller_isActive());
    EXPECT_EQ(MagicSpeller_maxSuggestions, 5);
    EXPECT_FALSE(splash->MoviePlayer1->IsPlaying());
    splash->cmdLaunch->Push();
    EXPECT_TRUE(frmContents::instance()->Visible());
    EXPECT_TRUE(Responder().Requests().isEmpty());
    qputenv("QV_BUNDLE_DIR", saved);
}

// Message boxes and the splash have no title of their own: the platform titles them with the
// program's name. Every other title reaches the window system as the window gives it: a display
// name set apart from the application's name would be appended to each one.
TEST(Startup, TheProgramIsNamedForUntitledWindowsAndAddsToNoOtherTitle)
{
    InstallSampleBank();
    StartApplication();
    EXPECT_EQ(QCoreApplication::applicationName(), QStringLiteral("Quorvel Tamsique"));
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), QStringLiteral("Quorvel Tamsique"));
    EXPECT_TRUE(frmSplash::instance()->host()->windowTitle().isEmpty());

    // No display name of its own: it follows the application's name, whatever that is.
    QCoreApplication::setApplicationName(QStringLiteral("another name"));
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), QStringLiteral("another name"));
    QCoreApplication::setApplicationName(QStringLiteral("Quorvel Tamsique"));
}

// The program itself, started without a display: one line that says why, status 1, and none of
// Qt's advice about platform plugins; also when the display named cannot be reached.
TEST(Startup, WithoutAGraphicalSessionTheProgramSaysSoInOneLine)
{
    const struct {
        const char* name;
        const char* platform;  // QT_QPA_PLATFORM, or nothing
        const char* display;   // DISPLAY, or nothing
    } cases[] = {
        {"no display named", nullptr, nullptr},
        {"a display that is not there", "xcb", ":4242"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
            environment.remove(QString::fromLatin1(name));
        if (c.platform)
            environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QString::fromLatin1(c.platform));
        if (c.display)
            environment.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(c.display));
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(QV_BUNDLE_DIR "/bin/quorvel-tamsique"), {});
        ASSERT_TRUE(program.waitForFinished(patience::Ms()));
        const QStringList said = QString::fromLocal8Bit(program.readAllStandardError()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 1);
        ASSERT_FALSE(said.isEmpty());
        EXPECT_EQ(said.last(), QString::fromLatin1(shell::kNoGraphicalSession));
        EXPECT_FALSE(said.join(QLatin1Char(' ')).contains(QStringLiteral("einstall")));
        if (!c.display) {
            EXPECT_EQ(said.size(), 1);
        }
    }
}
