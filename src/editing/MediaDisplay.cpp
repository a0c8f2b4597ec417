// The main window's picture and video of the shown question: "P" lays the picture over the
// window's top left corner at its own size, a click on it or a second "P" hides it; "V" shows
// the movie player with the question's video, a second "V" stops and hides it.

#include "editing/frmImage.h"
#include "mainwindow/frmMain.h"

#include "editing/MediaFiles.h"
#include "shell/BankWrites.h"

#include <QFileInfo>

using editing::MediaKind;

void frmMain::cmdPicture_Action()
{
    if (Canvas4->Visible()) {
        Canvas4->SetVisible(false);
        return;
    }
    // A name whose file is missing, or is no picture, shows nothing: the canvas stays hidden
    // and keeps its last picture.
    PicturePtr picture = Picture::Open(editing::MediaFilePath(MediaKind::Picture, txtImage->Text()));
    if (!picture)
        return;
    Canvas4->SetGeometry(0, 0, picture->Width(), picture->Height());
    Canvas4->SetBackdrop(picture);
    Canvas4->SetVisible(true);
}

bool frmMain::Canvas4_MouseDown(int, int)
{
    Canvas4->SetVisible(false);
    return false;
}

void frmMain::cmdVideo_Action()
{
    if (mov1->Visible()) {
        mov1->Stop();
        mov1->SetHeight(1);
        mov1->SetWidth(1);
        mov1->SetVisible(false);
        Refresh();
        cmb1->SetFocus();
        // The fields are shown again, unless they hold typing not stored yet.
        if (!typingPending)
            UpdateDisplay();
        cmdVideo->SetFocus();
        return;
    }
    // Without a file of that name the player stays hidden; the user starts a movie it shows.
    const QString path = editing::MediaFilePath(MediaKind::Video, txtVideo->Text());
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return;
    mov1->SetVisible(true);
    mov1->SetMovie(path);
}

void frmMain::cmdImage_Action()
{
    if (bank::RefusedBeforeStoring(QRVL2D.get()))
        return;
    // An open media window turns to the shown question as well.
    frmImage* media = frmImage::instance();
    media->Serve(*this);
    media->Show();
}
