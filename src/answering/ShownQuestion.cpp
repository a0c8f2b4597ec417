/*
 * Tests bank, set, cursor and editor state in one short-circuit chain, so a null set is never
 * dereferenced.
 */
#include "answering/ShownQuestion.h"

#include "framework/database/RecordSet.h"
#include "mainwindow/frmMain.h"

namespace answering {

bool QuestionShown(const frmMain& w)
{
    return w.QRVL2D && w.rs && w.rs->RecordCount() > 0 && !w.rs->EOF() && !w.rs->BOF()
           && w.editState != frmMain::EditState::New;
}

}  // namespace answering
