// The last session, read from the single Settings1 row, and the high score of the chapter
// filter, kept in Chapters.Line.

#include "contents/frmContents.h"

#include "contents/HubTexts.h"
#include "data/Text.h"
#include "questions/QuestionQueries.h"
#include "sessions/HighScore.h"

namespace {

// Line n of the captions belongs to line n of the values.
const char* const kSessionCaptions[] = {
    "Last Chapter Accessed -",
    "Date Of Access -",
    "Time Of Access -",
    "Time Duration -",
    "Number Of Questions Answered Correctly -",
    "Number Of Questions Answered Incorrectly -",
    "Score -",
    "Last Question Answered -",
};

QString linesOf(const QStringList& lines)
{
    QString s;
    for (const QString& line : lines)
        s += line + text::CR;
    return s;
}

}  // namespace

void frmContents::GetScore()
{
    auto settings = questions::SelectSettings(QRVL2D);
    const bool hasRow = !settings->EOF();
    auto column = [&settings](const char* name) { return settings->Field(QString::fromLatin1(name)).StringValue(); };

    txtCorrect->SetText(column("Correct"));
    txtIncorrect->SetText(column("Incorrect"));
    txtScore->SetText(column("Score"));
    txtCount->SetText(column("Count"));
    txtQNUMLook->SetText(column("Total"));
    txtChapterLook->SetText(column("Chapter"));
    txtTime->SetText(column("balloon"));
    txtDate->SetText(column("Date1"));
    txtTime2->SetText(column("Time1"));
    txtSkin->SetText(column("skin"));
    txtUser->SetText(hasRow ? column("First") + QStringLiteral(" ") + column("User") : QString());

    QStringList captions;
    for (const char* caption : kSessionCaptions)
        captions << QString::fromLatin1(caption);
    staScores->SetText(linesOf(captions));
    staScores2->SetText(linesOf({txtChapterLook->Text(), txtDate->Text(), txtTime2->Text(), txtTime->Text(),
                                 txtCorrect->Text(), txtIncorrect->Text(), txtScore->Text() + QStringLiteral("%"),
                                 txtCount->Text()}));

    // Without a settings row there is no last session to return to: the filter stays as it is.
    if (!hasRow)
        return;
    txtK->SetText(txtChapterLook->Text());
    txtChapter->SetText(txtChapterLook->Text());
}

void frmContents::GetLastScore()
{
    txtLastScore->SetText(sessions::StoredHighScore(*QRVL2D, txtK->Text()));
    const bool hasScore = !txtLastScore->Text().isEmpty();
    lblScore->SetText(hasScore ? hub::kHighScoreCaption : QString());
    lblPercent->SetVisible(hasScore);
}

void frmContents::SaveLastScore()
{
    if (!sessions::StoreHighScore(*QRVL2D, txtK->Text(), txtLastScore->Text())) {
        // Nothing was kept (no chapter row of that name, or the bank refused): the display goes
        // back to what the bank holds.
        GetLastScore();
        return;
    }
    lblScore->SetText(hub::kNewHighScoreCaption);
}
