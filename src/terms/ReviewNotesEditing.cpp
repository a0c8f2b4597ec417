// Editing the review notes: the lock, New, Update (inserting in insert mode, changing the note
// on show otherwise) and Delete. Every change commits at once on the window's connection.
//
// The table's first row is also the hub's window-size mode: Delete never removes it, so the
// hub always finds its row, and the table is never left empty.

#include "terms/frmReview.h"

#include "data/Text.h"
#include "terms/ReviewNotesQueries.h"

namespace {

const QString kInsertMode = QStringLiteral("New");

}  // namespace

void frmReview::cmdUnlock_Action()
{
    const bool unlocking = text::SameText(cmdUnlock->Caption(), QStringLiteral("Unlock"));
    txtTerm->SetReadOnly(!unlocking);
    txtDef->SetReadOnly(!unlocking);
    cmdUnlock->SetCaption(unlocking ? QStringLiteral("Lock") : QStringLiteral("Unlock"));
    setEditButtons(unlocking, unlocking, unlocking);
}

// The count runs one ahead from here, before anything is stored.
void frmReview::cmdNew_Action()
{
    txtCount->SetText(text::FormatWhole(text::Val(txtCount->Text()) + 1));
    setEditButtons(false, true, false);
    txtTerm->SetFocus();
    txtTerm->SetText(QString());
    txtDef->SetText(QString());
    lblTerm->SetText(QString());
    lblDef->SetText(QString());
    txtLook->SetText(kInsertMode);
}

// Insert mode lasts until the window closes: every Update then adds the note on show as a new row.
void frmReview::cmdSave_Action()
{
    if (!QRVL2D)
        return;
    const QString chapter = text::Trim(txtTerm->Text());
    const QString note = text::Trim(txtDef->Text());
    if (text::SameText(txtLook->Text(), kInsertMode)) {
        DatabaseRecord record;
        record.Column(QStringLiteral("Chapter"), chapter);
        record.Column(QStringLiteral("Time"), note);
        QRVL2D->InsertRecord(QStringLiteral("Recall"), record);
        QRVL2D->Commit();
        List1->AddRow(txtTerm->Text());   // listed as typed
        setEditButtons(true, false, true);
        return;
    }
    setEditButtons(true, false, true);
    // With no stored note on show (a choice that found nothing, a note just deleted) there is
    // nothing to change.
    if (!rowOnShow_ || rs->EOF())
        return;
    rs->Edit();
    rs->Field(QStringLiteral("Chapter")).SetStringValue(chapter);
    rs->Field(QStringLiteral("Time")).SetStringValue(note);
    rs->Update();
    QRVL2D->Commit();
}

void frmReview::cmdDelete_Action()
{
    if (!QRVL2D)
        return;
    const QString question =
        QStringLiteral("Do you really want to delete definition ") + txtTerm->Text() + QStringLiteral("? ");
    if (!Dialogs::MsgBoxYesNo(question))
        return;

    // One row per Yes, even when several notes carry the name; never the hub's row.
    rs = reviewnotes::SelectByChapter(*QRVL2D, txtTerm->Text());
    const qint64 hubRow = reviewnotes::HubRowId(*QRVL2D);
    while (!rs->EOF() && rs->Field(QStringLiteral("ID")).IntegerValue() == hubRow)
        rs->MoveNext();
    if (!rs->EOF()) {
        const QString deletedChapter = rs->Field(QStringLiteral("Chapter")).StringValue();
        rs->DeleteRecord();
        QRVL2D->Commit();
        removeListEntry(deletedChapter);
    }

    // The fields keep showing the deleted note; rs now stands on another row.
    rs = reviewnotes::SelectAll(*QRVL2D);
    rowOnShow_ = false;
    txtCount->SetText(text::FormatWhole(rs->RecordCount()));
    cmdDelete->SetEnabled(false);
}

// The list names notes by their chapter alone, and an inserted note is listed as typed; the
// entry that goes is the one whose text, trimmed, names the deleted note apart from case.
void frmReview::removeListEntry(const QString& deletedChapter)
{
    const auto names = [&](int row) {
        return text::SameText(text::Trim(List1->List(row)), text::Trim(deletedChapter));
    };
    int row = List1->ListIndex();
    if (row < 0 || !names(row)) {
        row = -1;
        for (int candidate = 0; candidate < List1->ListCount() && row < 0; ++candidate) {
            if (names(candidate))
                row = candidate;
        }
    }
    if (row < 0)
        return;
    // The list would move its choice to the next entry; that is no choice of the user's.
    removingEntry_ = true;
    List1->RemoveRow(row);
    List1->SetListIndex(-1);
    removingEntry_ = false;
}
