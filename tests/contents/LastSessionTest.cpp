// The last-session panel from the settings row, and the chapter high score in Chapters.Line.

#include "HubFixture.h"

namespace {

// Checks the way session data travels between the bank and the hub's fields. The first group
// changes the Settings1 row through SQL and looks at what the hub shows when it opens or when
// GetScore is called again. The second group drives GetLastScore and SaveLastScore, which find
// their chapter through the filter in txtK, and reads Chapters.Line back from the bank. Tests that
// need a different settings row at opening must change it before OpenHub, while later changes show
// only after an explicit read.
const QStringList kCaptions = {
    QStringLiteral("Last Chapter Accessed -"),
    QStringLiteral("Date Of Access -"),
    QStringLiteral("Time Of Access -"),
    QStringLiteral("Time Duration -"),
    QStringLiteral("Number Of Questions Answered Correctly -"),
    QStringLiteral("Number Of Questions Answered Incorrectly -"),
    QStringLiteral("Score -"),
    QStringLiteral("Last Question Answered -"),
};

class LastSession : public HubTest {};

TEST_F(LastSession, PanelAndHiddenFieldsComeFromTheSettingsRow)
{
    frmContents* hub = OpenHub();
    EXPECT_EQ(hub->staScores->Text(), Joined(kCaptions));
    // The values stand in the same order as the captions in kCaptions, one line for each, so a
    // caption moved or added there needs its value moved or added here. The percent sign belongs
    // to the display.
    EXPECT_EQ(hub->staScores2->Text(),
              Joined({QStringLiteral("Airway"), QStringLiteral("Monday, March 4, 2024"), QStringLiteral("10:15:00 AM"),
                      QStringLiteral("00:12:34"), QStringLiteral("7"), QStringLiteral("3"), QStringLiteral("70%"),
                      QStringLiteral("10")}));
    EXPECT_EQ(hub->txtUser->Text(), QStringLiteral("Dana Reyes"));
    EXPECT_EQ(hub->txtChapterLook->Text(), QStringLiteral("Airway"));
    EXPECT_EQ(hub->txtQNUMLook->Text(), QStringLiteral("4"));
    EXPECT_EQ(hub->txtIncorrect->Text(), QStringLiteral("3"));
    EXPECT_EQ(hub->txtSkin->Text(), QStringLiteral("Sunset"));
}

// Trauma is chosen first so that the list and the stored chapter disagree. GetScore then turns
// txtK and txtChapter to Cardiology but leaves the list's choice, the statistics and the high
// score on Trauma, whose 80 is still shown.
TEST_F(LastSession, GetScoreRestoresTheLastChapterWhateverTheListShows)
{
    frmContents* hub = OpenHub();
    Choose(hub, QStringLiteral("Trauma"));
    // The main window stores a session in another chapter, then the hub reads it back.
    Execute(QStringLiteral("UPDATE Settings1 SET Chapter = 'Cardiology', Score = '', Correct = '', Incorrect = '', "
                           "Count = '', balloon = '', Date1 = '', Time1 = '', User = '', First = ''"));
    hub->GetScore();

    EXPECT_EQ(hub->txtK->Text(), QStringLiteral("Cardiology"));
    EXPECT_EQ(hub->txtChapter->Text(), QStringLiteral("Cardiology"));
    EXPECT_EQ(hub->List1->Text(), QStringLiteral("Trauma"));
    // An empty stored user name comes back as one space, not as an empty string, and an empty
    // score still gets its percent sign in the panel below.
    EXPECT_EQ(hub->txtUser->Text(), QStringLiteral(" "));
    EXPECT_EQ(hub->staScores2->Text(),
              Joined({QStringLiteral("Cardiology"), QString(), QString(), QString(), QString(), QString(),
                      QStringLiteral("%"), QString()}));
    // Neither statistics nor high score move until the caller asks.
    EXPECT_TRUE(hub->staCount->Text().startsWith(QStringLiteral("Trauma has")));
    EXPECT_EQ(hub->txtLastScore->Text(), QStringLiteral("80"));
}

// The row is deleted before the hub opens, so opening has nothing to read: the filter falls back
// to "All", the captions stay, and no replacement row is written to the bank.
TEST_F(LastSession, WithoutASettingsRowTheFieldsStayEmpty)
{
    Execute(QStringLiteral("DELETE FROM Settings1"));
    frmContents* hub = OpenHub();
    EXPECT_EQ(hub->txtChapterLook->Text(), QString());
    EXPECT_EQ(hub->txtCorrect->Text(), QString());
    EXPECT_EQ(hub->txtUser->Text(), QString());
    EXPECT_EQ(hub->staScores->Text(), Joined(kCaptions));
    EXPECT_EQ(hub->txtK->Text(), QStringLiteral("All"));
    EXPECT_TRUE(Column(QStringLiteral("SELECT ID FROM Settings1"), QStringLiteral("ID")).isEmpty());
}

// ---- High score

class HighScore : public HubTest {
protected:
    // Reads the high scores from the bank, not from the window, ordered by ID. In the expected
    // lists Trauma comes first with 80, Airway second with nothing, Cardiology third with 55, and
    // the chapter named like SQL fourth.
    static QStringList Lines()
    {
        return Column(QStringLiteral("SELECT Line FROM Chapters ORDER BY ID"), QStringLiteral("Line"));
    }
};

TEST_F(HighScore, ReadWithoutRegardToCase)
{
    frmContents* hub = OpenHub();
    hub->txtK->SetText(QStringLiteral("tRAUMA"));
    hub->GetLastScore();
    EXPECT_EQ(hub->txtLastScore->Text(), QStringLiteral("80"));
    EXPECT_EQ(hub->lblScore->Text(), QStringLiteral("High Score -->"));
    EXPECT_TRUE(hub->lblPercent->Visible());
}

// Trimming applies to the stored value alone: " 81 " goes into the bank as "81" while the field
// keeps its spaces. Choosing the chapter again reads the bank, which brings the trimmed score and
// the percent label back.
TEST_F(HighScore, FirstHighScoreIsStoredTrimmedAndAnnounced)
{
    frmContents* hub = OpenHub();   // Airway, no high score yet
    hub->txtLastScore->SetText(QStringLiteral(" 81 "));
    hub->SaveLastScore();

    EXPECT_EQ(Lines(), (QStringList{QStringLiteral("80"), QStringLiteral("81"), QStringLiteral("55"), QString(),
                                    QString()}));
    EXPECT_EQ(hub->lblScore->Text(), QStringLiteral("New High Score --> "));
    EXPECT_EQ(hub->txtLastScore->Text(), QStringLiteral(" 81 "));
    EXPECT_FALSE(hub->lblPercent->Visible());   // until the next read of the high score

    Choose(hub, QStringLiteral("Airway"));
    EXPECT_EQ(hub->txtLastScore->Text(), QStringLiteral("81"));
    EXPECT_TRUE(hub->lblPercent->Visible());
}

TEST_F(HighScore, WritesTheRowNamedByTheFilterInAnyCase)
{
    frmContents* hub = OpenHub();
    // The filter is typed here without a choice in the list, which shows that txtK decides the
    // row. Cardiology's 55 becomes 90 and Airway, chosen at opening, stays empty.
    hub->txtK->SetText(QStringLiteral("CARDIOLOGY"));
    hub->txtLastScore->SetText(QStringLiteral("90"));
    hub->SaveLastScore();
    EXPECT_EQ(Lines(), (QStringList{QStringLiteral("80"), QString(), QStringLiteral("90"), QString(), QString()}));
}

// With the filter at "All" no row can match, so the typed 95 is dropped: the field ends empty and
// the announcement does not appear.
TEST_F(HighScore, WithoutAMatchingChapterNothingIsStoredOrAnnounced)
{
    frmContents* hub = OpenHub();
    hub->Reset_MouseDown(0, 0);   // "All": the bank has no chapter of that name
    hub->txtLastScore->SetText(QStringLiteral("95"));
    hub->SaveLastScore();

    EXPECT_EQ(Lines(), (QStringList{QStringLiteral("80"), QString(), QStringLiteral("55"), QString(), QString()}));
    EXPECT_NE(hub->lblScore->Text(), QStringLiteral("New High Score --> "));
    EXPECT_EQ(hub->txtLastScore->Text(), QString());
    EXPECT_FALSE(hub->lblPercent->Visible());
}

// Pasted into the statement as text, this name would close its quotes and add a condition that is
// true for every row, giving all five chapters 100. Only the fourth line may change.
TEST_F(HighScore, ChapterNamedLikeSqlWritesOnlyItsOwnRow)
{
    frmContents* hub = OpenHub();
    Choose(hub, QStringLiteral("x' OR '1'='1"));
    hub->txtLastScore->SetText(QStringLiteral("100"));
    hub->SaveLastScore();
    EXPECT_EQ(Lines(), (QStringList{QStringLiteral("80"), QString(), QStringLiteral("55"), QStringLiteral("100"),
                                    QString()}));
    EXPECT_EQ(hub->lblScore->Text(), QStringLiteral("New High Score --> "));
}

}  // namespace
