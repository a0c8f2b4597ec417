/*
 * Holds one current text at a time: Start opens it, and either Cancel or FinishCurrent closes it
 * and files it as cut or spoken. With nothing being spoken, both endings do nothing.
 */
#include "framework/media/SpeechRecorder.h"

#include "framework/media/Speech.h"

SpeechRecorder::SpeechRecorder()
    : previous_(Speech::Output())
{
    Speech::SetOutput(this);
}

SpeechRecorder::~SpeechRecorder()
{
    // An output installed over this one since stays in place. previous_ reads as nullptr once its
    // object is deleted.
    if (Speech::Output() == this)
        Speech::SetOutput(previous_);
}

void SpeechRecorder::Requested(const QString& text, bool interrupt)
{
    requests_.append({text, interrupt});
}

void SpeechRecorder::Start(const QString& text)
{
    current_ = text;
    speaking_ = true;
    started_.append(text);
    log_.append(QStringLiteral("start: ") + text);
}

void SpeechRecorder::Cancel()
{
    if (!speaking_)
        return;
    speaking_ = false;
    interrupted_.append(current_);
    log_.append(QStringLiteral("cut: ") + current_);
    current_.clear();
}

void SpeechRecorder::FinishCurrent()
{
    if (!speaking_)
        return;
    // Cleared before Finished goes out: a Start from inside that signal would otherwise have its
    // new text wiped.
    speaking_ = false;
    spoken_.append(current_);
    log_.append(QStringLiteral("end: ") + current_);
    current_.clear();
    emit Finished();   // the queue starts its next text, which may start us again
}

void SpeechRecorder::FinishAll()
{
    while (speaking_)
        FinishCurrent();
}

void SpeechRecorder::Clear()
{
    requests_.clear();
    started_.clear();
    spoken_.clear();
    interrupted_.clear();
    log_.clear();
}
