// The printing centre's products still to come: the question and correct answer print, the
// questions with images, the answer keys, answer sheets and correction key, and the flash cards.
//
// Until their work lands each handler is bound and does nothing.

#include "printing/frmBuild.h"

void frmBuild::AnswerSheet() {}
void frmBuild::PushButton1_Action() {}
void frmBuild::cmdPrintPictures_Action() {}
void frmBuild::cmdAnswers_Action() {}
void frmBuild::cmdAnswerSheet_Action() {}
void frmBuild::cmdCorrection_Action() {}
void frmBuild::cmdFlash1_Action() {}
void frmBuild::cmdFlash2_Action() {}
void frmBuild::cmdRead_Action() {}
