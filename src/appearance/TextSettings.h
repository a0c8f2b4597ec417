#pragma once
// The typeface, size and colour of the question text. The font panel's typeface field, size
// field and swatch hold the values the main window applies; the settings row keeps them.

#include <QString>

class frmMain;

namespace appearance {

// Applies the three holders to the question, the four choices and the notes: first the
// typeface of all six, then their size, then their colour. Changing the chapter does this
// after it has shown the chapter's first question.
void ApplyTextSettings(frmMain& w);

}  // namespace appearance
