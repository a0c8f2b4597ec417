// Entry rules of the level and correct-letter fields. Both let every key through and run the
// edit-entry step; the level is checked after each key, and a level other than 1 to 2 becomes 1.
// A level that no key brought (pasted by a menu, dropped) is checked as soon as it changes, since
// no key's release will check it. The correct letter is limited to one character by the field
// itself.

#include "mainwindow/frmMain.h"

#include "mainwindow/EditState.h"

#include <QLocale>

#include <cmath>

namespace {

const QString kLevelNotNumeric = QStringLiteral("You must enter either 1 or 2");
const QString kLevelOutOfRange = QStringLiteral("You must enter a level of either 1 or 2.");
const QString kLowestLevel = QStringLiteral("1");

// Whole and fractional decimal numbers, with a sign and surrounding blanks; an empty text is not.
bool readNumber(const QString& text, double* value)
{
    bool ok = false;
    *value = QLocale::c().toDouble(text.trimmed(), &ok);
    return ok && std::isfinite(*value);
}

}  // namespace

bool frmMain::txtLevel_KeyDown(const QString& key)
{
    mainwindow::EditEntryStep(*this, key);
    return false;
}

bool frmMain::txtAnswer_KeyDown(const QString& key)
{
    mainwindow::EditEntryStep(*this, key);
    return false;
}

void frmMain::txtLevel_KeyUp(const QString&)
{
    double level = 0;
    if (!readNumber(txtLevel->Text(), &level)) {
        Dialogs::MsgBox(kLevelNotNumeric);
        txtLevel->SetText(kLowestLevel);
        return;
    }
    if (level < 1 || level > 2) {
        Dialogs::MsgBox(kLevelOutOfRange);
        txtLevel->SetText(kLowestLevel);
    }
}

void frmMain::txtLevel_TextEdited()
{
    if (!txtLevel->KeyHeldDown())
        txtLevel_KeyUp(QString());
}
