// The media window's commands. Attaching stores only the bare name of the chosen file in the
// served question's row (the file stays where it is); detaching empties the column and leaves
// the file in place. Each writes that one column by the question's ID and shows nothing as done
// until the bank has taken it.

#include "editing/frmImage.h"

#include "data/Text.h"
#include "editing/MediaFiles.h"
#include "framework/media/Speech.h"
#include "mainwindow/frmMain.h"

#include <QFileInfo>
#include <QPointer>

namespace editing {

// What differs between the picture and the video.
struct Medium {
    MediaKind kind;
    TextField* frmImage::*name;          // the name shown in this window
    PushButton* frmImage::*deleteButton;
    const char* column;                  // of the question row
    TextField* frmMain::*mainName;       // the main window's mirror of that column
    PushButton* frmMain::*mainButton;    // "P" or "V"
    const char* filter;                  // of the file dialog; nullptr: any file
    const char* dialogTitle;             // of the file dialog; nullptr: none
    const char* deleteQuestion;
    const char* notAttached;             // told when the bank refuses the name
    const char* notRemoved;              // told when the bank refuses to empty it
};

}  // namespace editing

using editing::MediaKind;
using editing::Medium;

namespace {

const Medium kPicture{MediaKind::Picture,
                      &frmImage::txtImage,
                      &frmImage::cmdDelete,
                      "Picture",
                      &frmMain::txtImage,
                      &frmMain::cmdPicture,
                      "image/jpeg (*.jpg *.jpeg)",
                      "Choose Picture",
                      "Do you really want to delete this picture? ",
                      "The picture was not attached to the question.",
                      "The picture was not removed from the question."};

const Medium kVideo{MediaKind::Video,
                    &frmImage::txtVideo,
                    &frmImage::cmdDeleteVideo,
                    "Video",
                    &frmMain::txtVideo,
                    &frmMain::cmdVideo,
                    nullptr,
                    nullptr,
                    "Do you really want to delete this video? ",
                    "The video was not attached to the question.",
                    "The video was not removed from the question."};

const QString kHelpTexts[] = {
    QStringLiteral("Pictures and videos must be stored in specific folders in order for this feature to work "
                   "correctly.  Images should be stored in the pictures folder in the main application directory.  "
                   "Likewise videos are stored in the video directory of the application folder.  If you would like "
                   "to add images or videos to your questions, you must first copy your source files to their "
                   "prospective directories."),
    QStringLiteral("To add a picture, click on the load image button, and select your image from the Pictures "
                   "folder.  Likewise to add a video to a question, click on the Load Video button and select the "
                   "desired file from the Videos folder"),
    QStringLiteral("The image or video file name will be stored in the database and attached to the question.  To "
                   "play, click on the P button to display a picture, and the V button to display a video on the "
                   "main test page."),
};

const QString kHelp = QStringLiteral("Help");
const QString kStop = QStringLiteral("Stop");

// Hides the main window's picture or movie. Done here rather than by "P" or "V", whose second
// press would also refill the window's fields from the row and drop typing not yet stored.
void putAway(frmMain& main, MediaKind kind)
{
    if (kind == MediaKind::Picture) {
        main.Canvas4->SetVisible(false);
    } else {
        main.mov1->Stop();
        main.mov1->SetVisible(false);
    }
}

// The main window, when it shows the question this window serves: only then do its fields and
// its "P" and "V" follow a change.
frmMain* mainShowing(const editing::ServedRow& row)
{
    frmMain* main = editing::OpenMainWindow();
    return main && editing::Shows(*main, row) ? main : nullptr;
}

}  // namespace

void frmImage::attach(const Medium& medium)
{
    const bool picture = medium.kind == MediaKind::Picture;
    if (!mServed.IsSet() || editing::RefusedBeforeStoring(mServed))
        return;
    // Shown again even when the dialog is then cancelled: it holds the picture it last had.
    if (picture)
        Canvas1->SetVisible(true);

    const QString filter = medium.filter ? QString::fromLatin1(medium.filter) : QString();
    const QPointer<frmImage> alive(this);
    const QString title = medium.dialogTitle ? QString::fromLatin1(medium.dialogTitle) : QString();
    mFile = Dialogs::OpenFile(editing::MediaFolder(medium.kind), filter, title);
    if (mFile.isEmpty() || !alive || IsClosed())
        return;

    // Only the bare name is stored, without its outer blanks; the chosen file is shown from where
    // it was chosen.
    const QString name = QFileInfo(mFile).fileName();
    const QString stored = text::Trim(name);
    const QString column = QString::fromLatin1(medium.column);
    if (!editing::StoreText(mServed, column, stored, QString::fromLatin1(medium.notAttached)) || !alive || IsClosed())
        return;
    (this->*medium.name)->SetText(name);
    if (picture)
        Canvas1->SetBackdrop(Picture::Open(mFile));
    else
        mov1->SetMovie(mFile);

    if (frmMain* main = mainShowing(mServed)) {
        (main->*medium.mainName)->SetText(stored);
        putAway(*main, medium.kind);
        PushButton* shower = main->*medium.mainButton;
        shower->SetVisible(true);
        shower->Push();
    }
}

void frmImage::detach(const Medium& medium)
{
    if (!mServed.IsSet() || editing::RefusedBeforeStoring(mServed))
        return;
    TextField* name = this->*medium.name;
    PushButton* deleteButton = this->*medium.deleteButton;
    // Once pressed it stays off until the window turns to a question again, whatever the answer.
    if (!name->Text().isEmpty())
        deleteButton->SetEnabled(false);

    if (AskYesNo(QString::fromLatin1(medium.deleteQuestion), DefaultAnswer::No) != Reply::Yes)
        return;
    const QPointer<frmImage> alive(this);
    const QString column = QString::fromLatin1(medium.column);
    if (!editing::StoreText(mServed, column, QString(), QString::fromLatin1(medium.notRemoved))) {
        // Nothing was removed, so it can be tried again.
        if (alive && !IsClosed())
            deleteButton->SetEnabled(!name->Text().isEmpty());
        return;
    }
    if (!alive || IsClosed())
        return;

    name->SetText(QString());
    // The picture and the movie stay loaded; only the well or the player goes.
    if (medium.kind == MediaKind::Picture)
        Canvas1->SetVisible(false);
    else
        mov1->SetVisible(false);

    if (frmMain* main = mainShowing(mServed)) {
        (main->*medium.mainName)->SetText(QString());
        putAway(*main, medium.kind);
        if (medium.kind == MediaKind::Picture)
            main->cmdPicture->SetVisible(false);
    }
}

void frmImage::cmdLoad_Action()
{
    attach(kPicture);
}

void frmImage::cmdLoadVideo_Action()
{
    attach(kVideo);
}

void frmImage::cmdDelete_Action()
{
    detach(kPicture);
}

void frmImage::cmdDeleteVideo_Action()
{
    detach(kVideo);
}

void frmImage::cmdRead_Action()
{
    // The caption says what the next press does; it stays "Stop" after the speech ends.
    if (cmdRead->Caption() == kHelp) {
        for (const QString& text : kHelpTexts)
            Speech::Speak(text, false);
        cmdRead->SetCaption(kStop);
    } else {
        Speech::Speak(QStringLiteral(" "), true);
        cmdRead->SetCaption(kHelp);
    }
}

void frmImage::cmdExit_Action()
{
    // Speech goes on; nothing is asked or stored.
    Close();
}
