// The list, the fields, the lock and the edits both list windows share. Every change commits at
// once on the window's connection.

#include "terms/EditableList.h"

#include "data/Text.h"
#include "framework/media/Speech.h"
#include "shell/BankConnection.h"
#include "shell/BankWrites.h"

namespace {

const QString kInsertMode = QStringLiteral("New");

}  // namespace

EditableList::EditableList(const ListedTable& table, const EditableListControls& controls,
                           std::shared_ptr<Database>& bank, std::shared_ptr<RecordSet>& rows, EditableListState& state)
    : table_(table), c_(controls), bank_(bank), rows_(rows), state_(state)
{
}

bool EditableList::connectBank()
{
    bank_ = bank::ForWindow();
    return bank_ != nullptr;
}

bool EditableList::open(const std::function<bool()>& betweenRows)
{
    if (!connectBank())
        return false;
    // Typing is offered only where it can be kept.
    const bool takesWrites = !bank_->WritesRefused();
    c_.text->SetReadOnly(!takesWrites);
    c_.name->SetReadOnly(!takesWrites);

    // betweenRows may see the window go: after a false from it, nothing here is touched again.
    const bank::ReadCheck reads(*bank_);
    rows_ = table_.selectAll(*bank_);
    if (reads.Told(table_.notRead)) {
        c_.list->Owner()->Close();
        return false;
    }
    for (rows_->MoveFirst(); !rows_->EOF();) {
        c_.list->AddRow(rows_->Field(table_.nameColumn).StringValue());
        rows_->MoveNext();
        if (betweenRows && !betweenRows())
            return false;
    }
    rows_->MoveFirst();
    showRow();
    state_.rowOnShow = !rows_->EOF();
    return true;
}

void EditableList::showRow()
{
    const QString name = rows_->Field(table_.nameColumn).StringValue();
    const QString text = rows_->Field(table_.textColumn).StringValue();
    c_.name->SetText(name);
    c_.text->SetText(text);
    c_.nameCopy->SetText(name);
    c_.textCopy->SetText(text);
}

void EditableList::showSelection(std::shared_ptr<RecordSet> selection)
{
    rows_ = std::move(selection);
    showRow();
    state_.rowOnShow = !rows_->EOF();
}

void EditableList::showFound(const std::function<std::shared_ptr<RecordSet>(Database&)>& select)
{
    const bank::ReadCheck reads(*bank_);
    auto found = select(*bank_);
    if (!reads.Told(table_.notRead))
        showSelection(std::move(found));
}

void EditableList::showChosen()
{
    c_.chosen->SetText(c_.list->Text());
    const QString name = c_.chosen->Text();
    showFound([this, &name](Database& db) { return table_.selectByName(db, name); });
}

void EditableList::showCount()
{
    c_.count->SetText(text::FormatWhole(rows_->RecordCount()));
}

void EditableList::setEditButtons(bool newOn, bool saveOn, bool deleteOn)
{
    c_.add->SetEnabled(newOn);
    c_.save->SetEnabled(saveOn);
    c_.remove->SetEnabled(deleteOn);
}

void EditableList::toggleLock()
{
    const bool unlocking = text::SameText(c_.lock->Caption(), QStringLiteral("Unlock"));
    // No typing is offered where it could not be kept.
    if (unlocking && bank::RefusedBeforeStoring(bank_.get()))
        return;
    c_.name->SetReadOnly(!unlocking);
    c_.text->SetReadOnly(!unlocking);
    c_.lock->SetCaption(unlocking ? QStringLiteral("Lock") : QStringLiteral("Unlock"));
    setEditButtons(unlocking, unlocking, unlocking);
}

// The count runs one ahead from here, before anything is stored.
void EditableList::startNew()
{
    if (bank::RefusedBeforeStoring(bank_.get()))
        return;
    c_.count->SetText(text::FormatWhole(text::Val(c_.count->Text()) + 1));
    setEditButtons(false, true, false);
    c_.name->SetFocus();
    c_.name->SetText(QString());
    c_.text->SetText(QString());
    c_.nameCopy->SetText(QString());
    c_.textCopy->SetText(QString());
    c_.mode->SetText(kInsertMode);
}

// Insert mode lasts until the window closes: every Update then adds the entry on show as a new row.
// An entry the bank refused is not listed, and the window stays as it was, Update still offered.
void EditableList::save()
{
    if (!bank_ || bank::RefusedBeforeStoring(bank_.get()))
        return;
    const QString name = text::Trim(c_.name->Text());
    const QString text = text::Trim(c_.text->Text());
    if (text::SameText(c_.mode->Text(), kInsertMode)) {
        DatabaseRecord record;
        record.Column(table_.nameColumn, name);
        record.Column(table_.textColumn, text);
        if (!bank_->InsertRecord(table_.table, record) || !bank_->Commit()) {
            bank::TellNotDone(table_.notStored, *bank_);
            return;
        }
        c_.list->AddRow(c_.name->Text());   // listed as typed
    } else if (state_.rowOnShow && !rows_->EOF()) {
        // With no stored row on show (a search or choice that found nothing, an entry just
        // deleted) there is nothing to change.
        rows_->Edit();
        rows_->Field(table_.nameColumn).SetStringValue(name);
        rows_->Field(table_.textColumn).SetStringValue(text);
        if (!rows_->Update() || !bank_->Commit()) {
            bank::TellNotDone(table_.notStored, *bank_);
            return;
        }
    }
    setEditButtons(true, false, true);
}

void EditableList::deleteNamed(const std::function<bool(RecordSet&)>& spared)
{
    if (!bank_ || bank::RefusedBeforeStoring(bank_.get()))
        return;
    const QString question =
        QStringLiteral("Do you really want to delete definition ") + c_.name->Text() + QStringLiteral("? ");
    if (!Dialogs::MsgBoxYesNo(question, DefaultAnswer::No))
        return;

    // One row per Yes, even when several carry the name.
    rows_ = table_.selectByName(*bank_, c_.name->Text());
    while (spared && !rows_->EOF() && spared(*rows_))
        rows_->MoveNext();
    if (bank_->Error()) {
        bank::TellNotDone(table_.notDeleted, *bank_);
        return;
    }
    if (!rows_->EOF()) {
        const QString deletedName = rows_->Field(table_.nameColumn).StringValue();
        if (!rows_->DeleteRecord() || !bank_->Commit()) {
            bank::TellNotDone(table_.notDeleted, *bank_);
            return;
        }
        removeListRow(deletedName);
    }

    // The fields keep showing the deleted entry; the set now stands on another row.
    rows_ = table_.selectAll(*bank_);
    state_.rowOnShow = false;
    showCount();
    c_.remove->SetEnabled(false);
}

// The list names rows by their name alone, and an inserted entry is listed as typed; the row
// that goes is the chosen one when its text, trimmed, names the deleted entry apart from case,
// otherwise the first row that does.
void EditableList::removeListRow(const QString& deletedName)
{
    const auto names = [&](int row) {
        return text::SameText(text::Trim(c_.list->List(row)), text::Trim(deletedName));
    };
    int row = c_.list->ListIndex();
    if (row < 0 || !names(row)) {
        row = -1;
        for (int candidate = 0; candidate < c_.list->ListCount() && row < 0; ++candidate) {
            if (names(candidate))
                row = candidate;
        }
    }
    if (row < 0)
        return;
    // The list moves its choice to the next row; that is no choice of the user's, and the
    // deleted entry stays on show with nothing chosen.
    state_.removingRow = true;
    c_.list->RemoveRow(row);
    c_.list->SetListIndex(-1);
    state_.removingRow = false;
}

void EditableList::nameTyped()
{
    c_.nameCopy->SetText(c_.name->Text());
}

void EditableList::textTyped()
{
    c_.textCopy->SetText(c_.text->Text());
    setEditButtons(false, true, false);
}

// The blank stops whatever is being spoken; the entry then queues behind it.
void EditableList::readAloud()
{
    Speech::Speak(QStringLiteral(" "), true);
    Speech::Speak(c_.name->Text() + QStringLiteral(" !"));
    Speech::Speak(c_.text->Text() + QStringLiteral(" ."));
}
