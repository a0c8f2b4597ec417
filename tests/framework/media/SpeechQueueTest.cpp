// The speech queue: order, interruption and the blank that stops, seen through the recorder.

#include "framework/media/Speech.h"
#include "framework/media/SpeechRecorder.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

// One step of a script: say a text (queued or interrupting), or let the synthesiser finish
// what it is speaking.
struct Step {
    enum Kind { Say, Interrupt, Finish } kind;
    // Left empty for Finish, which acts on whatever is being spoken at that moment.
    QString text;
};
Step say(const char* text) { return {Step::Say, QString::fromUtf8(text)}; }
Step interrupt(const char* text) { return {Step::Interrupt, QString::fromUtf8(text)}; }
Step finish() { return {Step::Finish, {}}; }

struct Script {
    const char* name;
    std::vector<Step> steps;
    QStringList log;          // what the synthesiser was told, in order
    // True when the steps leave a text started but not ended, as when "two" is said after a stop
    // and no finish follows.
    bool speakingAfter;
};

// Speech is reached through static calls, so the recorder must already exist when the steps run:
// it is what receives the texts. Only Finish goes to the recorder itself, because the end of a
// text is reported by the synthesiser, and that report is what lets the queue start the next one.
void run(const std::vector<Step>& steps, SpeechRecorder& voice)
{
    for (const Step& step : steps) {
        switch (step.kind) {
        case Step::Say: Speech::Speak(step.text); break;
        case Step::Interrupt: Speech::Speak(step.text, true); break;
        case Step::Finish: voice.FinishCurrent(); break;
        }
    }
}

}  // namespace

TEST(SpeechQueue, SpeaksWhatTheScriptSays)
{
    // A text that ran to its end logs "end", one broken off logs "cut", and one dropped while
    // waiting logs nothing. In the second script "one" is speaking while "two" and "three" wait;
    // the interruption cuts "one", forgets the other two and starts "new", so neither of them is
    // ever named.
    const std::vector<Script> scripts = {
        {"queued texts are spoken one after another, in order",
         {say("one"), say("two"), say("three"), finish(), finish(), finish()},
         {"start: one", "end: one", "start: two", "end: two", "start: three", "end: three"}, false},
        {"an interruption cuts the text being spoken and drops the queue",
         {say("one"), say("two"), say("three"), interrupt("new"), finish()},
         {"start: one", "cut: one", "start: new", "end: new"}, false},
        {"an interruption after the first finished drops the rest",
         {say("one"), say("two"), say("three"), finish(), interrupt("new"), finish()},
         {"start: one", "end: one", "start: two", "cut: two", "start: new", "end: new"}, false},
        {"a blank with interrupt only stops",
         {say("one"), say("two"), interrupt(" ")},
         {"start: one", "cut: one"}, false},
        {"texts queued after a stop are spoken",
         {say("one"), interrupt(" "), say("two")},
         {"start: one", "cut: one", "start: two"}, true},
        {"stopping while silent does nothing",
         {interrupt(" ")},
         {}, false},
        {"an interrupting text while silent is spoken at once",
         {interrupt("now")},
         {"start: now"}, true},
        {"a text queued after everything finished starts at once",
         {say("one"), finish(), say("two")},
         {"start: one", "end: one", "start: two"}, true},
        {"a blank without interrupt is queued like any text",
         {say("one"), say(" "), finish()},
         {"start: one", "end: one", "start:  "}, true},
    };
    for (const Script& script : scripts) {
        SCOPED_TRACE(script.name);
        // Made afresh for each script, so that the log starts empty and nothing is left from the
        // script before; several of them end in the middle of a text.
        SpeechRecorder voice;
        run(script.steps, voice);
        EXPECT_EQ(voice.Log(), script.log);
        EXPECT_EQ(Speech::IsSpeaking(), script.speakingAfter);
    }
}

TEST(SpeechQueue, RecordsEveryRequestAsMade)
{
    SpeechRecorder voice;
    Speech::Speak(QStringLiteral(" "), true);
    Speech::Speak(QStringLiteral("Question?"));
    Speech::Speak(QStringLiteral("A!"));
    // Stop reaches the recorder as a blank with interrupt, which is why the last expected request
    // looks just like the first.
    Speech::Stop();

    const QList<SpeechRecorder::Request> expected = {
        {QStringLiteral(" "), true},
        {QStringLiteral("Question?"), false},
        {QStringLiteral("A!"), false},
        {QStringLiteral(" "), true},
    };
    EXPECT_EQ(voice.Requests(), expected);
    // "Question?" began at once because the first blank left silence, so Stop cut it. "A!" was
    // still waiting and was dropped, so it counts neither as interrupted nor as spoken.
    EXPECT_EQ(voice.Interrupted(), QStringList{QStringLiteral("Question?")});
    EXPECT_TRUE(voice.Spoken().isEmpty());
    EXPECT_FALSE(Speech::IsSpeaking());
}

TEST(SpeechQueue, FinishAllSpeaksTheWholeQueue)
{
    SpeechRecorder voice;
    for (const char* text : {"Incorrect!", "The Correct Answer was C!", "Oxygen"})
        Speech::Speak(QString::fromUtf8(text));
    EXPECT_TRUE(Speech::IsSpeaking());
    EXPECT_EQ(voice.Current(), QStringLiteral("Incorrect!"));

    // Each finished text starts the next, so this has to go on until the queue is empty, not just
    // through the three texts' first.
    voice.FinishAll();
    EXPECT_EQ(voice.Spoken(), QStringList({"Incorrect!", "The Correct Answer was C!", "Oxygen"}));
    EXPECT_FALSE(Speech::IsSpeaking());
}

TEST(SpeechQueue, ARecorderThatGoesLeavesNothingQueued)
{
    {
        SpeechRecorder voice;
        Speech::Speak(QStringLiteral("one"));
        Speech::Speak(QStringLiteral("two"));
        // Makes sure there is a text speaking and one waiting to lose, or the check after the
        // scope would prove nothing.
        ASSERT_TRUE(Speech::IsSpeaking());
    }
    EXPECT_FALSE(Speech::IsSpeaking());

    // The next recorder starts from a quiet synthesiser.
    SpeechRecorder next;
    Speech::Speak(QStringLiteral("three"));
    // Had "two" outlived the first recorder, it would show up here or keep "three" waiting.
    EXPECT_EQ(next.Log(), QStringList{QStringLiteral("start: three")});
}

TEST(SpeechQueue, ANestedRecorderHandsSpeechBackToTheOuterOne)
{
    SpeechRecorder outer;
    Speech::Speak(QStringLiteral("before"));
    {
        // Takes the speech over from the outer recorder for as long as this scope lasts.
        SpeechRecorder inner;
        Speech::Speak(QStringLiteral("inside"));
        EXPECT_EQ(inner.Started(), QStringList{QStringLiteral("inside")});
    }
    // "inside" was never finished, yet "after" starts at once: the inner recorder's unfinished
    // text does not hold up the outer one.
    Speech::Speak(QStringLiteral("after"));
    // Changing the synthesiser drops what was speaking: the outer recorder was cut off.
    EXPECT_EQ(outer.Log(), QStringList({"start: before", "cut: before", "start: after"}));
}
