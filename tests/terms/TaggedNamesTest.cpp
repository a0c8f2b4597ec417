// A glossary term or a review note's name that holds tags (typed in, or in a bank someone else
// filled) is shown as typed in the large-type label and in the "Delete" question, and a picture
// tag in it never makes the program open the file it names.

#include "contents/frmContents.h"
#include "support/BankTest.h"
#include "support/ListRows.h"
#include "support/ShownText.h"
#include "support/TestBank.h"
#include "terms/frmReview.h"
#include "terms/frmTerms.h"

#include <QCoreApplication>
#include <QLabel>
#include <gtest/gtest.h>

namespace {

using TaggedNames = BankTest;

// The label shows the name whole, or cut with the whole name as its tip; never as markup.
void ExpectTheLabelShowsTheNameAsTyped(Label* label, const QString& typed)
{
    auto* shownLabel = qobject_cast<QLabel*>(label->widget());
    ASSERT_TRUE(shownLabel);
    EXPECT_FALSE(shown::ReadAsMarkup(shownLabel));
    const QString tip = shown::TipOf(shownLabel);
    EXPECT_EQ(tip.isEmpty() ? shown::Text(shownLabel) : tip, typed);
}

// The question the window's "Delete" asks about `name`, read while it is up and answered No.
void ExpectTheDeleteQuestionShowsTheNameAsTyped(PushButton* cmdDelete, const QString& name)
{
    const shown::Box asked = shown::RealBoxOf([cmdDelete] { cmdDelete->Push(); });
    EXPECT_TRUE(asked.shown);
    EXPECT_FALSE(asked.markup);
    EXPECT_EQ(asked.text, QStringLiteral("Do you really want to delete definition ") + name + QStringLiteral("? "));
}

}  // namespace

TEST_F(TaggedNames, TheGlossaryShowsATermAsTypedInItsLabelAndItsDeleteQuestionAndOpensNothing)
{
    const UnopenedPipe pipe;
    ASSERT_FALSE(InstallFixtureBank(QStringLiteral("terms_bank")).isEmpty());
    const QStringList names = shown::TaggedTexts(pipe.Path());
    for (const QString& name : names)
        Execute(QStringLiteral("INSERT INTO Terms (terms, def, chapter) VALUES (?, 'A term.', '')"), {name});
    frmTerms* w = frmTerms::instance();
    w->Show();
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        ChooseRow(w->List1, name);
        ExpectTheLabelShowsTheNameAsTyped(w->lblTerm, name);
        ExpectTheDeleteQuestionShowsTheNameAsTyped(w->cmdDelete, name);
    }
    EXPECT_FALSE(pipe.Opened()) << "a picture tag in a term made the program open the file it names";
}

TEST_F(TaggedNames, TheReviewNotesDeleteQuestionShowsANotesNameAsTypedAndOpensNothing)
{
    const UnopenedPipe pipe;
    ASSERT_FALSE(InstallFixtureBank(QStringLiteral("notes_bank")).isEmpty());
    const QStringList names = shown::TaggedTexts(pipe.Path());
    for (const QString& name : names)
        Execute(QStringLiteral("INSERT INTO Recall (Chapter, Time, Count) VALUES (?, 'A note.', '')"), {name});
    frmContents::instance()->cmdReview->Push();
    ASSERT_TRUE(frmReview::exists());
    frmReview* w = frmReview::instance();
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        ChooseRow(w->List1, name);
        ExpectTheDeleteQuestionShowsTheNameAsTyped(w->cmdDelete, name);
    }
    EXPECT_FALSE(pipe.Opened()) << "a picture tag in a note's name made the program open the file it names";
}
