// The font panel and the question text settings. The panel is shown by "Type" and by
// Options > "Change Type Face" and hidden only by "Ok" ("Defaults" and Return in the size field
// end with "Ok"). Every shown question reads the settings row again (CallFonts), so a typeface
// or size typed but not stored is replaced at the next question.

#include "appearance/TextSettings.h"

#include "mainwindow/frmMain.h"

#include "data/Text.h"
#include "framework/Keys.h"
#include "framework/NothingChosen.h"
#include "framework/database/Database.h"
#include "framework/database/RecordSet.h"
#include "framework/platform/Platform.h"
#include "questions/QuestionQueries.h"
#include "shell/BankWrites.h"

#include <algorithm>
#include <array>
#include <optional>

namespace {

const QString kPrompt = QStringLiteral("Select A New Type Face");
const QString kFontMain = QStringLiteral("fontmain");
const QString kFontBold = QStringLiteral("fontbold");
const QString kBackColor = QStringLiteral("backcolor");
const QString kFontItal = QStringLiteral("fontItal");

std::array<MagicSpellerTA*, 6> textAreas(frmMain& w)
{
    return {w.txtQuestion, w.txtA, w.txtB, w.txtC, w.txtD, w.txtNotes};
}

const QString kTextSettingsNotStored = QStringLiteral("Your text settings were not stored.");

// Writes the changes made to the settings row; on failure says so and answers false.
bool commit(frmMain& w)
{
    if (w.rs2->Update() && (!w.QRVL2D || w.QRVL2D->Commit()))
        return true;
    return !w.QRVL2D || bank::TellNotDone(kTextSettingsNotStored, *w.QRVL2D);
}

// The settings row read afresh and put into editing; false, after saying so, when it cannot be read.
bool editSettings(frmMain& w)
{
    w.rs2 = questions::SelectSettings(w.QRVL2D);
    if (w.QRVL2D && w.QRVL2D->Error())
        return bank::TellNotDone(kTextSettingsNotStored, *w.QRVL2D);
    w.rs2->Edit();
    return true;
}

qlonglong colourNumber(const QColor& colour)
{
    return (colour.red() << 16) | (colour.green() << 8) | colour.blue();
}

// Whether the row already holds what "Ok" would store, as it does each time the main window
// opens: there is then nothing to write, and nothing to report when the bank is busy.
bool storedAlready(frmMain& w)
{
    return w.rs2->Field(kFontMain).StringValue() == w.txtFont->Text()
        && w.rs2->Field(kFontBold).StringValue() == w.txtFontSize->Text()
        && w.rs2->Field(kBackColor).StringValue() == QString::number(colourNumber(w.recTextColor->FillColor()));
}

// Stores typeface and size exactly as the fields hold them, blanks included.
void setTypefaceAndSize(frmMain& w)
{
    w.rs2->Field(kFontMain).SetStringValue(w.txtFont->Text());
    w.rs2->Field(kFontBold).SetStringValue(w.txtFontSize->Text());
}

void openPanel(frmMain& w)
{
    w.canFont->SetVisible(true);
    // The prompt is no typeface: it is shown without a change.
    ShowNothingChosen(w.cmb2, kPrompt);
}

// Stores the face with the size as its field holds it; the face field shows it once stored, and
// keeps the face in force otherwise.
bool storeFace(frmMain& w, const QString& face)
{
    if (bank::RefusedBeforeStoring(w.QRVL2D.get()))
        return false;
    const QString inForce = w.txtFont->Text();
    w.txtFont->SetText(face);
    if (editSettings(w)) {
        setTypefaceAndSize(w);
        if (commit(w))
            return true;
    }
    w.txtFont->SetText(inForce);
    return false;
}

}  // namespace

namespace appearance {

void ApplyTextSettings(frmMain& w)
{
    const QString face = w.txtFont->Text();
    const int size = text::WholePoints(w.txtFontSize->Text());
    const QColor colour = w.recTextColor->FillColor();
    for (MagicSpellerTA* area : textAreas(w))
        area->SetTextFont(face);
    for (MagicSpellerTA* area : textAreas(w))
        area->SetTextSize(size);
    for (MagicSpellerTA* area : textAreas(w))
        area->SetTextColor(colour);
}

}  // namespace appearance

void frmMain::CallFonts()
{
    rs2 = questions::SelectSettings(QRVL2D);
    recTextColor->SetFillColor(rs2->Field(kBackColor).ColorValue());
    txtFont->SetText(rs2->Field(kFontMain).StringValue());
    txtFontSize->SetText(rs2->Field(kFontBold).StringValue());
    appearance::ApplyTextSettings(*this);
}

// The panel offers only settings that can be kept.
bool frmMain::lblFont_MouseDown(int, int)
{
    if (!bank::RefusedBeforeStoring(QRVL2D.get()))
        openPanel(*this);
    return false;
}

bool frmMain::_ChangeType_Action()
{
    if (!bank::RefusedBeforeStoring(QRVL2D.get()))
        openPanel(*this);
    return false;
}

void frmMain::cmb2_Open()
{
    // In one go: the list fills in a moment, and yielding here would let the window's deferred
    // timers (the stopwatch, the question about an empty chapter) run before it has opened.
    for (const QString& face : Platform::FontNames())
        cmb2->AddRow(face);
}

// A face the bank did not keep is not shown as chosen: the list goes back to its prompt.
void frmMain::cmb2_Change()
{
    if (!storeFace(*this, cmb2->Text()))
        ShowNothingChosen(cmb2, kPrompt);
}

bool frmMain::txtFontSize_KeyDown(const QString& key)
{
    if (key == keys::Return)
        cmdOk->Push();
    return false;
}

// Stored first: settings the bank refused leave the panel open with what was typed.
void frmMain::cmdOk_Action()
{
    if (!editSettings(*this))
        return;
    if (!storedAlready(*this)) {
        // On a bank that takes no more writes the panel still closes, on the settings stored.
        if (bank::RefusedBeforeStoring(QRVL2D.get())) {
            CallFonts();
            canFont->SetVisible(false);
            return;
        }
        setTypefaceAndSize(*this);
        rs2->Field(kBackColor).SetColorValue(recTextColor->FillColor());
        if (!commit(*this))
            return;
    }
    canFont->SetVisible(false);
    appearance::ApplyTextSettings(*this);
}

void frmMain::cmdDefaults_Action()
{
    if (bank::RefusedBeforeStoring(QRVL2D.get()))
        return;
    // The row as last read; the printed title colour (fontColor) keeps its value.
    const QColor black(0, 0, 0);
    rs2->Edit();
    rs2->Field(kBackColor).SetColorValue(black);
    rs2->Field(kFontMain).SetStringValue(QStringLiteral("System"));
    rs2->Field(kFontBold).SetStringValue(QStringLiteral("0"));
    rs2->Field(kFontItal).SetStringValue(QStringLiteral("10"));
    if (!commit(*this))
        return;
    recTextColor->SetFillColor(black);
    txtFont->SetText(QStringLiteral("System"));
    txtFontSize->SetText(QStringLiteral("0"));
    cmdOk->Push();
}

// The swatch is hidden from the moment the window opens, so this path is never taken; it
// stays wired as designed.
bool frmMain::recTextColor_MouseDown(int, int)
{
    cmdColor->Push();
    return false;
}

void frmMain::cmdColor_Action()
{
    if (bank::RefusedBeforeStoring(QRVL2D.get()))
        return;
    const std::optional<QColor> chosen =
        Dialogs::SelectColor(QStringLiteral("Choose a color"), recTextColor->FillColor());
    if (!chosen)
        return;
    if (!editSettings(*this))
        return;
    rs2->Field(kBackColor).SetColorValue(*chosen);
    if (commit(*this))
        recTextColor->SetFillColor(*chosen);
}
