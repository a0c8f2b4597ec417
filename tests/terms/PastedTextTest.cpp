// Styled text with pictures pasted into the glossary's term and definition: only its text is
// stored, with no object character where a picture stood, and the one-line term on one line.

#include "GlossaryFixture.h"

#include "support/RealInput.h"
#include "support/StyledPaste.h"

TEST_F(GlossaryTest, StyledTextPastedWithPicturesStoresOnlyItsText)
{
    frmTerms* w = OpenGlossary();
    real::Click(w->cmdUnlock);
    real::Click(w->cmdNew);
    styledpaste::PutOnTheClipboard();
    styledpaste::PasteInto(w->txtTerm);
    styledpaste::PasteInto(w->txtDef);
    real::Click(w->cmdSave);

    const QString stored = StoredRows().last();
    EXPECT_EQ(stored, QStringLiteral("8|") + styledpaste::KeptInOneLine() + QStringLiteral("|")
                          + styledpaste::KeptInSeveralLines() + QStringLiteral("|"));
    EXPECT_FALSE(stored.contains(QChar::ObjectReplacementCharacter));
}
