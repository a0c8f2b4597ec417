// The media window's record and controls, in their designed order, and the question it serves:
// its picture and video as the main window holds them.

#include "editing/frmImage.h"

#include "editing/MediaFiles.h"
#include "editing/TeachMediaLink.h"
#include "mainwindow/frmMain.h"
#include "shell/BundlePictures.h"

using editing::MediaKind;

namespace {

void nameLabel(Label* label)
{
    label->SetAlignment(TextAlign::Left);
    label->SetMultiline(false);
    label->SetTextColor(Qt::black);
}

}  // namespace

void frmImage::Layout()
{
    WindowRecord record{QStringLiteral("Add Images And Videos To Questions"), 1084, 694};
    record.maximizeBox = false;
    record.resizable = false;
    ApplyRecord(record);
}

// Canvas3 is made first because it is the parent of the controls that follow. It starts at 2 and
// is 1082 wide, so it ends at 1084, the window's width. The picture's controls start at left 25
// and the video's at 509, with the preview areas both at top 78 and the buttons in one row at 640.
void frmImage::CreateControls()
{
    Make(Canvas3, "Canvas3", nullptr, 2, 0, 1082, 698);
    Canvas3->SetBackdrop(bundle::_x_White());
    Make(txtImage, "txtImage", Canvas3, 25, 46, 226, 20);
    Make(cmdLoad, "cmdLoad", Canvas3, 25, 640, 103, 20, QStringLiteral("Load Image"));
    Make(Canvas1, "Canvas1", Canvas3, 25, 78, 409, 317);
    Make(cmdDelete, "cmdDelete", Canvas3, 140, 640, 103, 20, QStringLiteral("Delete Image"));
    Make(StaticText1, "StaticText1", Canvas3, 27, 24, 224, 17, QStringLiteral("Image File Name"));
    nameLabel(StaticText1);
    Make(cmdLoadVideo, "cmdLoadVideo", Canvas3, 509, 640, 103, 20, QStringLiteral("Load Video"));
    Make(txtVideo, "txtVideo", Canvas3, 509, 46, 226, 21);
    Make(StaticText2, "StaticText2", Canvas3, 509, 23, 244, 18, QStringLiteral("Video File Name"));
    nameLabel(StaticText2);
    Make(mov1, "mov1", Canvas3, 509, 78, 402, 317);
    mov1->SetHasBorder(false);
    mov1->SetControllerVisible(true);
    mov1->SetStepButtons(true);
    mov1->SetSpeaker(true);
    mov1->SetAutoResize(true);
    mov1->SetAutoPlay(false);
    Make(cmdDeleteVideo, "cmdDeleteVideo", Canvas3, 624, 640, 103, 20, QStringLiteral("Delete Video"));
    Make(cmdRead, "cmdRead", Canvas3, 810, 640, 69, 20, QStringLiteral("Help"));
    Make(cmdExit, "cmdExit", Canvas3, 905, 640, 58, 20, QStringLiteral("OK"));

    // The names must match those given to Make above. Tab reaches "Load Video" before the video's
    // name field, although the field stands higher in the window.
    SetTabIndexes({{"txtImage", 0}, {"cmdLoad", 1}, {"cmdDelete", 2}, {"cmdLoadVideo", 3}, {"txtVideo", 4},
                   {"mov1", 5}, {"cmdDeleteVideo", 6}, {"cmdRead", 7}, {"cmdExit", 8}});

    QV_BIND(cmdLoad, Action);
    QV_BIND(cmdDelete, Action);
    QV_BIND(cmdLoadVideo, Action);
    QV_BIND(cmdDeleteVideo, Action);
    QV_BIND(cmdRead, Action);
    QV_BIND(cmdExit, Action);
}

void frmImage::AddMenuHandlers()
{
    AddMenuHandler(QStringLiteral("Untitled"), [this] { return _Untitled_Action(); });
}

// Does no work; its true becomes the result of the menu handler registered above.
bool frmImage::_Untitled_Action()
{
    return true;
}

void frmImage::Event_Open()
{
    // It writes on the main window's connection: it does not outlive that window.
    editing::CloseWithMainWindow(*this);
}

// Everything shown follows from the row captured first. For a stored question with a picture name
// and no video name, both load buttons and "Delete Image" are enabled and "Delete Video" is not.
// With no stored question, both names are blanked and all four are disabled. The row stays as
// captured until the next call, even if the main window moves on.
void frmImage::Serve(frmMain& main)
{
    mServed = editing::ShownRow(main);
    const bool serving = mServed.IsSet();
    cmdLoad->SetEnabled(serving);
    cmdLoadVideo->SetEnabled(serving);

    // The names as the main window holds them, untrimmed.
    txtImage->SetText(serving ? main.txtImage->Text() : QString());
    txtVideo->SetText(serving ? main.txtVideo->Text() : QString());
    // Read back from this window's own field, which is already blank when no row is served, so
    // serving needs no second test here.
    cmdDelete->SetEnabled(!txtImage->Text().isEmpty());
    cmdDeleteVideo->SetEnabled(!txtVideo->Text().isEmpty());

    Canvas1->SetVisible(true);
    // Done for an empty name too, so that the backdrop set for the question served before is
    // replaced.
    Canvas1->SetBackdrop(Picture::Open(editing::MediaFilePath(MediaKind::Picture, txtImage->Text())));
    // Given to the player, not started: the user plays it with the controller bar.
    mov1->SetVisible(true);
    mov1->SetMovie(editing::MediaFilePath(MediaKind::Video, txtVideo->Text()));
}
