/*
 * Speaks texts one after another through a single SpeechQueue, created on first use and shared by
 * the static Speech functions. The queue hands one text to its output and sends the next when that
 * output reports Finished. An interrupting request empties the queue and raises a counter, by
 * which each SpokenRun sees that it was begun before the interruption and falls silent.
 */
#include "framework/media/Speech.h"

#include "framework/media/EspeakOutput.h"
#include "framework/media/SpeechQueue.h"

#include <QCoreApplication>

namespace {

SpeechQueue* theQueue = nullptr;
// Every interruption ends the runs begun before it.
quint64 interruptions = 0;

// A lone blank with interrupt is how the program says "stop".
bool isStopRequest(const QString& text)
{
    return text.trimmed().isEmpty();
}

}  // namespace

// ---- Speech -------------------------------------------------------------------------------

void Speech::Speak(const QString& text, bool interrupt)
{
    // Counted before the queue is asked for, so runs end even when there is no queue.
    if (interrupt)
        ++interruptions;
    if (SpeechQueue* queue = SpeechQueue::Instance())
        queue->Speak(text, interrupt);
}

void Speech::Stop()
{
    Speak(QStringLiteral(" "), true);
}

bool Speech::IsSpeaking()
{
    SpeechQueue* queue = SpeechQueue::Instance();
    return queue && queue->IsSpeaking();
}

void Speech::SetOutput(SpeechOutput* output)
{
    if (SpeechQueue* queue = SpeechQueue::Instance())
        queue->SetOutput(output);
}

SpeechOutput* Speech::Output()
{
    // Reads the pointer directly, so asking does not create a queue.
    return theQueue ? theQueue->Installed() : nullptr;
}

// ---- SpokenRun ----------------------------------------------------------------------------

SpokenRun::SpokenRun()
    : interruptsAtStart_(interruptions)
{
}

void SpokenRun::Speak(const QString& text)
{
    if (!Stopped())
        Speech::Speak(text, false);
}

bool SpokenRun::Stopped() const
{
    return interruptions != interruptsAtStart_;
}

// ---- SpeechQueue --------------------------------------------------------------------------

SpeechQueue* SpeechQueue::Instance()
{
    if (!theQueue && QCoreApplication::instance()) {
        theQueue = new SpeechQueue;
        // Gone before the application object, while the audio system still stands.
        qAddPostRoutine([] {
            delete theQueue;
            theQueue = nullptr;
        });
    }
    return theQueue;
}

SpeechQueue::~SpeechQueue()
{
    silence();
}

SpeechOutput* SpeechQueue::output()
{
    // Without an installed output the synthesiser is made once, kept, and attached again after
    // SetOutput(nullptr).
    if (!output_) {
        if (!synthesiser_)
            synthesiser_ = std::make_unique<EspeakOutput>();
        attach(synthesiser_.get());
    }
    return output_;
}

void SpeechQueue::attach(SpeechOutput* output)
{
    output_ = output;
    connect(output, &SpeechOutput::Finished, this, &SpeechQueue::finished);
    // An output that goes away mid-sentence leaves the queue empty, not stuck.
    connect(output, &QObject::destroyed, this, [this] {
        waiting_.clear();
        speaking_ = false;
    });
}

void SpeechQueue::SetOutput(SpeechOutput* output)
{
    // Silenced first, so that Cancel reaches the old output; once disconnected, its late Finished
    // cannot advance the queue.
    silence();
    if (output_)
        output_->disconnect(this);
    output_ = nullptr;
    if (output)
        attach(output);
}

void SpeechQueue::Speak(const QString& text, bool interrupt)
{
    SpeechOutput* out = output();
    // The output hears of every request as it is made, even a stop request or a text that has to
    // wait.
    out->Requested(text, interrupt);
    if (interrupt) {
        silence();
        if (isStopRequest(text))
            return;
    }
    waiting_.enqueue(text);
    if (!speaking_)
        startNext();
}

void SpeechQueue::silence()
{
    // Emptied before Cancel: should the output report Finished from inside it, there is nothing
    // left to start.
    waiting_.clear();
    if (speaking_ && output_)
        output_->Cancel();
    speaking_ = false;
}

void SpeechQueue::startNext()
{
    if (waiting_.isEmpty() || !output_)
        return;
    // Set before Start, so an output that finishes within the call does not leave the flag stuck
    // at true.
    speaking_ = true;
    output_->Start(waiting_.dequeue());
}

void SpeechQueue::finished()
{
    speaking_ = false;
    startNext();
}
