#pragma once
// The review notes window "Covemark Chapter Review": one narrative review per chapter, kept in
// the bank's Recall table. It lists the chapter of every row, shows the chosen note's chapter
// name and text for editing, counts the rows, reads a note aloud, and, once unlocked, adds,
// updates and deletes notes. Only the hub's "Try New Review Feature" opens it.
//
// The window holds its own connection and takes a fresh one on every choice in the list. The
// list and the table are linked by the chapter name alone.

#include "framework/Framework.h"
#include "framework/database/Database.h"
#include "framework/database/RecordSet.h"
#include "kits/speller/MagicSpellerTA.h"
#include "terms/EditableList.h"

#include <memory>

class frmReview : public Window {
    QV_WINDOW(frmReview)
public:
    // ---- Controls, in their designed order
    ListBox* List1 = nullptr;
    MagicSpellerTA* txtDef = nullptr;    // the note's text (Time)
    MagicSpellerTA* txtTerm = nullptr;   // the note's chapter name (Chapter)
    Label* StaticText1 = nullptr;
    TextField* txtK = nullptr;           // hidden: the chapter name chosen last
    Canvas* Canvas1 = nullptr;
    Label* lblTerm = nullptr;            // copies of the two fields, beyond the right edge
    Label* lblDef = nullptr;
    GroupBox* GroupBox1 = nullptr;
    PushButton* cmdUnlock = nullptr;     // its caption is the lock: "Unlock" = locked
    PushButton* cmdNew = nullptr;
    PushButton* cmdSave = nullptr;
    PushButton* cmdDelete = nullptr;
    PushButton* PushButton1 = nullptr;   // "Paste"
    PushButton* cmdExit = nullptr;
    TextField* txtLook = nullptr;        // hidden: "New" while Update inserts instead of changing
    TextField* txtCount = nullptr;
    PushButton* cmdRead = nullptr;
    Label* StaticText2 = nullptr;
    Label* StaticText3 = nullptr;

    // ---- Window properties
    std::shared_ptr<RecordSet> rs;       // its current row is the note on show
    std::shared_ptr<Database> QRVL2D;    // the window's own connection to the bank

    // ---- Control handlers
    void List1_Change();
    void txtDef_KeyUp(const QString& key);
    void txtTerm_KeyUp(const QString& key);
    void txtDef_TextEdited();
    void txtTerm_TextEdited();
    bool GroupBox1_KeyDown(const QString& key);
    void cmdUnlock_Action();
    void cmdNew_Action();
    void cmdSave_Action();
    void cmdDelete_Action();
    void PushButton1_Action();
    void cmdExit_Action();
    void cmdRead_Action();

    // ---- Window events
    void Event_Open() override;

    // Copies the current row of rs into the two fields and their copies.
    void UpDateDisplay();

protected:
    frmReview() = default;
    void Layout() override;
    void CreateControls() override;

private:
    // The list, the fields and the edits this window shares with the glossary.
    EditableList entries();
    // Enables or disables New, Update and Delete.
    void setEditButtons(bool newOn, bool saveOn, bool deleteOn);

    EditableListState entriesState_;
};
