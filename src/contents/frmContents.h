#pragma once
// The table of contents: the window the program starts from and comes back to. It lists the
// chapters, shows the statistics of the chosen chapter or of the whole bank, the last session
// and the chapter high score, and launches every drill. Its hidden fields and buttons are the
// values and commands the whole program shares: txtK (the chapter filter), txtSkin, txtDetect
// (the window-size mode), txtLastScore, the last-session fields and cmdGet (the statistics).

#include "framework/Framework.h"
#include "framework/database/Database.h"
#include "framework/database/RecordSet.h"
#include "kits/elastic/ElasticWindow.h"

#include <memory>

class frmContents : public ElasticWindow {
    QV_WINDOW(frmContents)
public:
    // ---- Bank information panel
    GroupBox* GroupBox1 = nullptr;
    Label* staCount = nullptr;
    Label* lbl2 = nullptr;
    PushButton* cmdReport2 = nullptr;

    // ---- Last-session panel
    GroupBox* grp1 = nullptr;
    Label* staScores = nullptr;
    Label* staScores2 = nullptr;
    CheckBox* chkQuestions = nullptr;
    Label* lbl1 = nullptr;
    PushButton* cmdReLoad = nullptr;
    Label* lbl5 = nullptr;
    PushButton* cmdPrint = nullptr;
    Label* txtChk = nullptr;
    PopupMenu* cmbSkin = nullptr;

    // ---- Exit panel
    GroupBox* GroupBox2 = nullptr;
    PushButton* cmdTerms = nullptr;
    PushButton* cmdExit = nullptr;

    // ---- Launch panel
    GroupBox* GroupBox3 = nullptr;
    PushButton* PushButton1 = nullptr;
    PushButton* cmdLoadChapter = nullptr;
    PushButton* cmdLoadAll = nullptr;
    PushButton* PushButton2 = nullptr;
    // Hidden until the bank is found damaged; then "Bank read-only", as the main window's status bar.
    Label* lblReadOnly = nullptr;

    // ---- Incorrectly answered questions
    GroupBox* GroupBox4 = nullptr;
    Label* lbl3 = nullptr;
    ListBox* List2 = nullptr;

    // ---- Chapter panel
    GroupBox* GroupBox5 = nullptr;
    TextField* txtChapter = nullptr;
    Label* lblChapter = nullptr;
    ListBox* List1 = nullptr;
    Label* Reset = nullptr;
    Label* txtLastScore = nullptr;
    Label* lblScore = nullptr;
    Label* lblPercent = nullptr;

    // ---- Chapter tools
    GroupBox* grpWendlorn = nullptr;
    PushButton* cmdCancel = nullptr;
    PushButton* cmdCopy = nullptr;
    PushButton* cmdMerge = nullptr;
    PushButton* cmdRename = nullptr;
    PushButton* cmdSave = nullptr;
    PushButton* cmdNew = nullptr;
    Label* lbl4 = nullptr;
    Label* lblSelect = nullptr;
    Label* lblSource = nullptr;
    TextField* txtNewChapter = nullptr;
    Label* lblDes = nullptr;
    TextField* txtRename = nullptr;
    PushButton* cmdDelete = nullptr;
    PushButton* cmdInput = nullptr;

    PushButton* cmdMistakes = nullptr;

    // ---- Hidden: the shared values
    TextField* txtK = nullptr;
    TextField* txtSkin = nullptr;
    TextField* txtDetect = nullptr;
    TextField* txtN = nullptr;
    TextField* txtUn = nullptr;
    TextField* txtCC = nullptr;
    TextField* txtTC = nullptr;
    TextField* txtXX = nullptr;
    TextField* txtChapterLook = nullptr;
    TextField* txtDate = nullptr;
    TextField* txtTime2 = nullptr;
    TextField* txtTime = nullptr;
    TextField* txtCorrect = nullptr;
    TextField* txtIncorrect = nullptr;
    TextField* txtScore = nullptr;
    TextField* txtCount = nullptr;
    TextField* txtQNUMLook = nullptr;
    TextField* txtUser = nullptr;
    TextField* txtQuestion = nullptr;
    TextField* txtCheck = nullptr;
    TextField* txtWz = nullptr;
    TextField* txtSkin1 = nullptr;
    Label* StaticText2 = nullptr;
    Label* StaticText3 = nullptr;
    Label* StaticText4 = nullptr;
    Label* StaticText5 = nullptr;

    // ---- Hidden: the shared commands
    PushButton* cmdGet = nullptr;
    PushButton* cmdReset = nullptr;
    PushButton* cmdReview = nullptr;
    PushButton* cmdFindNew = nullptr;
    PushButton* cmdChange = nullptr;
    PushButton* cmdScene = nullptr;
    PushButton* cmdSkill = nullptr;
    PushButton* cmdNR = nullptr;
    Timer* Timer2 = nullptr;

    // ---- Window properties
    std::shared_ptr<RecordSet> rs;    // the hub's general cursor
    std::shared_ptr<RecordSet> cs;    // questions of the chapter the chapter tools work on
    std::shared_ptr<RecordSet> GR;    // the chapter's questions as the statistics counted them
    std::shared_ptr<RecordSet> rs2;   // the settings row the skin chooser writes
    std::shared_ptr<Database> QRVL2D; // the hub's own connection to the bank
    QString Screen;                   // the window-size mode as the opening read it
    qint32 Wz = 0;

    // ---- Window events
    void Event_Open() override;
    void Event_Resized() override;
    void Event_Resizing() override;
    void Event_Paint(Graphics& g) override;
    bool Event_CancelClose() override;   // the close box closes the hub alone, or ends the program

    // ---- Statistics, chapter choice and memory reset
    void cmdGet_Action();
    void List1_Change();
    void List1_MouseEnter();
    bool Reset_KeyDown(const QString& key);
    bool Reset_MouseDown(int x, int y);
    void cmdReset_Action();

    // ---- Launchers
    void cmdReport2_Action();
    void cmdReLoad_Action();
    void cmdPrint_Action();
    void cmdTerms_Action();
    void cmdExit_Action();
    void PushButton1_Action();
    void cmdLoadChapter_Action();
    void cmdLoadAll_Action();
    void PushButton2_Action();
    void List2_Open();
    void List2_DoubleClick();
    void List1_DoubleClick();
    void cmdReview_Action();
    void cmdFindNew_Action();
    void cmdMistakes_Action();
    void cmdChange_Action();
    void cmdScene_Action();
    void cmdSkill_Action();
    void cmdNR_Action();

    // ---- Chapter tools
    void cmdCancel_Action();
    void cmdCopy_Action();
    void cmdMerge_Action();
    void cmdRename_Action();
    void cmdSave_Action();
    void cmdNew_Action();
    void cmdDelete_Action();
    void cmdInput_Action();
    void LoadList();
    void CheckList();
    void CallCopy();
    void CallMessage();

    // ---- Skins: the chooser, the label schemes and the list colours
    void cmbSkin_Change();
    void CallWhite();
    void CallBlack();
    void CallGray();
    void CallMixColors();
    bool List1_CellTextPaint(Graphics& g, int row, int column, int x, int y);
    bool List2_CellTextPaint(Graphics& g, int row, int column, int x, int y);
    bool List1_CellBackgroundPaint(Graphics& g, int row, int column);
    bool List2_CellBackgroundPaint(Graphics& g, int row, int column);

    // The hub's choice set by the program: the filter, the chapter shown chosen and its row
    // highlighted in the list (none for the whole bank or a name the list lacks), so that
    // "Load Chapter" loads what the hub shows. Raises no Change of the list.
    void ShowChosenChapter(const QString& chapter);

    // ---- Last session and chapter high score
    void GetScore();
    void GetLastScore();
    void SaveLastScore();

    // ---- Window-size mode
    void CallSettings2();
    void Timer2_Action();

    // ---- Menus
    bool _Quit_Action();
    bool _AboutC_Action();
    bool _AccessC_Action();
    bool _ClearClearChpterScoreMemory_Action();
    bool _HelpAccessInstructionVideos_Action();
    bool _Help_User_Guide_Action();
    bool _mnuMax_Action();
    bool _mnuNormal_Action();
    bool _FileQuit_Action();
    bool _FileEnd_Action();
    bool _Options_Upgrade_Action();
    bool _HelpAboutHalvercrest_Action();

    MenuItem* mnuHelp() const;
    MenuItem* HelpAboutHalvercrest() const;
    MenuItem* UntitledSeparator() const;
    MenuItem* HelpAccessInstructionVideos() const;
    MenuItem* Help_User_Guide() const;
    MenuItem* AccessC() const;
    MenuItem* OptionsMenu() const;
    MenuItem* Options_Upgrade() const;
    MenuItem* UntitledSeparator1() const;
    MenuItem* mnuNormal() const;
    MenuItem* mnuMax() const;
    MenuItem* FileMenu() const;
    MenuItem* FileEnd() const;
    MenuItem* FileQuit() const;

    // The seventeen labels whose colour follows the skin.
    QList<Label*> SkinColouredLabels() const;

protected:
    frmContents() = default;
    void Layout() override;
    void CreateControls() override;
    void AddMenuHandlers() override;

private:
    void createBankPanel();
    void createSessionPanel();
    void createExitAndLaunchPanels();
    void createChapterPanel();
    void createChapterTools();
    void createHiddenControls();
    void bindEvents();

    enum class SkinSource { Stored, Chosen };
    void applySkin(SkinSource source);
    void applyWindowSizeMode(const QString& mode);
    void setSizeModeMenus();
    bool storeWindowSizeMode(const QString& mode);
    MenuItem* menuItem(const char* name) const;
    // The whole bank becomes the choice: no chapter row stays highlighted, so a click on any row
    // chooses it again.
    void chooseWholeBank();

    // While the hub opens, a failed read ends the program (the opening says why) instead of being told.
    bool opening_ = false;
};
