#pragma once
// The typeface, size and colour of the question text. The font panel's typeface field, size
// field and swatch hold the values the main window applies; the settings row keeps them.

#include <QString>

class frmMain;

namespace appearance {

// The size a size text gives: the number it begins with, in points; 0 (the platform's default
// size) for none, for anything below 1 and for a fraction of a point.
int TextSizeOf(const QString& sizeText);

// Applies the three holders to the question, the four choices and the notes: first the
// typeface of all six, then their size, then their colour. Changing the chapter does this
// after it has shown the chapter's first question.
void ApplyTextSettings(frmMain& w);

}  // namespace appearance
