// The print settings: the title, typeface, printed size and the two colours in the printing
// centre's fields, which every print reads while it runs. The typeface, both sizes and the
// colours are kept in the settings row; the title never is. The typeface, the screen size and
// the text colour are the main window's too, which reads them back from the row.
//
// Sizes and the typeface are stored exactly as typed: a size that is not a number prints in the
// default size wherever it is used. A store the bank refuses says so, and nothing shows it as
// stored: the swatches and the restored defaults change only once the row is written.

#include "printing/frmBuild.h"

#include "framework/NothingChosen.h"
#include "framework/platform/Platform.h"
#include "mainwindow/frmMain.h"
#include "framework/YieldPacer.h"
#include "printing/PrintingTexts.h"
#include "shell/BankWrites.h"

#include <QPointer>

namespace {

const QString kSettingsRow =
    QStringLiteral("SELECT ID, fontmain, fontbold, fontItal, fontColor, backcolor FROM Settings1");

const QString kTypefaceColumn = QStringLiteral("fontmain");
const QString kScreenSizeColumn = QStringLiteral("fontbold");
const QString kPrintSizeColumn = QStringLiteral("fontItal");
const QString kTitleColorColumn = QStringLiteral("fontColor");
const QString kTextColorColumn = QStringLiteral("backcolor");

const QString kPrintSettingsNotStored = QStringLiteral("The print settings were not stored.");

}  // namespace

bool frmBuild::selectSettingsRow(const QString& notDone)
{
    // Without a connection (its opening failed and the program is quitting) the set is empty:
    // the stores then write nothing.
    if (!QRVL2D) {
        rs = RecordSet::Empty();
        return true;
    }
    const bank::ReadCheck reads(*QRVL2D);
    rs = QRVL2D->SQLSelect(kSettingsRow);
    rs->MoveFirst();
    return !reads.Told(notDone);
}

bool frmBuild::loadSettings()
{
    // A bank without its settings row leaves the fields empty and both swatches black; settings
    // that could not be read would print in whatever the fields happen to hold.
    if (!selectSettingsRow(QStringLiteral("The print settings could not be read."))) {
        Close();
        return false;
    }
    recTitleColor->SetFillColor(rs->Field(kTitleColorColumn).ColorValue());
    recTextColor->SetFillColor(rs->Field(kTextColorColumn).ColorValue());
    txtFont->SetText(rs->Field(kTypefaceColumn).StringValue());
    txtFontSize->SetText(rs->Field(kScreenSizeColumn).StringValue());
    txtPrintFont->SetText(rs->Field(kPrintSizeColumn).StringValue());
    return true;
}

bool frmBuild::storeSettingsRow()
{
    // Without a connection the program is quitting: there is nothing to tell.
    if (!QRVL2D)
        return false;
    return bank::Checked(rs->Update() && QRVL2D->Commit(), kPrintSettingsNotStored, *QRVL2D);
}

bool frmBuild::storeTextSettings(const QString& typeface, const QString& screenSize,
                                 const std::optional<QString>& printSize)
{
    if (bank::RefusedBeforeStoring(QRVL2D.get()))
        return false;
    if (!selectSettingsRow(kPrintSettingsNotStored))
        return false;
    rs->Edit();
    rs->Field(kTypefaceColumn).SetStringValue(typeface);
    rs->Field(kScreenSizeColumn).SetStringValue(screenSize);
    if (printSize)
        rs->Field(kPrintSizeColumn).SetStringValue(*printSize);
    return storeSettingsRow();
}

// ---- Title

void frmBuild::optDefaultTitle_Action()
{
    // The chapter of the question the main window shows, not the chapter filter.
    txtTestTitle->SetText(frmMain::instance()->txtChapter->Text());
}

void frmBuild::optCustomTitle_Action()
{
    txtTestTitle->SetText(QString());
    txtTestTitle->SetFocus();
}

// ---- Colours

bool frmBuild::recTitleColor_MouseDown(int, int)
{
    cmdTitleColor->Push();
    return true;
}

bool frmBuild::recTextColor_MouseDown(int, int)
{
    cmdTextColor->Push();
    return true;
}

bool frmBuild::recTextColor_KeyDown(const QString&)
{
    cmdTextColor->Push();
    return false;
}

void frmBuild::cmdTitleColor_Action()
{
    chooseColor(recTitleColor, kTitleColorColumn);
}

void frmBuild::cmdTextColor_Action()
{
    chooseColor(recTextColor, kTextColorColumn);
}

void frmBuild::chooseColor(Rectangle* swatch, const QString& column)
{
    if (bank::RefusedBeforeStoring(QRVL2D.get()))
        return;
    if (!selectSettingsRow(kPrintSettingsNotStored))
        return;
    rs->Edit();
    // The picker starts from black, whatever the swatch shows.
    const QPointer<frmBuild> alive(this);
    const std::optional<QColor> chosen = Dialogs::SelectColor(printing::kColorPrompt, Qt::black);
    if (!chosen || !alive || IsClosed())
        return;
    rs->Field(column).SetColorValue(*chosen);
    if (storeSettingsRow())
        swatch->SetFillColor(*chosen);
}

// ---- Typeface and sizes

void frmBuild::popFont_Open()
{
    // A long font list is filled without freezing the window.
    if (IsClosed())
        return;
    const QPointer<frmBuild> alive(this);
    YieldPacer pacer;
    for (const QString& name : Platform::FontNames()) {
        popFont->AddRow(name);
        if (pacer.YieldIfDue() && (!alive || IsClosed()))
            return;
    }
}

void frmBuild::popFont_Change()
{
    // The screen size goes with it as the field holds it now, stored before or not; the printed
    // size does not. A typeface the bank did not keep is not shown as chosen: the field keeps the
    // one in force, and the pop-up goes back to its heading.
    const QString chosen = popFont->Text();
    if (storeTextSettings(chosen, txtFontSize->Text(), std::nullopt))
        txtFont->SetText(chosen);
    else
        ShowNothingChosen(popFont);
}

void frmBuild::cmdRestore_Action()
{
    if (!storeTextSettings(printing::kDefaultTypeface, printing::kDefaultScreenSize, printing::kDefaultPrintSize))
        return;
    txtFont->SetText(printing::kDefaultTypeface);
    txtFontSize->SetText(printing::kDefaultScreenSize);
    txtPrintFont->SetText(printing::kDefaultPrintSize);
}

void frmBuild::cmdChange_Action()
{
    storeTextSettings(txtFont->Text(), txtFontSize->Text(), txtPrintFont->Text());
}
