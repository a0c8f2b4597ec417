// Editing the glossary: the lock, New, Update (inserting in insert mode, changing the entry on
// show otherwise) and Delete. Every change commits at once on the window's connection.

#include "terms/frmTerms.h"

#include "data/Text.h"
#include "terms/TermQueries.h"

namespace {

const QString kInsertMode = QStringLiteral("New");

}  // namespace

void frmTerms::cmdUnlock_Action()
{
    const bool unlocking = text::SameText(cmdUnlock->Caption(), QStringLiteral("Unlock"));
    txtTerm->SetReadOnly(!unlocking);
    txtDef->SetReadOnly(!unlocking);
    cmdUnlock->SetCaption(unlocking ? QStringLiteral("Lock") : QStringLiteral("Unlock"));
    setEditButtons(unlocking, unlocking, unlocking);
}

// The count runs one ahead from here, before anything is stored.
void frmTerms::cmdNew_Action()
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

// Insert mode lasts until the window closes: every Update then adds the entry on show as a new row.
void frmTerms::cmdSave_Action()
{
    if (!QRVL2D)
        return;
    const QString term = text::Trim(txtTerm->Text());
    const QString definition = text::Trim(txtDef->Text());
    if (text::SameText(txtLook->Text(), kInsertMode)) {
        DatabaseRecord record;
        record.Column(QStringLiteral("Terms"), term);
        record.Column(QStringLiteral("Def"), definition);
        QRVL2D->InsertRecord(QStringLiteral("Terms"), record);
        QRVL2D->Commit();
        List1->AddRow(txtTerm->Text());   // listed as typed
    } else if (rowOnShow_ && !rs->EOF()) {
        // With no stored row on show (a search that found nothing, an entry just deleted)
        // there is nothing to change.
        rs->Edit();
        rs->Field(QStringLiteral("Terms")).SetStringValue(term);
        rs->Field(QStringLiteral("Def")).SetStringValue(definition);
        rs->Update();
        QRVL2D->Commit();
    }
    setEditButtons(true, false, true);
}

void frmTerms::cmdDelete_Action()
{
    if (!QRVL2D)
        return;
    const QString question =
        QStringLiteral("Do you really want to delete definition ") + txtTerm->Text() + QStringLiteral("? ");
    if (!Dialogs::MsgBoxYesNo(question))
        return;

    // One row per Yes, even when several carry the term.
    rs = terms::SelectByTerm(*QRVL2D, txtTerm->Text());
    if (!rs->EOF()) {
        const QString deletedTerm = rs->Field(QStringLiteral("terms")).StringValue();
        rs->DeleteRecord();
        QRVL2D->Commit();
        removeListRow(deletedTerm);
    }

    // The fields keep showing the deleted entry; rs now stands on another row.
    rs = terms::SelectAll(*QRVL2D);
    rowOnShow_ = false;
    txtCount->SetText(text::FormatWhole(rs->RecordCount()));
    cmdDelete->SetEnabled(false);
}

// The list names rows by their text alone, and an inserted term is listed as typed; the row
// that goes is the one whose text, trimmed, names the deleted entry apart from case.
void frmTerms::removeListRow(const QString& deletedTerm)
{
    const auto names = [&](int row) {
        return text::SameText(text::Trim(List1->List(row)), text::Trim(deletedTerm));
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
    // The list moves its choice to the next row; that is no choice of the user's, and the
    // deleted entry stays on show with nothing chosen.
    removingRow_ = true;
    List1->RemoveRow(row);
    List1->SetListIndex(-1);
    removingRow_ = false;
}
