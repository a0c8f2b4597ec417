#pragma once
// The main question window: the student answers here and the bank is edited here. Its many
// controls are also the window's state: hidden fields hold values that handlers and other
// windows read by name (frmMain::instance()->txtSet), and hidden buttons are entry points that
// other windows press. The drill in progress, the edit state and the typing not stored yet are
// the window's own (see their members below): other windows never write them.
//
// This header is the one declaration of the class. The window's layout (creation, controls,
// menu wiring) lives in src/mainwindow/; each subsystem defines its own handlers and methods
// in its own folder (src/questions/, src/answering/, ...), so a handler is found where its
// subsystem lives.

#include "framework/Framework.h"
#include "framework/media/MoviePlayer.h"
#include "kits/elastic/ElasticWindow.h"
#include "kits/speller/MagicSpellerTA.h"
#include "shell/MenuBar2.h"

#include <QSet>

#include <memory>

class ContextualMenu;
class Database;
class RecordSet;

namespace mainwindow {
struct ControlGroup;
struct ControlRow;
struct TimerRow;
}  // namespace mainwindow

class frmMain : public ElasticWindow {
    QV_WINDOW(frmMain)

public:
    // ---- Controls, by group; each is created under its own name (see layout_*.cpp).

    // Hidden command buttons: entry points that other windows and handlers press.
    PushButton* cmdPrint2 = nullptr;
    PushButton* cmdReset = nullptr;
    PushButton* PushButton2 = nullptr;
    PushButton* cmdResume = nullptr;
    PushButton* cmdResume2 = nullptr;
    PushButton* cmdReport = nullptr;
    PushButton* cmdUnanswered = nullptr;
    PushButton* cmdElephant = nullptr;
    PushButton* cmdPrint = nullptr;
    PushButton* cmdInput = nullptr;
    PushButton* cmdReview = nullptr;
    PushButton* cmdReport2 = nullptr;
    PushButton* cmdResume3 = nullptr;
    PushButton* cmdFindFast = nullptr;

    // Status bar.
    GroupBox* GroupBox1 = nullptr;
    GroupBox* GroupBox3 = nullptr;
    Label* txtTimer2 = nullptr;
    ProgressBar* ProgressBar1 = nullptr;
    GroupBox* GroupBox4 = nullptr;
    Label* txtOption = nullptr;
    GroupBox* GroupBox5 = nullptr;
    Label* txtDate = nullptr;
    Label* lblTime = nullptr;
    Label* lblDate = nullptr;
    Label* lbl2 = nullptr;
    PopupArrow* PopupArrow1 = nullptr;
    PopupArrow* PopupArrow2 = nullptr;
    GroupBox* GroupBox6 = nullptr;
    Label* lblCovemark = nullptr;
    GroupBox* GroupBox8 = nullptr;
    Label* lblX = nullptr;
    GroupBox* GroupBox7 = nullptr;
    Label* lblState = nullptr;
    Label* txtSet = nullptr;
    Label* lblB = nullptr;

    // Score panel and "Cheat".
    GroupBox* grp1 = nullptr;
    TextField* txtCorrect = nullptr;
    Label* lblScore = nullptr;
    Label* lblCount2 = nullptr;
    Label* lblIncorrect = nullptr;
    Label* lblCorrect = nullptr;
    TextField* txtScore = nullptr;
    TextField* txtCount1 = nullptr;
    TextField* txtIncorrect = nullptr;
    PushButton* cmdCheat = nullptr;

    // Memories panel.
    GroupBox* grp2 = nullptr;
    TextField* txtX = nullptr;
    TextField* txtElephant = nullptr;
    TextField* txtSnoop = nullptr;
    Label* sta11 = nullptr;
    Label* sta12 = nullptr;
    Label* lblSnoop = nullptr;
    TextField* txtRemember = nullptr;
    Label* StaticText14 = nullptr;
    PushButton* cmdClearSnoop = nullptr;
    PushButton* cmdClearMemory = nullptr;
    PushButton* cmdClearElephant = nullptr;

    // Notes panel and "Copy".
    GroupBox* grpNotes = nullptr;
    TextArea* txtPrintBox = nullptr;
    MagicSpellerTA* txtNotes = nullptr;
    PushButton* cmdCopy = nullptr;

    // Tool bar.
    GroupBox* GroupBox11 = nullptr;
    PushButton* cmdTerms = nullptr;
    PushButton* cmdBuild = nullptr;
    PushButton* cmdExit = nullptr;
    PushButton* cmdNotes = nullptr;
    PushButton* cmdTransfer = nullptr;
    PushButton* cmdRecall = nullptr;
    PushButton* cmdSearch = nullptr;
    PushButton* cmdClone = nullptr;
    PushButton* cmdReview1 = nullptr;

    // Chapter bar.
    GroupBox* GroupBox13 = nullptr;
    Label* lblChapter = nullptr;
    TextField* txtChapter = nullptr;
    Label* lblChapter1 = nullptr;
    TextField* txtQNUM = nullptr;
    Label* lblChapter2 = nullptr;
    TextField* txtCall = nullptr;
    Label* lblChapter3 = nullptr;
    TextField* txtLevel = nullptr;
    Label* lblLevel = nullptr;
    TextField* txtCount = nullptr;
    Label* lblCount = nullptr;
    TextField* txtSqlCall = nullptr;
    Label* lblTCount = nullptr;
    Label* lblFont = nullptr;
    TextField* txtIDKey = nullptr;
    PopupMenu* cmb1 = nullptr;

    // Question-copy panel (created by its own step; null until that step exists).
    GroupBox* grpWendlorn = nullptr;
    ListBox* List1 = nullptr;
    PushButton* cmdAdd = nullptr;
    TextField* txtSelectChapter = nullptr;
    Label* lblChapterName = nullptr;
    Label* lblQuestionCount = nullptr;
    TextField* txtQuestionCount = nullptr;
    Label* lblDatabaseCount = nullptr;
    TextField* txtDatabaseCount = nullptr;
    PushButton* cmdCancel = nullptr;
    TextField* txtAddData = nullptr;
    TextField* txtAddChapter = nullptr;
    TextField* txtMessage = nullptr;
    Label* lblWendlorn = nullptr;
    PushButton* cmdAnswer = nullptr;
    PushButton* cmdUpdateDatabase = nullptr;

    // Question canvas.
    GroupBox* GroupBox14 = nullptr;
    Canvas* Canvas1 = nullptr;
    Label* lblA = nullptr;
    Label* lblB1 = nullptr;
    Label* lblC = nullptr;
    RadioButton* optC = nullptr;
    Label* lblD = nullptr;
    RadioButton* optD = nullptr;
    RadioButton* optA = nullptr;
    RadioButton* optB = nullptr;
    Canvas* radB = nullptr;
    Canvas* radC = nullptr;
    Canvas* radD = nullptr;
    Canvas* radA = nullptr;
    MagicSpellerTA* txtA = nullptr;
    MagicSpellerTA* txtB = nullptr;
    MagicSpellerTA* txtC = nullptr;
    MagicSpellerTA* txtD = nullptr;
    MagicSpellerTA* txtQuestion = nullptr;

    // Random-test panel (created by its own step; null until that step exists).
    Canvas* canChapters = nullptr;
    PushButton* cmdLoadList = nullptr;
    PushButton* cmdCancel1 = nullptr;
    PushButton* cmdClear = nullptr;
    PushButton* cmdCreate = nullptr;
    TextField* txtNum = nullptr;
    Label* staQ = nullptr;
    PushButton* cmdHelp = nullptr;
    ListBox* List12 = nullptr;
    ListBox* List11 = nullptr;
    TextField* txtCount2 = nullptr;
    Label* staC = nullptr;
    Label* staI = nullptr;
    TextField* txtList = nullptr;
    Label* staChap = nullptr;

    // Navigation and editing bars.
    GroupBox* GroupBox9 = nullptr;
    PushButton* cmdFirst = nullptr;
    PushButton* cmdPrevious = nullptr;
    PushButton* cmdNext = nullptr;
    PushButton* cmdLast = nullptr;
    GroupBox* GroupBox10 = nullptr;
    PushButton* cmdNew = nullptr;
    PushButton* cmdSave = nullptr;
    PushButton* cmdSave2 = nullptr;
    PushButton* cmdDelete = nullptr;

    // Answer, speech and media controls.
    PushButton* cmdAnswer2 = nullptr;
    GroupBox* GroupBox12 = nullptr;
    PushButton* cmdRead = nullptr;
    PushButton* cmdStop = nullptr;
    CheckBox* chkSpeak = nullptr;
    Label* lblSpeak = nullptr;
    PushButton* cmdPicture = nullptr;
    PushButton* cmdVideo = nullptr;
    PushButton* cmdTeach2 = nullptr;
    PushButton* cmdImage = nullptr;
    PushButton* cmdSpell = nullptr;
    PushButton* cmdTeach = nullptr;
    Canvas* Canvas4 = nullptr;
    MoviePlayer* mov1 = nullptr;

    // Font panel (created by its own step; null until that step exists).
    Canvas* canFont = nullptr;
    PushButton* cmdUpdate = nullptr;
    GroupBox* GroupBox16 = nullptr;
    Label* StaticText16 = nullptr;
    TextField* txtFont = nullptr;
    Label* StaticText17 = nullptr;
    TextField* txtFontSize = nullptr;
    Label* StaticText18 = nullptr;
    Rectangle* recTextColor = nullptr;
    PushButton* cmdOk = nullptr;
    PushButton* cmdDefaults = nullptr;
    TextField* txtColor = nullptr;
    PushButton* cmdColor = nullptr;
    ComboBox* cmb2 = nullptr;

    // Saved-session panel (created by its own step; null until that step exists).
    Canvas* CanRecall = nullptr;
    PushButton* cmdOldLoad = nullptr;
    PushButton* cmdDelete2 = nullptr;
    PushButton* cmdCancel2 = nullptr;
    PushButton* cmdDeleteAll = nullptr;
    TextField* txtID = nullptr;
    TextField* txtChapter2 = nullptr;
    Label* staID = nullptr;
    Label* sta15 = nullptr;
    TextField* txtLook = nullptr;
    PushButton* cmdLoad = nullptr;
    GroupBox* GroupBox15 = nullptr;
    ListBox* List2 = nullptr;

    // Timers. Each knows its window through Owner().
    Timer* Timer1 = nullptr;
    Timer* Timer2 = nullptr;
    Timer* Timer3 = nullptr;
    Timer* Timer4 = nullptr;
    Timer* Timer5 = nullptr;
    Timer* Timer6 = nullptr;
    Timer* Timer7 = nullptr;
    Timer* Timer8 = nullptr;

    // Hidden state fields: the window's variables.
    TextField* txtN = nullptr;
    TextField* txtTimer = nullptr;
    TextField* txtSnoop2 = nullptr;
    TextField* txtInput = nullptr;
    TextField* txtImage = nullptr;
    TextField* txtCloneNum = nullptr;
    TextField* txtKey = nullptr;
    TextField* txtAnswer = nullptr;
    TextField* txtSA = nullptr;
    TextField* txtP = nullptr;
    TextField* txtE = nullptr;
    TextField* txtLastClone = nullptr;
    TextField* txtTemp = nullptr;
    TextField* txtSkin = nullptr;
    TextField* txtTeach = nullptr;
    TextField* txtChapterLook = nullptr;
    TextField* txtK = nullptr;
    TextField* txtVideo = nullptr;
    TextField* txtQNUMLook = nullptr;
    TextField* txtLastScore = nullptr;
    TextField* txtCloneTell = nullptr;

    // ---- The edit state: drilling, editing the shown question, or adding a new one. lblState
    // shows it; nothing reads it back from the label (src/mainwindow/EditState.h sets both and
    // holds the rules that guard the typing).
    enum class EditState { Locked, Unlocked, New };
    EditState editState = EditState::Locked;
    // The fields hold typing not stored: a key changed them since "New", or since the shown
    // question was last stored. Every change of state and every store resets it.
    bool typingPending = false;
    bool AddMode() const { return editState == EditState::New; }   // the next "Save" inserts a row

    // ---- The drill in progress: the chapter drilled (a chapter's name, or "All" for the whole
    // bank), with the counters of the score panel and the loaded set rs. txtK shows the chapter;
    // only the window's own loaders change it (src/mainwindow/DrillInProgress.h), "Exit" stores
    // this drill and no other, and other windows read it but never write it.
    QString drilledChapter;
    // Whether the window holds a drill at all. One that a report opened holds none: leaving it,
    // or a launch over it, stores no session and no high score. Drilling in it (an answer, a set
    // loaded to drill) makes it hold one.
    enum class Holding { Drill, NoDrill };
    Holding holding = Holding::Drill;

    // ---- Properties; they live as long as the window, so its connection and record sets do too.
    std::shared_ptr<RecordSet> rs;      // the loaded question set; its current row is the shown question
    qint64 bankCount = 0;               // questions in the bank as last counted; txtSqlCall shows it
    std::shared_ptr<RecordSet> rs2;     // the settings row
    int elapsedTime = 0;                // stopwatch: seconds counted
    int startTime = 0;                  // stopwatch: clock seconds the count runs from
    int SW = 0;                         // stopwatch arrow: 0 running, 1 stopped
    std::shared_ptr<RecordSet> xc;      // questions of the question-copy panel's chapter
    std::shared_ptr<Database> QRVL2D;   // the window's own connection to the bank
    std::shared_ptr<RecordSet> cl;      // saved-session rows, to number a new session
    int NZ = 0;                         // chapters chosen for a random test of several chapters
    std::shared_ptr<RecordSet> wq;      // position marks; stands on the shown position's row

    // ---- Menu items of the bar the window shows, found by name: FileExit(), bar3() ...
#define QV_MENU_ITEM_ACCESSOR(kind, name, caption, shortcut) \
    MenuItem* name() const { return menuItem(QStringLiteral(#name)); }
    QV_MENUBAR2(QV_MENU_ITEM_ACCESSOR)
#undef QV_MENU_ITEM_ACCESSOR

    // ---- Window events.
    void Event_Open() override;                    // questions
    bool Event_MouseDown(int x, int y) override;   // questions
    void Event_Paint(Graphics& g) override;        // appearance
    void Event_Resized() override;                 // appearance
    void Event_Resizing() override;                // appearance
    void Event_Close() override;                   // answering: empties the position marks
    QString SceneKey() const override;             // questions: the question shown
    const Window* ItemActedOn(const QString& name) const override;   // mainwindow/item_aims.cpp
    void Event_SceneChanged() override;            // questions: a question shown anew has no choice

    // ---- The window's own menu handler: Select All is claimed and does nothing.
    bool _EditSelectAll_Action();

    // ---- Question sets and navigation (src/questions/).
    void UpdateDisplay();
    void UpDateCall();
    void ReloadDatabase();
    void CallRandomChapter();
    void CallRandomAll();
    QString EscapeSQLData(const QString& text);
    void FindNew();
    void FindChange();
    void FindScene();
    void cmb1_Change();
    void cmdFirst_Action();
    void cmdPrevious_Action();
    void cmdNext_Action();
    void cmdLast_Action();
    void cmdSearch_Action();
    bool txtInput_KeyDown(const QString& key);
    void txtInput_LostFocus();
    void Timer5_Action();
    void Timer8_Action();
    void cmdFindFast_Action();
    void cmdTerms_Action();      // opens the glossary (src/terms/)
    void cmdReview1_Action();    // open the review window (src/review/)
    void cmdReview_Action();
    void cmdInput_Action();
    void cmdLoadList_Action();
    void cmdClear_Action();
    void List11_Change();
    void List12_Change();
    void List11_DoubleClick();
    void List12_DoubleClick();
    void List11_MouseEnter();
    void List12_MouseEnter();
    void List12_Open();
    void List12_DropObject(const QString& item, int action);
    bool txtNum_KeyDown(const QString& key);
    void cmdCreate_Action();
    void cmdCancel1_Action();
    void cmdHelp_Action();
    bool _OptionsReviewMode_Action();
    bool _HelpAboutTavrelon_Action();
    bool _HelpCovemarkWebsite_Action();
    bool _HelpDownloadCovemarkUserGuide_Action();
    bool _Help_Videos_Action();
    bool _QuestionsDisplayLevel1QuestionsOnly_Action();
    bool _QuestionsDisplayLevel2QuestionsOnly_Action();
    bool _QuestionsResetToDisplayBothLevels_Action();
    bool _QuestionsOrderQuestions_Action();
    bool _QuestionsRamdomizeQuestions_Action();
    bool _RandomFromCurrent_Action();
    bool _RandomAll_Action();
    bool _RandomMultiple_Action();

    // ---- Answering and scoring (src/answering/).
    void StartStopWatch();
    void StopStopWatch();
    void UpdateStopWatch();
    void CallSpeak();
    void UpDateXX();
    bool UpDateMark();   // false when the bank refused the mark
    void CallAnswerShow();
    void optA_Action();
    void optB_Action();
    void optC_Action();
    void optD_Action();
    bool lblA_MouseDown(int x, int y);
    bool lblB1_MouseDown(int x, int y);
    bool lblC_MouseDown(int x, int y);
    bool lblD_MouseDown(int x, int y);
    bool lblB1_KeyDown(const QString& key);
    bool lblC_KeyDown(const QString& key);
    bool lblD_KeyDown(const QString& key);
    bool radA_MouseDown(int x, int y);
    bool radB_MouseDown(int x, int y);
    bool radC_MouseDown(int x, int y);
    bool radD_MouseDown(int x, int y);
    void Timer3_Action();
    void Timer4_Action();
    void cmdAnswer2_Action();
    void cmdAnswer_Action();     // the question-copy panel's "Answer" (src/editing/)
    void cmdCheat_Action();
    void Timer1_Action();
    bool GroupBox1_KeyDown(const QString& key);
    bool PopupArrow1_MouseDown(int x, int y);
    bool PopupArrow2_MouseDown(int x, int y);
    void cmdReset_Action();
    void cmdRead_Action();
    void cmdStop_Action();
    bool lblSpeak_MouseDown(int x, int y);
    void cmdUnanswered_Action();
    void cmdResume3_Action();
    void cmdElephant_Action();
    void cmdClearSnoop_Action();
    void cmdClearMemory_Action();
    void cmdClearElephant_Action();
    bool _mnuUserAnswerButton_Action();
    bool _mnuBipassAnswerButton_Action();
    bool _OptionsTurboAnswer_Action();
    bool _OptionsDontTell_Action();
    bool _OptionShowCorrect_Action();
    bool _OptionsStartStopwatch_Action();
    bool _OptionsStopStopwatch_Action();
    bool _OptionsResetStopwatch_Action();
    bool _QuestionsDisplayIncorrectlyAnsweredQuestionsThisChapter_Action();
    bool _QuestionsDisplayAllIncorrectlyAnsweredQuestionsEntireDatabase_Action();
    bool _QuestionsDrillQuestionsSavedInElephantModeCurrentChapter_Action();
    bool _QuestionsAllElephant_Action();
    bool _QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsFullDatabase_Action();
    bool _QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsThisChapter_Action();
    bool _ClearAllElephantMemory_Action();
    bool _ClearElephantChapter_Action();
    bool _ClearMarkers_Action();

    // Position marks the bank does not keep (answering/PositionMarks.cpp). A position counts
    // once per pass; positions past the table's last row keep their marks here, and the
    // cursor wq stays on the table's last row for them. A pass whose marks the bank would not
    // empty keeps every mark here, with no cursor rows at all: the bank's marks are an earlier
    // pass's. UpdateDisplay shows the mark of the shown position (txtSet) through
    // ShowPositionMark, which first stands wq on that position's row (directly, by its number):
    // lblX and txtKey from the row under wq, or, without a row, lblX from countedInWindow and
    // txtKey empty. Whatever sends "update Mark set XX=''" does it through EmptyPositionMarks,
    // which also forgets the marks kept here (false when the bank refused). Every new question
    // set starts a new pass (StartNewPass), and the window's closing, however it happens,
    // empties them too.
    QSet<qint64> countedInWindow;
    bool PositionHasMarkRow() const;
    void ShowPositionMark();
    bool EmptyPositionMarks();
    void StartNewPass();

    // ---- Saved sessions and session reports (src/sessions/).
    void cmdExit_Action();
    void Timer6_Action();
    void Timer7_Action();
    void cmdResume2_Action();
    void cmdResume_Action();
    void cmdClone_Action();
    void cmdRecall_Action();
    void List2_Change();
    void List2_DoubleClick();
    void List2_MouseEnter();
    void CanRecall_MouseEnter();
    void cmdLoad_Action();
    void cmdDelete2_Action();
    void cmdDeleteAll_Action();
    void cmdCancel2_Action();
    void cmdOldLoad_Action();
    void cmdReport_Action();
    void cmdReport2_Action();
    bool _FileExit_Action();

    // ---- Question bank editing (src/editing/).
    void cmdImage_Action();
    void LockStuff();
    void UnlockStuff();
    void GetDataBaseNumber();
    bool lblState_MouseDown(int x, int y);
    bool txtQuestion_MagicSpellerTA_KeyDown(const QString& key);
    bool txtA_MagicSpellerTA_KeyDown(const QString& key);
    bool txtB_MagicSpellerTA_KeyDown(const QString& key);
    bool txtC_MagicSpellerTA_KeyDown(const QString& key);
    bool txtD_MagicSpellerTA_KeyDown(const QString& key);
    bool txtNotes_MagicSpellerTA_KeyDown(const QString& key);
    bool txtAnswer_KeyDown(const QString& key);
    bool txtLevel_KeyDown(const QString& key);
    void txtLevel_KeyUp(const QString& key);
    void txtLevel_TextEdited();
    void txtQuestion_GotFocus();
    void txtA_GotFocus();
    void txtB_GotFocus();
    void txtD_GotFocus();
    bool txtNotes_MagicSpeller_ConstructContextualMenu(ContextualMenu& base, int x, int y);
    void cmdSpell_Action();
    void cmdNew_Action();
    void cmdSave_Action();
    void cmdSave2_Action();
    void cmdUpdate_Action();
    void cmdUpdateDatabase_Action();
    void cmdDelete_Action();
    void cmdNotes_Action();
    void cmdCopy_Action();
    void cmdTeach_Action();
    void cmdTeach2_Action();
    void cmdPicture_Action();
    bool Canvas4_MouseDown(int x, int y);
    void cmdVideo_Action();
    void cmdTransfer_Action();
    void List1_Change();
    void cmdAdd_Action();
    void Timer2_Action();
    void cmdCancel_Action();
    bool _QuestionsUnlockQuestions_Action();
    bool _QuestionsLockQuestions_Action();
    bool _SpellCheck_Action();
    bool _RenumberQuestions_Action();
    bool _RenumberDatabase_Action();

    // ---- Appearance (src/appearance/).
    void GetColors();
    void DrawMyCanvas();
    void CallWhite();
    void CallBlack();
    void CallGray();
    void CallMixColors();
    void CallFonts();
    bool lblFont_MouseDown(int x, int y);
    void cmb2_Open();
    void cmb2_Change();
    bool txtFontSize_KeyDown(const QString& key);
    void cmdOk_Action();
    void cmdDefaults_Action();
    bool recTextColor_MouseDown(int x, int y);
    void cmdColor_Action();
    bool _ChangeType_Action();

    // ---- Printing (src/printing/).
    void cmdBuild_Action();
    void cmdPrint_Action();
    void cmdPrint2_Action();
    void PushButton2_Action();

protected:
    frmMain() = default;

    void Layout() override;
    void CreateControls() override;
    void AddMenuHandlers() override;

private:
    // Creation steps, one per group of controls: its table (in creation order) and its
    // event bindings. A panel is added by adding its step to CreateControls.
    static mainwindow::ControlGroup HiddenButtonsGroup();
    static mainwindow::ControlGroup StatusBarGroup();
    static mainwindow::ControlGroup NotesPanelsGroup();
    static mainwindow::ControlGroup ButtonBarsGroup();
    static mainwindow::ControlGroup ChapterBarGroup();
    static mainwindow::ControlGroup QuestionCanvasGroup();
    static mainwindow::ControlGroup AnswerMediaGroup();
    static mainwindow::ControlGroup TimersGroup();
    static mainwindow::ControlGroup HiddenFieldsGroup();
    static mainwindow::ControlGroup FontPanelGroup();
    static mainwindow::ControlGroup RandomPanelGroup();
    static mainwindow::ControlGroup SessionsPanelGroup();
    static mainwindow::ControlGroup QuestionCopyGroup();
    void BindHiddenButtons();
    void BindStatusBar();
    void BindNotesPanels();
    void BindButtonBars();
    void BindChapterBar();
    void BindQuestionCanvas();
    void BindAnswerMedia();
    void BindTimers();
    void BindHiddenFields();
    void BindFontPanel();
    void BindRandomPanel();
    void BindSessionsPanel();
    void BindQuestionCopy();

    void createControl(const mainwindow::ControlRow& row);
    void createTimer(const mainwindow::TimerRow& row);
    MenuItem* menuItem(const QString& name) const;
};
