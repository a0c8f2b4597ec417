// The review's entries are read from the rows as the main window's fields would show them. Side
// by side with the walk that shows every row and reads the fields back, on awkward texts: the
// text shown and every entry spoken must be the same.

#include "review/ReviewFixture.h"
#include "support/AwkwardChapter.h"
#include "support/InputAtYield.h"

#include "questions/ReloadSteps.h"
#include "review/ReviewText.h"

namespace {

// The entries as the review used to build them: each row shown, its fields read back.
QStringList entriesThroughTheDisplay(frmMain* w, review::EntryLayout layout)
{
    QStringList entries;
    for (w->rs->MoveFirst(); !w->rs->EOF(); w->rs->MoveNext()) {
        w->UpdateDisplay();
        const review::QuestionTexts q{QString::number(entries.size() + 1),
                                      w->txtQuestion->Text(),
                                      w->txtA->Text(),
                                      w->txtB->Text(),
                                      w->txtC->Text(),
                                      w->txtD->Text(),
                                      w->txtAnswer->Text(),
                                      w->txtTeach->Text()};
        entries << review::Entry(layout, q);
    }
    questions::ShowFirstQuestion(*w);
    return entries;
}

}  // namespace

using ReviewWalkTest = ReviewTest;

TEST_F(ReviewWalkTest, EntriesAreTheTextsTheFieldsShowRowByRow)
{
    awkward::AddChapter();
    frmMain* w = Launch(QStringLiteral("Edges"));
    ASSERT_TRUE(w);
    const QStringList numbered = entriesThroughTheDisplay(w, review::EntryLayout::Numbered);
    const QStringList allAnswers = entriesThroughTheDisplay(w, review::EntryLayout::AllAnswers);
    ASSERT_EQ(numbered.size(), awkward::kQuestions);

    Click(w->cmdReview1);
    ASSERT_TRUE(frmRead::exists());
    frmRead* r = frmRead::instance();
    Click(r->PushButton1);   // every answer, read aloud
    Click(r->cmdYes);        // numbered, read aloud
    EXPECT_EQ(QueuedTexts(), allAnswers + numbered);

    // The text shown is what adding the entries one by one showed.
    const QString shown = r->txtRead->Text();
    r->txtRead->SetText(QString());
    for (const QString& entry : numbered)
        r->txtRead->AppendText(entry);
    EXPECT_EQ(shown, r->txtRead->Text());
    EXPECT_EQ(w->txtN->Text(), QString::number(awkward::kQuestions));
    EXPECT_EQ(w->txtSet->Text(), QStringLiteral("1"));
}
