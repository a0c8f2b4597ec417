#pragma once
// The simulated registry exam "National Registry Simulated Exam": the exam's six chapters
// ("NR - " categories) with the high score stored for each, the average of the five single
// categories and a total that weighs in the whole test, an explanation that can be read aloud,
// and the launch of a category as a chapter drill of the main window.

#include "framework/Framework.h"
#include "framework/database/Database.h"
#include "framework/database/RecordSet.h"

#include <memory>

class frmNR : public Window {
    QV_WINDOW(frmNR)
public:
    // ---- Controls, in their designed order
    Label* StaticText1 = nullptr;
    TextField* txtChapter = nullptr;   // the chosen category
    ListBox* List1 = nullptr;
    PushButton* cmdLaunch = nullptr;
    Label* StaticText8 = nullptr;
    Label* StaticText2 = nullptr;
    TextArea* txtRead = nullptr;       // the explanation
    PushButton* cmdRead = nullptr;
    PushButton* cmdExit = nullptr;
    TextField* txtK = nullptr;         // hidden
    TextField* txtLastScore = nullptr; // hidden, unused

    // ---- Score rows, top to bottom
    Label* txtAir = nullptr;
    TextField* txt1 = nullptr;
    Label* txtHeart = nullptr;
    TextField* txt2 = nullptr;
    Label* txtTra = nullptr;
    TextField* txt3 = nullptr;
    Label* txtMed = nullptr;
    TextField* txt4 = nullptr;
    Label* txtEMS = nullptr;
    TextField* txt5 = nullptr;
    Line* Line1 = nullptr;
    Label* txtAverage = nullptr;
    TextField* txtScore = nullptr;     // average of the five single categories
    Label* txtAll = nullptr;
    TextField* txtScore1 = nullptr;    // high score of the whole test
    Line* Line2 = nullptr;
    Label* txtAll1 = nullptr;
    TextField* txtTotal = nullptr;

    // ---- Window properties
    std::shared_ptr<Database> QRVL2D;
    std::shared_ptr<RecordSet> rs;

    // Reads the six high scores over a fresh connection and works out the average and the total.
    void GetScore();

    // ---- Window events
    void Event_Open() override;

    // ---- Control handlers
    void List1_Change();
    void List1_DoubleClick();
    void cmdLaunch_Action();
    void cmdRead_Action();
    void cmdExit_Action();

protected:
    frmNR() = default;
    void Layout() override;
    void CreateControls() override;

private:
    void launch();
};
