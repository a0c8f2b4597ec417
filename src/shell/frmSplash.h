#pragma once
// The splash window: the picture, the splash sound, "Launch Program" and "Exit". Left alone,
// it launches the program by itself after fifteen seconds.

#include "framework/Framework.h"

#include <memory>

class Database;
class MoviePlayer;

class frmSplash : public Window {
    QV_WINDOW(frmSplash)
public:
    ImageWell* Canvas4 = nullptr;
    MoviePlayer* MoviePlayer1 = nullptr;
    Label* StaticText26 = nullptr;
    Label* StaticText21 = nullptr;
    PushButton* cmdLaunch = nullptr;
    PushButton* cmdExit = nullptr;
    PushButton* cmdEncrypt = nullptr;
    PushButton* PushButton1 = nullptr;
    Timer* Timer1 = nullptr;

    std::shared_ptr<Database> QRVL2D;

    void Event_Open() override;
    void cmdLaunch_Action();
    void cmdExit_Action();
    void cmdEncrypt_Action();
    void PushButton1_Action();
    void Timer1_Action();
    bool _Untitled1_Action();

    // Whether the work the splash needs no part of to appear (the spell checker, the sound, the
    // bank connection) has run: right after the splash first shows, or before it is used.
    bool Started() const { return started_; }

protected:
    frmSplash() = default;
    void Layout() override;
    void CreateControls() override;
    void AddMenuHandlers() override;

private:
    void start();

    bool started_ = false;
};
