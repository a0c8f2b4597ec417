// Choosing a chapter in the main window's chapter popup: the chapter (or the whole bank for
// "All") becomes the question set, and the session starts counting afresh. The hub's own
// filter stays as it is.

#include "mainwindow/frmMain.h"

#include "questions/ReloadSteps.h"

namespace {

const QString kPopupPrompt = QStringLiteral("List Of Chapters");

}  // namespace

void frmMain::cmb1_Change()
{
    if (cmb1->Text() == kPopupPrompt)
        return;

    questions::DrillChapter(*this, cmb1->Text());
}
