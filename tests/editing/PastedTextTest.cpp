// Styled text with pictures pasted into the main window's plain fields: "Update" stores only its
// text, with no object character where a picture stood, and a one-line field on one line.

#include "EditFixture.h"

#include "support/RealInput.h"
#include "support/StyledPaste.h"

using PastedTextTest = EditTest;

TEST_F(PastedTextTest, StyledTextPastedWithPicturesStoresOnlyItsText)
{
    frmMain* w = Launch(QStringLiteral("Airway"));
    ASSERT_TRUE(w);
    Unlock(w);
    w->txtCall->SetText(QString());
    w->txtNotes->SetText(QString());
    styledpaste::PutOnTheClipboard();
    styledpaste::PasteInto(w->txtCall);
    styledpaste::PasteInto(w->txtNotes);
    w->cmdSave2->Push();

    EXPECT_EQ(Value(QStringLiteral("SELECT Call FROM Questions WHERE ID = 1"), QStringLiteral("Call")),
              styledpaste::KeptInOneLine());
    EXPECT_EQ(Value(QStringLiteral("SELECT Memo FROM Questions WHERE ID = 1"), QStringLiteral("Memo")),
              styledpaste::KeptInSeveralLines());
}
