// The printing centre's window record and its controls, in their designed order (later ones lie
// above earlier ones, and the keyboard focus follows the same order), with their event wiring.

#include "printing/frmBuild.h"

#include "mainwindow/frmMain.h"
#include "printing/PrintingTexts.h"
#include "shell/BundlePictures.h"

namespace {

// Shared by every label that label() makes, so the headings and field captions change colour
// together here.
const QColor kCentreWhite(255, 255, 255);

}  // namespace

// Make fills the caller's field through the reference, so it has to come first: the field is null
// until then and the styling calls below go through it. Positions are in window coordinates even
// when a container is given: StaticText4 stands at 1142 inside GroupBox3, which starts at 860 and
// is only 372 wide.
void frmBuild::label(Label*& member, const char* name, Control* container, int left, int top, int width,
                     int height, const QString& text, TextAlign align)
{
    // Every label of the window is bold white text.
    Make(member, name, container, left, top, width, height, text);
    member->SetBold(true);
    member->SetTextColor(kCentreWhite);
    member->SetAlignment(align);
}

// The design area is 1280 by 479, and the coordinates in the create functions are written for it.
// The lowest control, "Exit", ends at 435 + 21 = 456, which leaves 23 units below it.
void frmBuild::Layout()
{
    WindowRecord record{printing::kWindowTitle, 1280, 479};
    record.minimumSize = {64, 64};
    record.maximumSize = {32000, 32000};
    record.centred = false;
    ApplyRecord(record);
    // The same picture that Event_Paint draws; change both together.
    SetBackdrop(bundle::_x_back1());
}

// The order of the calls matters, because creation order is also stacking and focus order: a
// control added in the middle shifts the focus of those after it. bindEvents comes last, when
// every field it names points to a control and the starting values are already set.
void frmBuild::CreateControls()
{
    label(StaticText11, "StaticText11", nullptr, 29, 12, 244, 20, QStringLiteral("Choose Print Options"), TextAlign::Left);
    label(StaticText9, "StaticText9", nullptr, 348, 12, 244, 20, QStringLiteral("Titles And Typefaces"), TextAlign::Left);
    label(StaticText12, "StaticText12", nullptr, 860, 12, 244, 20, QStringLiteral("Terminology Section"), TextAlign::Left);
    label(StaticText13, "StaticText13", nullptr, 869, 270, 244, 20, QStringLiteral("Flash Cards"), TextAlign::Left);

    createPrintOptions();
    createTitlesAndTypefaces();
    createTerminologySection();
    createFlashCardsAndExit();
    createHiddenControls();
    bindEvents();
}

void frmBuild::createPrintOptions()
{
    // The four test forms share this box, while the two title choices have GroupBox2 to
    // themselves.
    Make(GroupBox1, "GroupBox1", nullptr, 29, 36, 298, 344);
    Make(optNoAnswers, "optNoAnswers", GroupBox1, 45, 52, 216, 24, printing::kFormNoAnswers);
    Make(optAnswers, "optAnswers", GroupBox1, 45, 87, 230, 24, printing::kFormAnswers);
    Make(optNotes, "optNotes", GroupBox1, 45, 123, 260, 24, printing::kFormNotes);
    Make(optNotesAnswers, "optNotesAnswers", GroupBox1, 45, 159, 249, 24, printing::kFormNotesAnswers);
    Make(cmdBuild, "cmdBuild", GroupBox1, 109, 195, 127, 21, QStringLiteral("Build Test "));
    // No form is chosen at creation, and cmdBuild_Action would run through its list and print
    // nothing. The action of each of the four forms enables the button.
    cmdBuild->SetEnabled(false);
    Make(Line1, "Line1", GroupBox1, 42, 245, 262, 1);
    // The end points repeat the rectangle given to Make: 42 + 262 = 304, with the same height at
    // both ends for a level line. Move both together.
    Line1->SetPoints(42, 245, 304, 245);
    Make(cmdAnswers, "cmdAnswers", GroupBox1, 93, 248, 165, 20, QStringLiteral("Print Answers"));
    Make(cmdAnswerSheet, "cmdAnswerSheet", GroupBox1, 93, 289, 165, 20, QStringLiteral("Print Answer Sheets"));
    Make(cmdCorrection, "cmdCorrection", GroupBox1, 58, 334, 236, 20, QStringLiteral("Print Answer Sheet Correction Key"));
    // From here on the buttons stand outside GroupBox1, whose lower edge is at 36 + 344 = 380, so
    // they get no container.
    Make(PushButton1, "PushButton1", nullptr, 44, 392, 261, 20, QStringLiteral("Print Question And Correct Answer"));
    PushButton1->SetCancel(true);
    Make(cmdPrintPictures, "cmdPrintPictures", nullptr, 44, 435, 261, 20, QStringLiteral("Print Questions With Images"));
}

// The title field gets no text here. Event_Open fills it through setDefaultTitle, and only once
// the window has its connection to the bank.
void frmBuild::createTitlesAndTypefaces()
{
    Make(GroupBox5, "GroupBox5", nullptr, 348, 37, 496, 387);
    label(StaticText10, "StaticText10", GroupBox5, 409, 48, 244, 20, QStringLiteral("Test Title"), TextAlign::Left);
    Make(GroupBox2, "GroupBox2", GroupBox5, 409, 69, 374, 122);
    Make(optDefaultTitle, "optDefaultTitle", GroupBox2, 421, 87, 144, 25, QStringLiteral("Use Default Title"));
    // Agrees with setDefaultTitle, which writes the default title at opening without going through
    // this button.
    optDefaultTitle->SetValue(true);   // before its handler is bound: creation runs no action
    Make(optCustomTitle, "optCustomTitle", GroupBox2, 628, 90, 141, 18, QStringLiteral("Custom Title"));
    label(StaticText1, "StaticText1", GroupBox2, 519, 127, 157, 16, QStringLiteral("Test Title"), TextAlign::Center);
    Make(txtTestTitle, "txtTestTitle", GroupBox2, 421, 152, 348, 20);
    txtTestTitle->SetAlignment(TextAlign::Center);

    label(StaticText6, "StaticText6", GroupBox5, 441, 202, 123, 24, QStringLiteral("Title Color"), TextAlign::Center);
    label(StaticText7, "StaticText7", GroupBox5, 617, 202, 123, 24, QStringLiteral("Text  Color"), TextAlign::Center);
    // Each swatch is centred under its caption: 441 + 123 / 2 and 472 + 61 / 2 both give 502.5.
    // Moving one means moving the other.
    Make(recTitleColor, "recTitleColor", GroupBox5, 472, 233, 61, 51);
    Make(recTextColor, "recTextColor", GroupBox5, 648, 233, 61, 51);

    label(StaticText2, "StaticText2", GroupBox5, 373, 302, 210, 24, QStringLiteral("Typeface"), TextAlign::Left);
    label(StaticText3, "StaticText3", GroupBox5, 599, 301, 106, 19, QStringLiteral("Printer Font"), TextAlign::Center);
    label(StaticText8, "StaticText8", GroupBox5, 711, 301, 119, 19, QStringLiteral("Screen Font Size"), TextAlign::Left);
    Make(txtFont, "txtFont", GroupBox5, 373, 327, 220, 21);
    txtFont->SetAlignment(TextAlign::Left);
    Make(txtPrintFont, "txtPrintFont", GroupBox5, 627, 326, 51, 22);
    txtPrintFont->SetAlignment(TextAlign::Right);
    Make(txtFontSize, "txtFontSize", GroupBox5, 739, 326, 51, 22);
    txtFontSize->SetAlignment(TextAlign::Right);
    Make(popFont, "popFont", GroupBox5, 371, 360, 222, 40);
    popFont->AddRow(printing::kChangeFontRow);
    // The row just added is the only one, so index 0 shows it as the popup's prompt. The popup's
    // Change handler is not bound yet, so this selection does not run it.
    popFont->SetListIndex(0);
    Make(cmdChange, "cmdChange", GroupBox5, 684, 361, 66, 20, QStringLiteral("Change"));
    Make(cmdRestore, "cmdRestore", GroupBox5, 441, 393, 77, 20, QStringLiteral("Defaults"));
}

// Each random test has its button, number field and "# Questions" caption on one row: the
// terminology test at 165, the Jeopardy test at about 200.
void frmBuild::createTerminologySection()
{
    Make(GroupBox3, "GroupBox3", nullptr, 860, 37, 372, 201);
    Make(cmCustomTest, "cmCustomTest", GroupBox3, 888, 56, 196, 20, QStringLiteral("Print Your Custom Test"));
    Make(cmdCustomJeopardy, "cmdCustomJeopardy", GroupBox3, 888, 90, 236, 20, QStringLiteral("Print Your Custom Jeopardy Test"));
    Make(cmdGlossary, "cmdGlossary", GroupBox3, 888, 128, 229, 20, QStringLiteral("Print Terminology Glossary"));
    Make(chkNumbered, "chkNumbered", GroupBox3, 1129, 132, 78, 19, QStringLiteral("Number?"));
    Make(cmdTermTest, "cmdTermTest", GroupBox3, 888, 165, 196, 20, QStringLiteral("Random Terminology Test"));
    Make(txtRanTest, "txtRanTest", GroupBox3, 1092, 165, 38, 19);
    txtRanTest->SetAlignment(TextAlign::Right);
    label(StaticText4, "StaticText4", GroupBox3, 1142, 165, 81, 20, QStringLiteral("# Questions"), TextAlign::Left);
    Make(cmdRanJep, "cmdRanJep", GroupBox3, 888, 201, 190, 20, QStringLiteral("Random Jeopardy Test"));
    Make(txtJep, "txtJep", GroupBox3, 1092, 200, 38, 20);
    txtJep->SetAlignment(TextAlign::Right);
    label(StaticText5, "StaticText5", GroupBox3, 1142, 200, 81, 20, QStringLiteral("# Questions"), TextAlign::Left);
}

void frmBuild::createFlashCardsAndExit()
{
    Make(GroupBox4, "GroupBox4", nullptr, 870, 293, 317, 127);
    Make(cmdFlash1, "cmdFlash1", GroupBox4, 912, 314, 233, 20, QStringLiteral("Print Side 1 Of Flashcards"));
    Make(cmdFlash2, "cmdFlash2", GroupBox4, 912, 352, 230, 20, QStringLiteral("Print Side 2 Of Flashcards"));
    Make(cmdRead, "cmdRead", GroupBox4, 1123, 390, 49, 20, QStringLiteral("Help"));
    // Below GroupBox4, which ends at 293 + 127 = 420, and therefore without a container. It is the
    // last visible control made, so it comes last in the focus order of those shown.
    Make(cmdExit, "cmdExit", nullptr, 1184, 435, 63, 21, QStringLiteral("Exit"));
}

void frmBuild::createHiddenControls()
{
    // Never shown: the scratch fields of the prints and the buttons the colour swatches press.
    constexpr bool hidden = false;
    // The last argument tells Make whether to show the control, which is why the constant named
    // hidden is false. Each scratch field starts with its own name as its text, so a field that is
    // not empty has not necessarily been filled by a print.
    Make(txtTerms, "txtTerms", nullptr, 461, 427, 172, 22, QStringLiteral("txtTerms"), hidden);
    Make(txtDef, "txtDef", nullptr, 879, 420, 161, 29, QStringLiteral("txtDef"), hidden);
    Make(txtN, "txtN", nullptr, 370, 419, 110, 20, QStringLiteral("txtN"), hidden);
    Make(txtP, "txtP", nullptr, 368, 434, 97, 21, QStringLiteral("txtP"), hidden);
    // Though never shown, both buttons are bound in bindEvents, since a press from a swatch has to
    // reach their actions.
    Make(cmdTitleColor, "cmdTitleColor", nullptr, 654, 420, 99, 21, QStringLiteral("Title Color"), hidden);
    Make(cmdTextColor, "cmdTextColor", nullptr, 759, 436, 99, 20, QStringLiteral("Text Color"), hidden);
}

// Each line ties a control's event to the member function named after both, so optNoAnswers with
// Action runs optNoAnswers_Action. Renaming a field or a handler means renaming its partner, and a
// new handler does nothing until it has a line here.
void frmBuild::bindEvents()
{
    QV_BIND(optNoAnswers, Action);
    QV_BIND(optAnswers, Action);
    QV_BIND(optNotes, Action);
    QV_BIND(optNotesAnswers, Action);
    QV_BIND(cmdBuild, Action);
    QV_BIND(cmdExit, Action);

    QV_BIND(cmdAnswers, Action);
    QV_BIND(cmdAnswerSheet, Action);
    QV_BIND(cmdCorrection, Action);
    QV_BIND(PushButton1, Action);
    QV_BIND(cmdPrintPictures, Action);
    QV_BIND(cmdFlash1, Action);
    QV_BIND(cmdFlash2, Action);
    QV_BIND(cmdRead, Action);

    QV_BIND(optDefaultTitle, Action);
    QV_BIND(optCustomTitle, Action);
    // The title swatch answers the mouse only; the text swatch below takes keys as well.
    QV_BIND(recTitleColor, MouseDown);
    QV_BIND(recTextColor, KeyDown);
    QV_BIND(recTextColor, MouseDown);
    recTextColor->SetAcceptFocus(true);   // so its key handler can run
    QV_BIND(popFont, Open);
    // This is the popup's own selection event, handled by popFont_Change; the "Change" button two
    // lines down has a separate action.
    QV_BIND(popFont, Change);
    QV_BIND(cmdChange, Action);
    QV_BIND(cmdRestore, Action);
    QV_BIND(cmdTitleColor, Action);
    QV_BIND(cmdTextColor, Action);

    QV_BIND(cmCustomTest, Action);
    QV_BIND(cmdCustomJeopardy, Action);
    QV_BIND(cmdGlossary, Action);
    QV_BIND(cmdTermTest, Action);
    QV_BIND(cmdRanJep, Action);
}

// ---- Painting and resizing

void frmBuild::Event_Paint(Graphics& g)
{
    // Without the picture the window shows its plain background.
    const PicturePtr backdrop = bundle::_x_back1();
    // The whole picture is stretched over the whole drawing area, so its proportions follow the
    // window: at half the width it is drawn half as wide at the same height.
    if (backdrop)
        g.DrawPicture(*backdrop, 0, 0, g.Width(), g.Height(), 0, 0, backdrop->Width(), backdrop->Height());
}

// The picture's scale depends on the window's size, so a new size calls for a full repaint;
// painting only the uncovered strip would leave the rest at the old scale.
void frmBuild::Event_Resized()
{
    Refresh();
}

// Repaints while the size is still changing, so the picture keeps up with the window's edge.
void frmBuild::Event_Resizing()
{
    Refresh();
}

// The name is compared exactly, capitals included, with the one given to Make for that button, so
// the two must change together.
const Window* frmBuild::ItemActedOn(const QString& name) const
{
    // exists() is asked first because instance() opens the main window when it is not open, and a
    // mere question about a control must not do that.
    if (name == QLatin1String("optDefaultTitle") && frmMain::exists())
        return frmMain::instance();
    // Also the answer for "Use Default Title" while the main window is not open.
    return nullptr;
}
