// "Print Terminology Glossary": every glossary term in the order of its text with its
// definition, numbered when "Number?" is ticked, in the frame of the printed term tests.

#include "printing/frmBuild.h"

#include "terms/TermPrints.h"

namespace {

constexpr int kGlossaryReserve = 5;

QString glossaryEntry(const frmBuild& centre)
{
    const QString entry = centre.txtTerms->Text() + QStringLiteral("  -  ") + centre.txtDef->Text();
    return centre.chkNumbered->Value() ? centre.txtN->Text() + QStringLiteral(") ") + entry : entry;
}

}  // namespace

void frmBuild::cmdGlossary_Action()
{
    terms::WriteDefaultTitle(*this, QStringLiteral("Glossary"));
    if (!QRVL2D)
        return;
    rs = QRVL2D->SQLSelect(QStringLiteral("select ID, terms, def, chapter from Terms order by terms"));
    terms::PrintTerms(*this, rs, {glossaryEntry, kGlossaryReserve, false});
}
