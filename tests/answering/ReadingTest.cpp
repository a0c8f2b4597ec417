// Reading the shown question aloud, "Stop", the "Use Voice Assist" switch, and the reading that
// every move makes while the switch is on.

#include "AnsweringFixture.h"

#include "framework/media/SpeechRecorder.h"

using namespace answering;

namespace {

using Requests = QList<SpeechRecorder::Request>;

// Question 1 of the answering bank read in full, as a queue after one interruption.
const Requests kFirstQuestionRead = {
    {" ", true},
    {"Which adjunct suits an unconscious patient without a gag reflex?", false},
    {"A!", false}, {"Oropharyngeal airway.", false},
    {"B!", false}, {"Nasal cannula.", false},
    {"C!", false}, {"Bag-valve mask.", false},
    {"D!", false}, {"Suction catheter.", false},
};

// Leaves out the interrupting entries, which cut speech off and are not spoken themselves, so the
// result can be compared with Spoken(). For kFirstQuestionRead nine of the ten texts remain.
QStringList queuedTexts(const Requests& requests)
{
    QStringList texts;
    for (const auto& request : requests) {
        if (!request.interrupt)
            texts << request.text;
    }
    return texts;
}

}  // namespace

// Both presses happen before anything is finished, so the second one catches the question itself
// still being spoken.
TEST_F(AnsweringTest, ReadStopsWhatIsSpokenAndReadsQuestionThenEachLetterAndChoice)
{
    Open(kBypassAnswerButton);
    w->cmdRead->Push();
    EXPECT_EQ(SpokenTexts().Requests(), kFirstQuestionRead);

    // A second press cuts the first reading off and starts again from the question.
    w->cmdRead->Push();
    // Only the text being spoken counts as interrupted. The eight letters and choices waiting
    // behind it are dropped and appear in neither list, which is why Spoken() below holds one full
    // reading and not parts of two.
    EXPECT_EQ(SpokenTexts().Interrupted(), QStringList({kFirstQuestionRead[1].text}));
    SpokenTexts().FinishAll();
    EXPECT_EQ(SpokenTexts().Spoken(), queuedTexts(kFirstQuestionRead));
}

TEST_F(AnsweringTest, AnEmptyChoiceIsReadAsItsLetterAndALoneFullStop)
{
    // A full stop is added to the choice's text, so an empty choice B leaves just ".". The pair is
    // still queued, which keeps the size at ten and B at places 4 and 5: the blank is 0, the
    // question 1, and A takes 2 and 3.
    Open(kTurboAnswer);
    w->txtB->SetText(QString());
    w->cmdRead->Push();
    const Requests& requests = SpokenTexts().Requests();
    ASSERT_EQ(requests.size(), 10);
    EXPECT_EQ(requests[4], (SpeechRecorder::Request{"B!", false}));
    EXPECT_EQ(requests[5], (SpeechRecorder::Request{".", false}));
}

TEST_F(AnsweringTest, ShowingOnlyTheCorrectAnswerReadsTheQuestionAndTheCorrectChoiceOnly)
{
    struct Case {
        const char* answer;
        const char* choiceD;
        QStringList choicesRead;
    };
    // The full stop is added even to a text that ends in one, hence "All the above.." in the
    // expected lists. With D correct and that wording all four choices are read; "All of the
    // above" does not match it, so D is read alone.
    const Case cases[] = {
        {"A", "Suction catheter", {"Oropharyngeal airway."}},
        {"c", "Suction catheter", {"Bag-valve mask."}},   // the letter in any capitals
        {"D", "All the above.", {"Oropharyngeal airway.", "Nasal cannula.", "Bag-valve mask.", "All the above.."}},
        {"D", "all the above.", {"Oropharyngeal airway.", "Nasal cannula.", "Bag-valve mask.", "all the above.."}},
        {"D", "All of the above", {"All of the above."}},  // shown as all four, read as D alone
        {" B", "Suction catheter", {}},                     // no letter: the question alone
        {"", "Suction catheter", {}},
    };
    Open(kShowOnlyCorrectAnswer);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.answer) + " / " + c.choiceD);
        // One window serves all the cases, so earlier requests must go before the whole list is
        // compared. The answer and choice D are set in the boxes, and the reading takes them from
        // there at the press.
        SpokenTexts().Clear();
        w->txtAnswer->SetText(QString::fromLatin1(c.answer));
        w->txtD->SetText(QString::fromLatin1(c.choiceD));
        w->cmdRead->Push();
        Requests expected = {{w->txtQuestion->Text(), false}};
        for (const QString& choice : c.choicesRead)
            expected.append({choice, false});
        EXPECT_EQ(SpokenTexts().Requests(), expected) << "nothing interrupts, no letter is announced";
    }
}

// A reading in this mode starts without an interrupting blank, so a second press appends to the
// queue where the full reading would restart it.
TEST_F(AnsweringTest, ShowingOnlyTheCorrectAnswerQueuesASecondReadingBehindTheFirst)
{
    Open(kShowOnlyCorrectAnswer);
    w->cmdRead->Push();
    w->cmdRead->Push();
    EXPECT_TRUE(SpokenTexts().Interrupted().isEmpty());
    SpokenTexts().FinishAll();
    const QStringList once = {"Which adjunct suits an unconscious patient without a gag reflex?",
                              "Oropharyngeal airway."};
    EXPECT_EQ(SpokenTexts().Spoken(), once + once);
}

TEST_F(AnsweringTest, StopSilencesTheReading)
{
    Open(kBypassAnswerButton);
    w->cmdStop->Push();   // nothing to stop: harmless
    w->cmdRead->Push();
    // Moves the speech on by one text, so that Stop is tried in the middle of a reading: one text
    // spoken, one under way and seven waiting.
    SpokenTexts().FinishCurrent();   // the question is read; "A!" is being spoken
    w->cmdStop->Push();
    SpokenTexts().FinishAll();
    // Stop works by queueing the same interrupting blank that opens a full reading. FinishAll then
    // finds nothing left to speak.
    EXPECT_EQ(SpokenTexts().Requests().last(), (SpeechRecorder::Request{" ", true}));
    EXPECT_EQ(SpokenTexts().Spoken(), QStringList({kFirstQuestionRead[1].text}));
    EXPECT_EQ(SpokenTexts().Interrupted(), QStringList({"A!"}));
}

// Turning the switch on does not read the question already shown, and turning it off does not even
// send the interrupting blank.
TEST_F(AnsweringTest, UseVoiceAssistTurnsTheSwitchOverAndSaysNothing)
{
    Open(kBypassAnswerButton);
    ASSERT_FALSE(w->chkSpeak->Value());
    EXPECT_FALSE(w->lblSpeak->MouseDown(0, 0));
    EXPECT_TRUE(w->chkSpeak->Value());
    w->lblSpeak->MouseDown(0, 0);
    EXPECT_FALSE(w->chkSpeak->Value());
    EXPECT_TRUE(SpokenTexts().Requests().isEmpty());
}

TEST_F(AnsweringTest, WithVoiceAssistEveryMoveReadsTheNewQuestion)
{
    Open(kBypassAnswerButton);
    w->cmdNext->Push();
    EXPECT_TRUE(SpokenTexts().Requests().isEmpty()) << "switch off: moves are silent";

    w->lblSpeak->MouseDown(0, 0);
    w->cmdNext->Push();
    ASSERT_EQ(w->txtSet->Text(), QStringLiteral("3"));
    const Requests& requests = SpokenTexts().Requests();
    // Ten requests are one reading: the blank, the question and four pairs of letter and choice.
    // More would mean that the silent move to question 2 had been read after all.
    ASSERT_EQ(requests.size(), 10);
    EXPECT_EQ(requests[0], (SpeechRecorder::Request{" ", true}));
    EXPECT_EQ(requests[1].text, QStringLiteral("How long may one suction attempt last in an adult?"));
    EXPECT_EQ(requests[9].text, QStringLiteral("60 seconds."));
}

// The verdict belongs to question 1 although question 2 is already shown. It is queued behind the
// reading and does not cut it off, so question 2's text comes first and the verdict's three texts
// come last.
TEST_F(AnsweringTest, TheVerdictOfAMovingModeFollowsTheReadingOfTheNextQuestion)
{
    Open(kTurboAnswer);
    w->lblSpeak->MouseDown(0, 0);
    w->optB->SetValue(true);   // wrong: question 1's correct letter is A
    ASSERT_EQ(w->txtSet->Text(), QStringLiteral("2"));

    SpokenTexts().FinishAll();
    const QStringList spoken = SpokenTexts().Spoken();
    ASSERT_GE(spoken.size(), 3);
    EXPECT_EQ(spoken.first(), QStringLiteral("Which manoeuvre opens the airway of a patient with a suspected spinal injury?"));
    // The correct choice is spoken here without the full stop that the reading adds.
    EXPECT_EQ(spoken.mid(spoken.size() - 3),
              QStringList({"Incorrect!", "The Correct Answer was A! ", "Oropharyngeal airway"}));
}
