// "Update" writes the shown question back into its row; the teaching-text editor, the media
// window, "Copy" of the notes and "Add" of the question-copy panel press it after changing the
// window's fields. "Update Database" of the question-copy panel does the same and then shows
// the chapter's last question. The font panel's hidden "Update" stores fewer columns.

#include "mainwindow/frmMain.h"

#include "editing/StoreQuestion.h"

#include <QPointer>

void frmMain::cmdSave2_Action()
{
    editing::StoreShownQuestion(*this, editing::ShownRowColumns(*this), cmdSave2, {});
}

void frmMain::cmdUpdateDatabase_Action()
{
    const QPointer<frmMain> alive(this);
    if (!editing::StoreShownQuestion(*this, editing::ShownRowColumns(*this), cmdUpdateDatabase, {}))
        return;
    if (alive && !IsClosed())
        cmdLast->Push();
}

void frmMain::cmdUpdate_Action()
{
    editing::StoreOptions options;
    options.carryNotes = false;
    options.waitCursor = false;
    editing::StoreShownQuestion(*this, editing::FontPanelColumns(*this), cmdUpdate, options);
}
