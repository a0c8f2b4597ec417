#pragma once
// The queue behind Speech: one per application, made on first use and let go when the
// application object goes.

#include "framework/media/SpeechOutput.h"

#include <QPointer>
#include <QQueue>
#include <memory>

class SpeechQueue : public QObject {
    Q_OBJECT
public:
    static SpeechQueue* Instance();   // nullptr without an application object

    void Speak(const QString& text, bool interrupt);
    bool IsSpeaking() const { return speaking_ || !waiting_.isEmpty(); }
    void SetOutput(SpeechOutput* output);
    SpeechOutput* Installed() const { return output_ == synthesiser_.get() ? nullptr : output_.data(); }

private:
    SpeechQueue() = default;
    ~SpeechQueue() override;
    SpeechOutput* output();           // the installed one, or espeak-ng made on first need
    void attach(SpeechOutput* output);
    void silence();
    void startNext();
    void finished();

    QPointer<SpeechOutput> output_;
    std::unique_ptr<SpeechOutput> synthesiser_;
    QQueue<QString> waiting_;
    bool speaking_ = false;
};
