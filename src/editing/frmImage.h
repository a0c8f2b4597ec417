#pragma once
// The media window: attaches one picture and one video to the question the main window showed
// when "Images" was pressed, shows them, detaches them, and reads out how to use it. It writes
// that question's row by its ID, whatever the main window shows by then, and shows the change in
// the main window ("P", "V") only while the main window shows that question.

#include "editing/TeachMediaLink.h"
#include "framework/Framework.h"
#include "framework/media/MoviePlayer.h"

class frmMain;
namespace editing { struct Medium; }

class frmImage : public Window {
    QV_WINDOW(frmImage)
public:
    Canvas* Canvas3 = nullptr;
    TextField* txtImage = nullptr;
    PushButton* cmdLoad = nullptr;
    Canvas* Canvas1 = nullptr;
    PushButton* cmdDelete = nullptr;
    Label* StaticText1 = nullptr;
    PushButton* cmdLoadVideo = nullptr;
    TextField* txtVideo = nullptr;
    Label* StaticText2 = nullptr;
    MoviePlayer* mov1 = nullptr;
    PushButton* cmdDeleteVideo = nullptr;
    PushButton* cmdRead = nullptr;
    PushButton* cmdExit = nullptr;

    // Turns to the question the main window shows: its names, its picture and its video. While
    // the main window shows no stored question there is nothing to attach to or remove.
    void Serve(frmMain& main);

    void Event_Open() override;
    void cmdLoad_Action();
    void cmdDelete_Action();
    void cmdLoadVideo_Action();
    void cmdDeleteVideo_Action();
    void cmdRead_Action();
    void cmdExit_Action();
    bool _Untitled_Action();

protected:
    frmImage() = default;
    void Layout() override;
    void CreateControls() override;
    void AddMenuHandlers() override;

private:
    // The file chosen in the last "Load Image" or "Load Video" dialog; empty when cancelled.
    QString mFile;
    editing::ServedRow mServed;

    void attach(const editing::Medium& medium);
    void detach(const editing::Medium& medium);
};
