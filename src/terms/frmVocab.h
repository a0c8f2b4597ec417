#pragma once
// The vocabulary test builder "Create Vocabulary Test": every glossary term on the left, the
// words of the bank's one custom test (the Vocab rows) on the right. A double-click moves a word
// across and stores the change at once; "Clear List" empties the test, "Help" reads the
// instructions aloud, "Print" hands over to the printing centre.
//
// A plain window of its designed size, with its own connection to the bank.

#include "framework/Framework.h"
#include "framework/database/Database.h"
#include "framework/database/RecordSet.h"

#include <memory>

class frmVocab : public Window {
    QV_WINDOW(frmVocab)
public:
    // ---- Controls, in their designed order
    GroupBox* GroupBox1 = nullptr;
    Canvas* Canvas1 = nullptr;
    Label* StaticText1 = nullptr;
    TextField* txtCountWords = nullptr;   // the number of glossary terms
    Label* StaticText3 = nullptr;
    Label* StaticText4 = nullptr;
    Label* StaticText2 = nullptr;
    TextField* txtCount = nullptr;        // the number of words in the test
    ListBox* List1 = nullptr;             // the glossary terms
    ListBox* List2 = nullptr;             // the words of the test
    PushButton* cmdPirint = nullptr;
    PushButton* cmdClear = nullptr;
    PushButton* cmdHelp = nullptr;
    PushButton* cmdExit = nullptr;
    TextField* txtK = nullptr;            // hidden: the word chosen last in either list
    TextField* txtCheck = nullptr;        // hidden: the word the duplicate look-up found
    TextField* txtTerms2 = nullptr;       // hidden: the term being added, as stored in Terms
    TextArea* txtDef2 = nullptr;          // hidden: its definition
    TextField* txtTerms1 = nullptr;       // hidden: the word chosen in List2
    TextArea* txtDef1 = nullptr;          // hidden, unused

    // ---- Window properties
    std::shared_ptr<Database> QRVL2D;
    std::shared_ptr<RecordSet> rs;
    std::shared_ptr<RecordSet> cs;
    int N = 0;

    // ---- Window events
    void Event_Open() override;

    // ---- Control handlers
    void List1_Open();
    void List1_Change();
    void List1_DoubleClick();
    void List2_Change();
    void List2_DoubleClick();
    void cmdClear_Action();
    void cmdPirint_Action();
    void cmdExit_Action();
    void cmdHelp_Action();

protected:
    frmVocab() = default;
    void Layout() override;
    void CreateControls() override;
};
