// Editing the glossary: the lock, New, Update (inserting in insert mode, changing the entry on
// show otherwise) and Delete, over the Terms table.

#include "terms/frmTerms.h"

#include "terms/TermQueries.h"

namespace {

// Terms are found by their text apart from case; the list shows the term.
const ListedTable kGlossary{QStringLiteral("Terms"), QStringLiteral("Terms"), QStringLiteral("Def"),
                            terms::SelectAll, terms::SelectByTerm, QStringLiteral("The term was not stored."),
                            QStringLiteral("The term was not deleted."), QStringLiteral("The glossary could not be read.")};

}  // namespace

EditableList frmTerms::entries()
{
    return EditableList::of(*this, kGlossary, entriesState_);
}

void frmTerms::cmdUnlock_Action()
{
    entries().toggleLock();
}

void frmTerms::cmdNew_Action()
{
    entries().startNew();
}

void frmTerms::cmdSave_Action()
{
    entries().save();
}

// One row per Yes, even when several carry the term.
void frmTerms::cmdDelete_Action()
{
    entries().deleteNamed();
}
