#include "shell/frmSplash.h"

#include "contents/frmContents.h"
#include "framework/database/Database.h"
#include "framework/media/MoviePlayer.h"
#include "framework/platform/AfterShown.h"
#include "framework/platform/Platform.h"
#include "kits/speller/MagicSpeller.h"
#include "shell/BankKey.h"
#include "shell/BundlePictures.h"

#include <QDir>

namespace {

const QColor kBuildBlue(0, 0, 255);

}  // namespace

void frmSplash::Layout()
{
    WindowRecord record{QString(), 850, 631, Frame::Floating};
    record.closeBox = false;
    record.minimizeBox = false;
    record.maximizeBox = false;
    record.resizable = false;
    ApplyRecord(record);
}

void frmSplash::CreateControls()
{
    Make(Canvas4, "Canvas4", nullptr, 0, 0, 848, 574);
    Canvas4->SetImage(bundle::_x_QRVL2Splash());

    Make(MoviePlayer1, "MoviePlayer1", Canvas4, 192, 405, 93, 66);
    MoviePlayer1->SetHasBorder(true);
    MoviePlayer1->SetAutoResize(true);
    MoviePlayer1->SetControllerVisible(false);
    MoviePlayer1->SetAutoPlay(true);

    Make(StaticText26, "StaticText26", Canvas4, 703, 96, 79, 18, QStringLiteral("Build 3.03"));
    StaticText26->SetAlignment(TextAlign::Right);
    StaticText26->SetTextColor(kBuildBlue);
    StaticText26->SetBold(true);
    StaticText26->SetUnderline(true);

    Make(StaticText21, "StaticText21", Canvas4, 652, 76, 137, 21, QStringLiteral("Apple Macintosh"));
    StaticText21->SetAlignment(TextAlign::Right);
    StaticText21->SetTextColor(kBuildBlue);
    StaticText21->SetBold(true);

    Make(cmdLaunch, "cmdLaunch", nullptr, 13, 590, 122, 21, QStringLiteral("Launch Program"));
    QV_BIND(cmdLaunch, Action);

    Make(cmdExit, "cmdExit", nullptr, 780, 590, 60, 21, QStringLiteral("Exit"));
    QV_BIND(cmdExit, Action);

    Make(cmdEncrypt, "cmdEncrypt", Canvas4, 289, 275, 74, 22, QStringLiteral("Encrypt"), false);
    QV_BIND(cmdEncrypt, Action);

    Make(PushButton1, "PushButton1", Canvas4, 100, 232, 139, 20, QStringLiteral("Decrypt"), false);
    QV_BIND(PushButton1, Action);

    // Counts from its creation: left alone, the splash launches the program by itself.
    Make(Timer1, "Timer1", nullptr, 0, 0, 0, 0);
    Timer1->SetPeriod(15000);
    Timer1->SetMode(Timer::ModeSingle);
    QV_BIND(Timer1, Action);
}

void frmSplash::AddMenuHandlers()
{
    AddMenuHandler(QStringLiteral("Untitled1"), [this] { return _Untitled1_Action(); });
}

void frmSplash::Event_Open()
{
    // Loading the dictionaries, the sound's media back end and the bank take longer than showing
    // the picture: they follow as soon as the splash is on the screen.
    Platform::RunAfterFirstShown(this, [this] { start(); });
}

void frmSplash::start()
{
    if (started_)
        return;
    started_ = true;
    // The spell checker starts here, once, for every text area of the later windows.
    const QString dictionaryFolder = Platform::Child(Platform::ApplicationFolder(), magicspeller::BaseDictionaryFolder);
    if (!dictionaryFolder.isEmpty())
        MagicSpeller_initialize(QDir(dictionaryFolder).filePath(magicspeller::BaseDictionaryName));
    MagicSpeller_maxSuggestions = 5;

    // Only the hidden developer buttons use this connection; the hub reports a bank it cannot open.
    QRVL2D = Database::Connect(Platform::BankPath());

    MoviePlayer1->SetSpeaker(true);
    MoviePlayer1->SetStepButtons(false);
    MoviePlayer1->SetMovie(QDir(Platform::ApplicationFolder()).filePath(QStringLiteral("splash1.aif")));
    MoviePlayer1->Play();
}

void frmSplash::cmdLaunch_Action()
{
    start();
    frmContents::instance()->Show();
    Hide();
    MoviePlayer1->Stop();
    Timer1->SetMode(Timer::ModeOff);
}

void frmSplash::cmdExit_Action()
{
    Application::Quit(0);
}

void frmSplash::Timer1_Action()
{
    cmdLaunch->Push();
    Close();
}

void frmSplash::cmdEncrypt_Action()
{
    start();
    if (QRVL2D)
        QRVL2D->Encrypt(BankEncryptionKey());
}

void frmSplash::PushButton1_Action()
{
    start();
    if (QRVL2D)
        QRVL2D->Encrypt(QString());
}

bool frmSplash::_Untitled1_Action()
{
    return true;
}
