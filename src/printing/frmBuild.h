#pragma once
// The printing centre: prints the main window's loaded question set as tests, answer keys,
// answer sheets and flash cards, and starts the terminology prints. Its fields hold the print
// settings (title, typeface, printed size and the two colours) that every print reads while it
// runs, the prints of other windows included. One shared instance: a read of its fields from
// another window creates it, with the stored settings, when it is not open.
//
// The window and its opening live in src/printing/; each print is defined in the file of the
// subsystem that owns it (the terminology prints in src/terms/).

#include "framework/Framework.h"
#include "framework/database/Database.h"
#include "framework/database/RecordSet.h"
#include "kits/elastic/ElasticWindow.h"

#include <memory>
#include <optional>

class frmBuild : public ElasticWindow {
    QV_WINDOW(frmBuild)
public:
    // ---- Area headings
    Label* StaticText11 = nullptr;
    Label* StaticText9 = nullptr;
    Label* StaticText12 = nullptr;
    Label* StaticText13 = nullptr;

    // ---- "Choose Print Options"
    GroupBox* GroupBox1 = nullptr;
    RadioButton* optNoAnswers = nullptr;
    RadioButton* optAnswers = nullptr;
    RadioButton* optNotes = nullptr;
    RadioButton* optNotesAnswers = nullptr;
    PushButton* cmdBuild = nullptr;
    Line* Line1 = nullptr;
    PushButton* cmdAnswers = nullptr;
    PushButton* cmdAnswerSheet = nullptr;
    PushButton* cmdCorrection = nullptr;
    PushButton* PushButton1 = nullptr;
    PushButton* cmdPrintPictures = nullptr;

    // ---- "Titles And Typefaces": the print settings
    GroupBox* GroupBox5 = nullptr;
    Label* StaticText10 = nullptr;
    GroupBox* GroupBox2 = nullptr;
    RadioButton* optDefaultTitle = nullptr;
    RadioButton* optCustomTitle = nullptr;
    Label* StaticText1 = nullptr;
    TextField* txtTestTitle = nullptr;
    Label* StaticText6 = nullptr;
    Label* StaticText7 = nullptr;
    Rectangle* recTitleColor = nullptr;
    Rectangle* recTextColor = nullptr;
    Label* StaticText2 = nullptr;
    Label* StaticText3 = nullptr;
    Label* StaticText8 = nullptr;
    TextField* txtFont = nullptr;
    TextField* txtPrintFont = nullptr;
    TextField* txtFontSize = nullptr;
    PopupMenu* popFont = nullptr;
    PushButton* cmdChange = nullptr;
    PushButton* cmdRestore = nullptr;

    // ---- "Terminology Section"
    GroupBox* GroupBox3 = nullptr;
    PushButton* cmCustomTest = nullptr;
    PushButton* cmdCustomJeopardy = nullptr;
    PushButton* cmdGlossary = nullptr;
    CheckBox* chkNumbered = nullptr;
    PushButton* cmdTermTest = nullptr;
    TextField* txtRanTest = nullptr;
    Label* StaticText4 = nullptr;
    PushButton* cmdRanJep = nullptr;
    TextField* txtJep = nullptr;
    Label* StaticText5 = nullptr;

    // ---- "Flash Cards", and "Exit"
    GroupBox* GroupBox4 = nullptr;
    PushButton* cmdFlash1 = nullptr;
    PushButton* cmdFlash2 = nullptr;
    PushButton* cmdRead = nullptr;
    PushButton* cmdExit = nullptr;

    // ---- Hidden: scratch fields of the prints, and the buttons the swatches press
    TextField* txtTerms = nullptr;
    TextField* txtDef = nullptr;
    TextField* txtN = nullptr;
    TextField* txtP = nullptr;
    PushButton* cmdTitleColor = nullptr;
    PushButton* cmdTextColor = nullptr;

    // ---- Window properties
    std::shared_ptr<RecordSet> rs;     // the last query: the settings row, or a terminology print's rows
    std::shared_ptr<Database> QRVL2D;  // the window's own connection to the bank

    // ---- Printed tests
    void PrintAnswersAndNotes();
    void PrintNotesNoAnswers();
    void PrintAnswers();
    void PrintQuestions();
    // ---- Answer sheets
    void AnswerSheet();

    // ---- Window events
    void Event_Open() override;
    // "Use Default Title" takes the chapter of the question the main window shows; the rest act
    // on this window's own settings.
    const Window* ItemActedOn(const QString& name) const override;
    void Event_Paint(Graphics& g) override;
    void Event_Resized() override;
    void Event_Resizing() override;

    // ---- Test forms, "Build Test " and "Exit"
    void optNoAnswers_Action();
    void optAnswers_Action();
    void optNotes_Action();
    void optNotesAnswers_Action();
    void cmdBuild_Action();
    void cmdExit_Action();

    // ---- Print settings
    void optDefaultTitle_Action();
    void optCustomTitle_Action();
    bool recTitleColor_MouseDown(int x, int y);
    bool recTextColor_MouseDown(int x, int y);
    bool recTextColor_KeyDown(const QString& key);
    void cmdTitleColor_Action();
    void cmdTextColor_Action();
    void popFont_Open();
    void popFont_Change();
    void cmdChange_Action();
    void cmdRestore_Action();

    // ---- Products of the question set
    void PushButton1_Action();
    void cmdPrintPictures_Action();
    void cmdAnswers_Action();
    void cmdAnswerSheet_Action();
    void cmdCorrection_Action();
    void cmdFlash1_Action();
    void cmdFlash2_Action();
    void cmdRead_Action();

    // ---- Terminology prints
    void cmCustomTest_Action();
    void cmdCustomJeopardy_Action();
    void cmdGlossary_Action();
    void cmdTermTest_Action();
    void cmdRanJep_Action();

protected:
    void Layout() override;
    void CreateControls() override;

private:
    frmBuild() = default;

    void label(Label*& member, const char* name, Control* container, int left, int top, int width, int height,
               const QString& text, TextAlign align);

    void createPrintOptions();
    void createTitlesAndTypefaces();
    void createTerminologySection();
    void createFlashCardsAndExit();
    void createHiddenControls();
    void bindEvents();

    // Opening steps.
    void setDefaultTitle();
    void applyWindowSizeMode();

    // Selects the settings row afresh into rs; every load and store starts here.
    // False, after telling notDone and why, when the settings row could not be read.
    bool selectSettingsRow(const QString& notDone);
    bool loadSettings();
    // Writes the edited settings row; false, after saying so, when the bank refused it.
    bool storeSettingsRow();
    // Stores the typeface, the screen size and, when given, the printed size, and commits.
    bool storeTextSettings(const QString& typeface, const QString& screenSize,
                           const std::optional<QString>& printSize);
    // The colour choice of one swatch, stored in its column.
    void chooseColor(Rectangle* swatch, const QString& column);
};
