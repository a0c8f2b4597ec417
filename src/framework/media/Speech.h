#pragma once
// Speech through the platform's synthesiser (espeak-ng, English voice), behind our own queue:
// a text is spoken after whatever is being spoken or queued; an interrupting text first
// silences what is being spoken and drops the queue. Speaking a single blank with interrupt
// only stops speech. Speech runs in the background: Speak returns at once.
//
// A machine without a sound device, or a synthesiser that does not start, stays silent:
// never an error. Tests install a SpeechRecorder instead of the synthesiser.

#include <QString>

class SpeechOutput;

class Speech {
public:
    static void Speak(const QString& text, bool interrupt = false);
    static void Stop();                 // the same as Speak(" ", true)
    static bool IsSpeaking();           // a text being spoken, or texts waiting

    // Replaces the synthesiser (nullptr gives espeak-ng back); what was speaking or queued
    // is dropped. Output() is the replacement installed, nullptr while espeak-ng speaks.
    static void SetOutput(SpeechOutput* output);
    static SpeechOutput* Output();

    Speech() = delete;
};

// Texts queued one by one over a while, by work that yields between them (a walk over a
// chapter): once speech is stopped or interrupted after the run began, the run queues nothing
// more, so a "Stop" pressed during the work also ends what the work would still have said.
class SpokenRun {
public:
    SpokenRun();
    void Speak(const QString& text);   // queued behind what is spoken; nothing once stopped
    bool Stopped() const;

private:
    quint64 interruptsAtStart_;
};
