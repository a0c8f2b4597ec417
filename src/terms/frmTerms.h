#pragma once
// The glossary window "Terminology Library": every term of the bank's Terms table in a sorted
// list under a search field, the chosen term with its definition twice (to edit, on the right;
// to read, in large type over the picture panel), the number of terms, and the commands to read
// an entry aloud, unlock the glossary and add, update and delete its entries.
//
// The window holds its own connection and takes a fresh one on every choice in the list. Terms
// are found by their text, ignoring case; the list and the table are linked by that text alone.

#include "framework/Framework.h"
#include "framework/database/Database.h"
#include "framework/database/RecordSet.h"
#include "kits/elastic/ElasticWindow.h"
#include "kits/speller/MagicSpellerTA.h"
#include "terms/EditableList.h"

#include <memory>

class frmTerms : public ElasticWindow {
    QV_WINDOW(frmTerms)
public:
    // ---- Controls, in their designed order
    ListBox* List1 = nullptr;
    MagicSpellerTA* txtDef = nullptr;
    MagicSpellerTA* txtTerm = nullptr;
    PushButton* cmdExit = nullptr;
    TextField* txtK = nullptr;        // hidden: the text of the list row chosen last
    Canvas* Canvas1 = nullptr;
    PushButton* cmdRead = nullptr;
    Label* lblTerm = nullptr;
    Label* lblDef = nullptr;
    GroupBox* GroupBox1 = nullptr;
    PushButton* cmdUnlock = nullptr;  // its caption is the lock: "Unlock" = locked
    PushButton* cmdNew = nullptr;
    PushButton* cmdSave = nullptr;
    PushButton* cmdDelete = nullptr;
    TextField* txtLook = nullptr;     // hidden: "New" while Update inserts instead of changing
    Canvas* Canvas2 = nullptr;
    PushButton* cmdCreate = nullptr;
    TextField* txtCount = nullptr;
    Label* StaticText1 = nullptr;
    PushButton* PushButton1 = nullptr;
    TextField* txtSearch = nullptr;
    Label* lblSearch = nullptr;

    // ---- Window properties
    std::shared_ptr<RecordSet> rs;     // its current row is the entry on show
    std::shared_ptr<Database> QRVL2D;  // the window's own connection to the bank

    // ---- Window events
    void Event_Open() override;

    // ---- Control handlers
    void List1_Change();
    void txtDef_KeyUp(const QString& key);
    void txtTerm_KeyUp(const QString& key);
    void txtDef_TextEdited();
    void txtTerm_TextEdited();
    void cmdExit_Action();
    void cmdRead_Action();
    bool GroupBox1_KeyDown(const QString& key);
    void cmdUnlock_Action();
    void cmdNew_Action();
    void cmdSave_Action();
    void cmdDelete_Action();
    void cmdCreate_Action();
    void PushButton1_Action();
    void txtSearch_KeyUp(const QString& key);
    bool lblSearch_MouseDown(int x, int y);

    // Copies the current row of rs into the term and definition fields and their labels.
    void UpDateDisplay();

protected:
    frmTerms() = default;
    void Layout() override;
    void CreateControls() override;

private:
    // The list, the fields and the edits this window shares with the review notes window.
    EditableList entries();
    // Enables or disables New, Update and Delete.
    void setEditButtons(bool newOn, bool saveOn, bool deleteOn);
    void sortList();

    EditableListState entriesState_;
};
