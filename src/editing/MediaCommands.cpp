// The media window's commands. Attaching stores only the bare name of the chosen file in the
// shown question's row (the file stays where it is); detaching empties the column and leaves
// the file in place. Each writes the main window's current row itself, commits, and then lets
// the main window's "Update" store the shown question and show it again.

#include "editing/frmImage.h"

#include "answering/ShownQuestion.h"
#include "data/Text.h"
#include "editing/MediaFiles.h"
#include "editing/TeachMediaLink.h"
#include "framework/database/Database.h"
#include "framework/database/RecordSet.h"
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
                      "JPEG (*.jpg *.jpeg)",
                      "Choose Picture",
                      "Do you really want to delete this picture? "};

const Medium kVideo{MediaKind::Video,
                    &frmImage::txtVideo,
                    &frmImage::cmdDeleteVideo,
                    "Video",
                    &frmMain::txtVideo,
                    &frmMain::cmdVideo,
                    nullptr,
                    nullptr,
                    "Do you really want to delete this video? "};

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

// The main window, when it shows a stored question the name can be written to. Without one
// (the main window closed, an empty set, a new question being prepared, whose row under the
// set belongs to another question) the media commands do nothing.
frmMain* questionWindow()
{
    frmMain* main = editing::OpenMainWindow();
    return main && answering::QuestionShown(*main) ? main : nullptr;
}

// Writes the name into the shown row and the main window's field, then presses "Update".
// False when the main window went away meanwhile.
bool storeName(frmMain& main, const Medium& medium, const QString& name)
{
    const QString trimmed = text::Trim(name);
    main.rs->Edit();
    main.rs->Field(QString::fromLatin1(medium.column)).SetStringValue(trimmed);
    (main.*medium.mainName)->SetText(trimmed);
    main.rs->Update();
    main.QRVL2D->Commit();

    const QPointer<frmMain> alive(&main);
    main.cmdSave2->SetEnabled(true);
    main.cmdSave2->Push();
    return alive && !alive->IsClosed();
}

}  // namespace

void frmImage::attach(const Medium& medium)
{
    const bool picture = medium.kind == MediaKind::Picture;
    frmMain* main = questionWindow();
    if (!main)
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
    // The main window stayed usable while the dialog was open.
    main = questionWindow();
    if (!main)
        return;

    // The chosen file is shown from where it was chosen; only its bare name is stored.
    (this->*medium.name)->SetText(QFileInfo(mFile).fileName());
    if (picture)
        Canvas1->SetBackdrop(Picture::Open(mFile));
    else
        mov1->SetMovie(mFile);

    if (!storeName(*main, medium, (this->*medium.name)->Text()))
        return;
    PushButton* shower = main->*medium.mainButton;
    shower->SetVisible(true);
    shower->Push();
}

void frmImage::detach(const Medium& medium)
{
    frmMain* main = questionWindow();
    if (!main)
        return;
    TextField* name = this->*medium.name;
    // Once pressed it stays off until the window opens again, whatever the answer.
    if (!name->Text().isEmpty())
        (this->*medium.deleteButton)->SetEnabled(false);

    const QPointer<frmImage> alive(this);
    const bool yes = Dialogs::MsgBoxYesNo(QString::fromLatin1(medium.deleteQuestion));
    if (!yes || !alive || IsClosed())
        return;
    main = questionWindow();
    if (!main)
        return;

    name->SetText(QString());
    const bool mainOpen = storeName(*main, medium, QString());
    if (!alive || IsClosed())
        return;
    // The picture and the movie stay loaded; only the well or the player goes.
    if (medium.kind == MediaKind::Picture) {
        Canvas1->SetVisible(false);
        if (mainOpen)
            main->cmdPicture->SetVisible(false);
    } else {
        mov1->SetVisible(false);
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
