#pragma once
// What the glossary and the review notes windows have in common: a table whose rows each carry a
// name and a text, listed by name; the chosen row's name and text in two fields with copies in
// large type; a count; and a lock over New, Update and Delete. Each window keeps its own texts,
// its own queries and the rules of its own handlers, and calls on this for the part that is the
// same.
//
// An EditableList is a short-lived handle over the window's controls and properties: the window
// makes one whenever it needs it, and the state that must last lives in the window.

#include "framework/Framework.h"
#include "framework/database/Database.h"
#include "framework/database/RecordSet.h"
#include "kits/speller/MagicSpellerTA.h"

#include <functional>
#include <memory>

// The table behind a window's list and how the window finds its rows.
struct ListedTable {
    QString table;        // where New adds its rows
    QString nameColumn;   // what the list shows
    QString textColumn;
    std::shared_ptr<RecordSet> (*selectAll)(Database& db);
    // The rows whose name equals name apart from case.
    std::shared_ptr<RecordSet> (*selectByName)(Database& db, const QString& name);
    QString notStored;    // what the user is told when Update is refused
    QString notDeleted;   // and when Delete is
    QString notRead;      // and when the table cannot be read
};

// The window's controls, under the names both windows give them.
struct EditableListControls {
    ListBox* list;
    TextField* chosen;        // hidden: the text of the list row chosen last
    MagicSpellerTA* name;
    MagicSpellerTA* text;
    Label* nameCopy;
    Label* textCopy;
    TextField* count;
    TextField* mode;          // hidden: "New" while Update inserts instead of changing
    PushButton* lock;         // its caption is the lock: "Unlock" = locked
    PushButton* add;
    PushButton* save;
    PushButton* remove;

    template <class ListWindow>
    static EditableListControls of(ListWindow& window)
    {
        return {window.List1,  window.txtK,     window.txtTerm, window.txtDef,
                window.lblTerm, window.lblDef,  window.txtCount, window.txtLook,
                window.cmdUnlock, window.cmdNew, window.cmdSave, window.cmdDelete};
    }
};

// What the window keeps between handlers.
struct EditableListState {
    // Whether the current row of the window's set is the entry on show. A search or choice that
    // found nothing leaves none, and so does a Delete: it leaves the set on the first row of the
    // whole table while the fields still show the deleted entry. Update then writes nothing.
    bool rowOnShow = false;
    bool removingRow = false;   // Delete is taking a row out of the list
};

class EditableList {
public:
    EditableList(const ListedTable& table, const EditableListControls& controls, std::shared_ptr<Database>& bank,
                 std::shared_ptr<RecordSet>& rows, EditableListState& state);

    // A handle over a window whose members carry the usual names (List1, txtTerm, ..., QRVL2D, rs).
    template <class ListWindow>
    static EditableList of(ListWindow& window, const ListedTable& table, EditableListState& state)
    {
        return EditableList(table, EditableListControls::of(window), window.QRVL2D, window.rs, state);
    }

    // Takes a fresh connection; false (after the message and the quit) when the bank cannot be opened.
    bool connectBank();

    // The window's opening: a fresh connection, the fields writable, every row's name into the
    // list in table order and the first row on show. betweenRows runs after each listed row;
    // when it answers false (the window went meanwhile) the filling stops and nothing more is
    // touched. When the table cannot be read the user is told and the window closes. False unless
    // the list was filled to the end.
    bool open(const std::function<bool()>& betweenRows = {});

    // Copies the current row into the two fields and their copies; past the last row every
    // column reads empty.
    void showRow();
    // Replaces the window's set with selection and shows its first row; the row shown is then
    // the row Update changes.
    void showSelection(std::shared_ptr<RecordSet> selection);
    // showSelection() of what select finds; when it cannot be read the user is told and the entry
    // on show stays.
    void showFound(const std::function<std::shared_ptr<RecordSet>(Database&)>& select);
    // Shows the rows named by the list row just chosen.
    void showChosen();
    void showCount();

    void setEditButtons(bool newOn, bool saveOn, bool deleteOn);
    bool removingRow() const { return state_.removingRow; }

    // ---- The handlers both windows share
    void toggleLock();
    void startNew();
    void save();
    // After the user's Yes, deletes one row carrying the name on show, passing over the rows
    // spared says must stay, and takes its entry out of the list.
    void deleteNamed(const std::function<bool(RecordSet&)>& spared = {});
    void nameTyped();
    void textTyped();
    void readAloud();

private:
    void removeListRow(const QString& deletedName);

    const ListedTable& table_;
    EditableListControls c_;
    std::shared_ptr<Database>& bank_;
    std::shared_ptr<RecordSet>& rows_;
    EditableListState& state_;
};
