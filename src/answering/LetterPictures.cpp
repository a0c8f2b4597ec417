/*
 * Repaints all four letter pictures on each call, so at most one stays lit whatever was lit
 * before.
 */
#include "answering/LetterPictures.h"

#include "mainwindow/frmMain.h"
#include "shell/BundlePictures.h"

namespace answering {

void ShowChosenLetter(frmMain& w, const Canvas* chosen)
{
    for (Canvas* canvas : {w.radA, w.radB, w.radC, w.radD})
        canvas->SetBackdrop(canvas == chosen ? bundle::_x_radOn() : bundle::_x_radOff());
}

}  // namespace answering
