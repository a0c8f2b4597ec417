// Editing the review notes: the lock, New, Update (inserting in insert mode, changing the note
// on show otherwise) and Delete, over the Recall table.
//
// The table's first row is also the hub's window-size mode: Delete never removes it, so the
// hub always finds its row, and the table is never left empty.

#include "terms/frmReview.h"

#include "terms/ReviewNotesQueries.h"

namespace {

// A note is found by its chapter name apart from case; the list shows the chapter name.
const ListedTable kReviewNotes{QStringLiteral("Recall"), QStringLiteral("Chapter"), QStringLiteral("Time"),
                               reviewnotes::SelectAll, reviewnotes::SelectByChapter,
                               QStringLiteral("The review note was not stored."),
                               QStringLiteral("The review note was not deleted."),
                               QStringLiteral("The review notes could not be read.")};

}  // namespace

EditableList frmReview::entries()
{
    return EditableList::of(*this, kReviewNotes, entriesState_);
}

void frmReview::setEditButtons(bool newOn, bool saveOn, bool deleteOn)
{
    entries().setEditButtons(newOn, saveOn, deleteOn);
}

void frmReview::cmdUnlock_Action()
{
    entries().toggleLock();
}

void frmReview::cmdNew_Action()
{
    entries().startNew();
}

void frmReview::cmdSave_Action()
{
    entries().save();
}

// One row per Yes, even when several notes carry the name; never the hub's row.
void frmReview::cmdDelete_Action()
{
    const auto isHubRow = [this](RecordSet& note) {
        return note.Field(QStringLiteral("ID")).IntegerValue() == reviewnotes::HubRowId(*QRVL2D);
    };
    entries().deleteNamed(isHubRow);
}
