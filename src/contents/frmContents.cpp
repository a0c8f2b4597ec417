// The hub's window record and its controls, in their designed order (later ones lie above
// earlier ones, and the keyboard focus follows the same order).

#include "contents/frmContents.h"

#include "contents/HubTexts.h"
#include "framework/ScreenFit.h"
#include "shell/MenuBar1.h"

namespace {

const QColor kDarkGrey(0x4C, 0x4C, 0x4C);
const QColor kHubWhite(255, 255, 255);
// The positions and sizes given to Make below are laid out for a window of this size. At 80
// percent the smallest window is 1024 wide and about 622 high.
const QSize kDesignedSize(1280, 778);
// The controls rescale with the window, their texts too: below four fifths of the designed size
// the 10-point buttons ("Print" and its like) fall under 8 pixels. The window stops there.
constexpr int kSmallestPercent = 80;

}  // namespace

void frmContents::Layout()
{
    SetMenuBar(MenuBar1::instance());
    // The size limits are added to the record before ApplyRecord receives it, so title, size and
    // limits are applied together.
    WindowRecord record{hub::kDesignedTitle, kDesignedSize.width(), kDesignedSize.height()};
    record.minimumSize = screenfit::Scaled(kDesignedSize, kSmallestPercent);
    record.maximumSize = {32000, 32000};
    ApplyRecord(record);
}

// The order of these calls matters beyond stacking and focus. A group box must exist before it is
// passed as the parent of its controls, and createHiddenControls puts controls into grp1 and
// GroupBox1, so it has to follow the panels. bindEvents comes last, when the controls it names
// have been made.
void frmContents::CreateControls()
{
    createBankPanel();
    createSessionPanel();
    createExitAndLaunchPanels();
    createChapterPanel();
    createChapterTools();
    // It stands outside the groups, below GroupBox4, which ends at 197 + 452 = 649, and shares its
    // right edge at 1260. Unlike the load buttons in GroupBox3, its handler leaves the hub open.
    Make(cmdMistakes, "cmdMistakes", nullptr, 1051, 661, 209, 20, QStringLiteral("Load Incorrect Questions Only"));
    cmdMistakes->SetHelpTag(
        QStringLiteral("Loads questions from the selected chapter that were previously answered incorrectly"));
    createHiddenControls();
    bindEvents();
}

void frmContents::createBankPanel()
{
    // Positions inside a group are measured from the window, not from the group: the box starts at
    // 395, 197 and its label at 412, 228. Moving a group therefore means changing its controls'
    // numbers too.
    Make(GroupBox1, "GroupBox1", nullptr, 395, 197, 302, 303);
    Make(staCount, "staCount", GroupBox1, 412, 228, 271, 242, QStringLiteral("Untitled"));
    staCount->SetMultiline(true);
    staCount->SetAlignment(TextAlign::Left);
    staCount->SetTextColor(kHubWhite);
    Make(lbl2, "lbl2", GroupBox1, 404, 205, 180, 19, QStringLiteral("Question Bank Information:"));
    lbl2->SetBold(true);
    // The button starts at 470, just where staCount ends (228 + 242), and both end at 683 on the
    // right, so a longer label would run under it.
    Make(cmdReport2, "cmdReport2", GroupBox1, 626, 470, 57, 18, QStringLiteral("Print"));
    cmdReport2->SetTextSize(10);
}

void frmContents::createSessionPanel()
{
    Make(grp1, "grp1", nullptr, 399, 18, 861, 161);
    // The captions are aligned right and end at 722; the values in staScores2 are aligned left
    // from 732. The two labels read as one table with a gap of 10, so a change of height or line
    // handling in one needs the same in the other.
    Make(staScores, "staScores", grp1, 408, 43, 314, 130, QStringLiteral("Untitled"));
    staScores->SetMultiline(true);
    staScores->SetLinesKept(true);
    staScores->SetBold(true);
    staScores->SetAlignment(TextAlign::Right);
    // The values end short of the "Skin" pop-up, which lies beside their first lines: a long
    // chapter name is cut there, not under it.
    Make(staScores2, "staScores2", grp1, 732, 43, 324, 136, QStringLiteral("Untitled"));
    staScores2->SetMultiline(true);
    staScores2->SetLinesKept(true);
    staScores2->SetAlignment(TextAlign::Left);
    // The box has no caption of its own; txtChk beside it supplies the words. Both lie over the
    // lower part of staScores2, which reaches down to 179, so they have to be made after it to
    // stay on top.
    Make(chkQuestions, "chkQuestions", grp1, 938, 151, 22, 22);
    Make(lbl1, "lbl1", grp1, 411, 26, 166, 18, QStringLiteral("Last Session Information:"));
    lbl1->SetBold(true);
    lbl1->SetMultiline(true);
    Make(cmdReLoad, "cmdReLoad", grp1, 1116, 90, 128, 21, QStringLiteral("Resume Test"));
    Make(lbl5, "lbl5", grp1, 1071, 28, 54, 15, QStringLiteral("Skin"));
    lbl5->SetBold(true);
    Make(cmdPrint, "cmdPrint", grp1, 1116, 123, 134, 21, QStringLiteral("Print Test Results"));
    Make(txtChk, "txtChk", grp1, 958, 150, 299, 23, QStringLiteral("Include All Questions Incorrectly Answered?"));
    txtChk->SetBold(true);
    Make(cmbSkin, "cmbSkin", grp1, 1064, 47, 180, 20);
    // The first row is a heading, not a skin. cmbSkin_Change returns at once when it is chosen, so
    // selecting it here or later stores nothing.
    cmbSkin->AddRow(hub::kSkinPopupFirstRow);
    cmbSkin->SetListIndex(0);
}

void frmContents::createExitAndLaunchPanels()
{
    Make(GroupBox2, "GroupBox2", nullptr, 1028, 710, 216, 46);
    Make(cmdTerms, "cmdTerms", GroupBox2, 1038, 722, 105, 21, QStringLiteral("Terminology"));
    Make(cmdExit, "cmdExit", GroupBox2, 1160, 722, 75, 21, QStringLiteral("Exit"));
    cmdExit->SetCancel(true);
    cmdExit->SetHelpTag(QStringLiteral("Exit Program"));

    Make(GroupBox3, "GroupBox3", nullptr, 395, 514, 302, 135);
    // Creation order differs from the order on screen: this button at 574 is made before the two
    // at 536, so the keyboard focus reaches it first.
    Make(PushButton1, "PushButton1", GroupBox3, 412, 574, 277, 20, QStringLiteral("Load Unanswered Questions Only"));
    Make(cmdLoadChapter, "cmdLoadChapter", GroupBox3, 412, 536, 127, 20, QStringLiteral("Load Chapter"));
    Make(cmdLoadAll, "cmdLoadAll", GroupBox3, 556, 536, 127, 20, QStringLiteral("Load All Chapters"));
    Make(PushButton2, "PushButton2", GroupBox3, 412, 611, 277, 20,
         QStringLiteral("Load Questions From Elephant Memory"));
    // Starts hidden and empty, in a strip of its own below GroupBox3, which ends at 649.
    Make(lblReadOnly, "lblReadOnly", nullptr, 395, 662, 302, 20, QString(), false);
    lblReadOnly->SetAlignment(TextAlign::Center);

    Make(GroupBox4, "GroupBox4", nullptr, 709, 197, 551, 452);
    Make(lbl3, "lbl3", GroupBox4, 855, 204, 285, 19, QStringLiteral("List Of Incorrectly Answered Questions:"));
    lbl3->SetBold(true);
    Make(List2, "List2", GroupBox4, 725, 228, 519, 404);
    List2->SetScrollbarVertical(true);
}

void frmContents::createChapterPanel()
{
    Make(GroupBox5, "GroupBox5", nullptr, 13, 18, 363, 534);
    // This is the chapter the user sees, while the hidden txtK holds the filter. They start as
    // "ALL" and "All"; cmdReport2_Action compares the filter without regard to case.
    Make(txtChapter, "txtChapter", GroupBox5, 20, 47, 349, 23, QStringLiteral("ALL"));
    Make(lblChapter, "lblChapter", GroupBox5, 20, 24, 56, 21, QStringLiteral("Chapter"));
    lblChapter->SetBold(true);
    lblChapter->SetTextColor(kDarkGrey);
    Make(List1, "List1", GroupBox5, 20, 82, 349, 459);
    List1->SetBold(true);
    List1->SetFocusRing(false);
    List1->SetScrollbarVertical(true);
    // A label that serves as a button: bindEvents gives it KeyDown and MouseDown handlers instead
    // of an Action.
    Make(Reset, "Reset", GroupBox5, 312, 24, 57, 15, QStringLiteral("Find All"));
    Reset->SetBold(true);
    Reset->SetHelpTag(QStringLiteral("Resets Database To All"));
    // The high score reads as its bold neighbours "Chapter" and "Find All" do, in room enough for
    // "New High Score -->" at their size.
    Make(txtLastScore, "txtLastScore", GroupBox5, 216, 24, 27, 20, QString());
    txtLastScore->SetBold(true);
    txtLastScore->SetAlignment(TextAlign::Right);
    // Caption, score and percent sign adjoin at 216 and 243, and the first two are aligned right,
    // so they read as one phrase. Widening one means moving its neighbours.
    Make(lblScore, "lblScore", GroupBox5, 80, 24, 136, 20, hub::kHighScoreCaption);
    lblScore->SetBold(true);
    lblScore->SetAlignment(TextAlign::Right);
    Make(lblPercent, "lblPercent", GroupBox5, 243, 24, 16, 20, QStringLiteral("%"));
    lblPercent->SetBold(true);
}

void frmContents::createChapterTools()
{
    // The whole group starts hidden. Within it cmdRename and txtRename are hidden in their own
    // right too, so showing the group does not by itself bring them up.
    Make(grpWendlorn, "grpWendlorn", nullptr, 13, 564, 356, 192, QString(), false);
    Make(cmdCancel, "cmdCancel", grpWendlorn, 301, 720, 59, 20, QStringLiteral("Cancel"));
    Make(cmdCopy, "cmdCopy", grpWendlorn, 163, 720, 55, 20, QStringLiteral("Copy"));
    Make(cmdMerge, "cmdMerge", grpWendlorn, 94, 720, 64, 20, QStringLiteral("Merge"));
    // Captions and names part here: cmdRename reads "Commit", and the button that reads "Rename"
    // is cmdInput.
    Make(cmdRename, "cmdRename", grpWendlorn, 223, 719, 73, 20, QStringLiteral("Commit"), false);
    Make(cmdSave, "cmdSave", grpWendlorn, 167, 687, 61, 20, QStringLiteral("Save"));
    // Save and the txtNewChapter field both start disabled, so no name can be typed or saved until
    // they are enabled.
    cmdSave->SetEnabled(false);
    Make(cmdNew, "cmdNew", grpWendlorn, 20, 687, 131, 20, QStringLiteral("Add New Chapter"));
    Make(lbl4, "lbl4", grpWendlorn, 27, 564, 184, 23, QStringLiteral("Wendlorn Upgrade Module"));
    Make(lblSelect, "lblSelect", grpWendlorn, 265, 568, 98, 19, QString());
    lblSelect->SetAlignment(TextAlign::Right);
    Make(lblSource, "lblSource", grpWendlorn, 27, 588, 321, 17, QStringLiteral("Source"));
    Make(txtNewChapter, "txtNewChapter", grpWendlorn, 27, 609, 328, 21, QString());
    txtNewChapter->SetEnabled(false);
    Make(lblDes, "lblDes", grpWendlorn, 27, 633, 321, 16, QStringLiteral("Destination"));
    Make(txtRename, "txtRename", grpWendlorn, 27, 652, 327, 24, QString(), false);
    Make(cmdDelete, "cmdDelete", grpWendlorn, 246, 686, 114, 20, QStringLiteral("Delete Chapter"));
    Make(cmdInput, "cmdInput", grpWendlorn, 20, 720, 68, 20, QStringLiteral("Rename"));
}

void frmContents::createHiddenControls()
{
    // Never shown: where they lie means nothing, apart from the two placed in panels.
    struct HiddenField {
        // A pointer to member belongs to no particular window, so one static table serves each
        // instance; the loop applies it to this window and Make receives the member itself.
        TextField* frmContents::*member;
        const char* name;
        const char* text;
    };
    // Some starting texts carry meaning. "All" in txtK filters for the whole bank. An empty txtUn
    // is not "0", so PushButton1_Action does not report that nothing is unanswered. "txtDetect"
    // names neither size mode, so until a mode is stored there Timer2 does not maximize and
    // setSizeModeMenus changes nothing.
    static const HiddenField fields[] = {
        {&frmContents::txtK, "txtK", "All"},
        {&frmContents::txtSkin, "txtSkin", ""},
        {&frmContents::txtDetect, "txtDetect", "txtDetect"},
        {&frmContents::txtN, "txtN", ""},
        {&frmContents::txtUn, "txtUn", ""},
        {&frmContents::txtCC, "txtCC", ""},
        {&frmContents::txtTC, "txtTC", ""},
        {&frmContents::txtXX, "txtXX", ""},
        {&frmContents::txtChapterLook, "txtChapterLook", ""},
        {&frmContents::txtDate, "txtDate", ""},
        {&frmContents::txtTime2, "txtTime2", ""},
        {&frmContents::txtTime, "txtTime", ""},
        {&frmContents::txtCorrect, "txtCorrect", ""},
        {&frmContents::txtIncorrect, "txtIncorrect", "txtIncorrect"},
        {&frmContents::txtScore, "txtScore", ""},
        {&frmContents::txtCount, "txtCount", ""},
        {&frmContents::txtQNUMLook, "txtQNUMLook", ""},
        {&frmContents::txtUser, "txtUser", ""},
        {&frmContents::txtQuestion, "txtQuestion", "txtQuestion"},
        {&frmContents::txtCheck, "txtCheck", ""},
        {&frmContents::txtWz, "txtWz", ""},
    };
    for (const HiddenField& f : fields)
        Make(this->*f.member, f.name, nullptr, 0, 0, 80, 22, QString::fromLatin1(f.text), false);
    txtUser->SetAlignment(TextAlign::Center);
    // Made apart from the table because the loop gives its fields no parent.
    Make(txtSkin1, "txtSkin1", grp1, 408, 150, 80, 22, QString(), false);

    struct HiddenLabel {
        Label* frmContents::*member;
        const char* name;
        const char* text;
    };
    static const HiddenLabel labels[] = {
        {&frmContents::StaticText2, "StaticText2", "User:"},
        {&frmContents::StaticText3, "StaticText3", "Total Answered"},
        {&frmContents::StaticText4, "StaticText4", "Total Correct"},
        {&frmContents::StaticText5, "StaticText5", "%"},
    };
    for (const HiddenLabel& l : labels)
        Make(this->*l.member, l.name, nullptr, 0, 0, 80, 20, QString::fromLatin1(l.text), false);
    StaticText2->SetTextColor(kDarkGrey);

    struct HiddenButton {
        PushButton* frmContents::*member;
        const char* name;
        const char* caption;
        const char* tip;
        // Rows that stop after the tip take these defaults; only cmdReview gives its own position
        // and width.
        int left = 0;
        int top = 0;
        int width = 120;
    };
    static const HiddenButton buttons[] = {
        {&frmContents::cmdGet, "cmdGet", "Get", nullptr},
        {&frmContents::cmdReview, "cmdReview", "Try New Review Feature", nullptr, 347, 792, 178},
        {&frmContents::cmdFindNew, "cmdFindNew", "New Questions",
         "Loads new questions added to this version of the application."},
        {&frmContents::cmdChange, "cmdChange", "Updated Questions",
         "Loads all questions that have been updated since the previous software release."},
        {&frmContents::cmdScene, "cmdScene", "Scenario Questions", "Searches database for all secenario based questions"},
        {&frmContents::cmdSkill, "cmdSkill", "National Registry Skill Sheets", nullptr},
        {&frmContents::cmdNR, "cmdNR", "National Registry Simulation Test", nullptr},
    };
    for (const HiddenButton& b : buttons) {
        PushButton* button = Make(this->*b.member, b.name, nullptr, b.left, b.top, b.width, 20,
                                  QString::fromLatin1(b.caption), false);
        // A null tip means no help tag is set.
        if (b.tip)
            button->SetHelpTag(QString::fromLatin1(b.tip));
    }
    Make(cmdReset, "cmdReset", GroupBox1, 404, 467, 91, 21, QStringLiteral("Reset Stats"), false);
    cmdFindNew->SetDefault(true);
    cmdScene->SetDefault(true);

    // Switched on when the opening ends (see Event_Open), so that it cannot fire inside the
    // opening's own yields.
    Make(Timer2, "Timer2", nullptr, 0, 0, 0, 0, QString(), false);
    // The timer's action maximizes the hub if txtDetect says so, which is of use only once that
    // field holds the stored mode.
    Timer2->SetPeriod(0);
}

// Each line ties a control's event to the method named after both, as List2 and Open to
// List2_Open. A new control does nothing on its event until it has a line here.
void frmContents::bindEvents()
{
    QV_BIND(cmdReset, Action);
    QV_BIND(cmdReport2, Action);
    QV_BIND(cmdReLoad, Action);
    QV_BIND(cmdPrint, Action);
    QV_BIND(cmdTerms, Action);
    QV_BIND(cmdExit, Action);
    QV_BIND(PushButton1, Action);
    QV_BIND(cmdLoadChapter, Action);
    QV_BIND(cmdLoadAll, Action);
    QV_BIND(PushButton2, Action);
    QV_BIND(cmdReview, Action);
    QV_BIND(cmdFindNew, Action);
    QV_BIND(cmdMistakes, Action);
    QV_BIND(cmdChange, Action);
    QV_BIND(cmdScene, Action);
    QV_BIND(cmdSkill, Action);
    QV_BIND(cmdNR, Action);
    QV_BIND(cmbSkin, Change);
    QV_BIND(List2, Open);
    QV_BIND(List2, CellTextPaint);
    QV_BIND(List2, CellBackgroundPaint);
    QV_BIND(List2, DoubleClick);
    QV_BIND(List1, Change);
    QV_BIND(List1, MouseEnter);
    QV_BIND(List1, CellTextPaint);
    QV_BIND(List1, CellBackgroundPaint);
    QV_BIND(List1, DoubleClick);
    QV_BIND(Reset, KeyDown);
    QV_BIND(Reset, MouseDown);
    // Though hidden, this button needs its handler: cmdLoadAll_Action presses it to run the
    // statistics.
    QV_BIND(cmdGet, Action);
    QV_BIND(cmdCancel, Action);
    QV_BIND(cmdCopy, Action);
    QV_BIND(cmdMerge, Action);
    QV_BIND(cmdRename, Action);
    QV_BIND(cmdSave, Action);
    QV_BIND(cmdNew, Action);
    QV_BIND(cmdDelete, Action);
    QV_BIND(cmdInput, Action);
    QV_BIND(Timer2, Action);
}

// A new label has to be added here to be coloured with the skin; lblReadOnly and the hidden
// StaticText labels are left out. The pointers are usable only after CreateControls has run.
QList<Label*> frmContents::SkinColouredLabels() const
{
    return {lblChapter, staCount, staScores, staScores2, lbl1, lbl2, lbl3, lbl4, lbl5,
            Reset, txtChk, lblSelect, lblSource, lblDes, txtLastScore, lblScore, lblPercent};
}

// The hub paints its skin itself, so a new size calls for a full repaint.
void frmContents::Event_Resized()
{
    Refresh();
}

// Repaints while the size is still changing, without waiting for Event_Resized.
void frmContents::Event_Resizing()
{
    Refresh();
}

// Empty, but bindEvents names this event, so the method can go only together with its line there.
void frmContents::List2_Open()
{
}
