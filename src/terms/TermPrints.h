#pragma once
// The terminology prints of the printing centre: a walk over rows of terms that prints one
// numbered entry per row (a term, a definition, or both) in the centre's settings, each page
// framed by the title, the foot line and the page number. The custom and random tests put an
// answer line under every entry; the glossary does not.
//
// Every setting is read from the printing centre at its moment of use, and the scratch fields
// txtN, txtTerms, txtDef and txtP carry the entry being printed, as the other prints use them.

#include "framework/database/RecordSet.h"

#include <QString>

#include <functional>
#include <memory>

class frmBuild;

namespace terms {

struct TermPrintForm {
    // The entry text, made from the centre's scratch fields of the row being printed.
    std::function<QString(const frmBuild&)> entry;
    int breakReserve = 0;   // text lines kept free below an entry before a page break
    bool answerLine = false;
    // Said instead of printing when there are no rows: a blank page helps nobody.
    QString nothingToPrint = QStringLiteral("There are no terms to print.");
};

// Writes the print's own title into the centre when "Use Default Title" is chosen.
void WriteDefaultTitle(frmBuild& centre, const QString& title);

// Opens the print dialog and prints every row of rows; nothing when the dialog is cancelled.
// With no rows the form's message says so and no dialog opens. The print holds its own
// share of the rows: the centre's rs may be replaced by a settings change while it yields.
void PrintTerms(frmBuild& centre, std::shared_ptr<RecordSet> rows, const TermPrintForm& form);

}  // namespace terms
