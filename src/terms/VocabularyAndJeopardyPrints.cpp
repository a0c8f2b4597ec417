// The printed term tests of the printing centre's "Terminology Section": the custom vocabulary
// and jeopardy tests over the Vocab rows, and the random terminology and jeopardy tests over a
// number of glossary terms drawn at random. A vocabulary test shows the term, a jeopardy test
// the definition; each entry gets an answer line.

#include "printing/frmBuild.h"

#include "data/Text.h"
#include "printing/PrintingTexts.h"
#include "shell/BankConnection.h"
#include "terms/TermPrints.h"

#include <QPointer>

#include <cmath>
#include <optional>

namespace {

const QString kNotNumeric = QStringLiteral("You must enter a numeric value.");

constexpr int kCustomReserve = 10;
constexpr int kRandomReserve = 5;

QString vocabularyEntry(const frmBuild& centre)
{
    return centre.txtN->Text() + QStringLiteral(") ") + centre.txtTerms->Text();
}

QString jeopardyEntry(const frmBuild& centre)
{
    return centre.txtN->Text() + QStringLiteral(")  The Answer Is -->  ") + centre.txtDef->Text();
}

const QString kNoCustomWords =
    QStringLiteral("Your custom test has no words yet. Choose them in the glossary with \"Create Custom Test\".");

const terms::TermPrintForm kCustomVocabulary{vocabularyEntry, kCustomReserve, true, kNoCustomWords};
const terms::TermPrintForm kCustomJeopardy{jeopardyEntry, kCustomReserve, true, kNoCustomWords};
const terms::TermPrintForm kRandomVocabulary{vocabularyEntry, kRandomReserve, true};
const terms::TermPrintForm kRandomJeopardy{jeopardyEntry, kRandomReserve, true};

void printCustomTest(frmBuild& centre, const QString& title, const terms::TermPrintForm& form)
{
    terms::WriteDefaultTitle(centre, title);
    if (!centre.QRVL2D)
        return;
    centre.rs = centre.QRVL2D->SQLSelect(QStringLiteral("select ID, Terms, Def, Extra from Vocab"));
    terms::PrintTerms(centre, centre.rs, form);
}

// The number of terms as typed: a number, read as a whole one. Blanks around it are allowed;
// a fraction is not a count of terms and is refused like a text that is no number.
std::optional<qlonglong> termCount(const QString& typed)
{
    bool numeric = false;
    const double value = typed.trimmed().toDouble(&numeric);
    if (!numeric || !std::isfinite(value) || value != std::floor(value))
        return std::nullopt;
    return qlonglong(text::WithinWholeRange(value));   // "1e30" asks for every term
}

void printRandomTest(frmBuild& centre, TextField* countField, const QString& title,
                     const terms::TermPrintForm& form)
{
    // The test takes a fresh connection, which the printing centre keeps.
    centre.QRVL2D = bank::ForWindow();
    if (!centre.QRVL2D)
        return;
    const std::optional<qlonglong> count = termCount(countField->Text());
    if (!count) {
        const QPointer<frmBuild> alive(&centre);
        Dialogs::MsgBox(kNotNumeric);
        if (alive && !centre.IsClosed())
            countField->SetFocus();
        return;
    }
    terms::WriteDefaultTitle(centre, title);
    // The count travels bound; a negative one is no limit to the engine, and prints every term.
    centre.rs = centre.QRVL2D->SQLSelect(QStringLiteral("select * from Terms order by random() limit ?"), {*count});
    terms::PrintTerms(centre, centre.rs, form);
}

}  // namespace

void frmBuild::cmCustomTest_Action()
{
    printCustomTest(*this, QStringLiteral("Custom Vocab Test"), kCustomVocabulary);
}

void frmBuild::cmdCustomJeopardy_Action()
{
    printCustomTest(*this, QStringLiteral("Custom Jeopardy Vocab Test"), kCustomJeopardy);
}

void frmBuild::cmdTermTest_Action()
{
    printRandomTest(*this, txtRanTest, QStringLiteral("Random Terminology Test"), kRandomVocabulary);
}

void frmBuild::cmdRanJep_Action()
{
    printRandomTest(*this, txtJep, QStringLiteral("Random Jeopardy Test"), kRandomJeopardy);
}
