#pragma once
// Stands in for the synthesiser in tests: nothing is heard, everything is written down.
// A text handed to the recorder stays "being spoken" until the test lets it finish, so a
// test decides exactly when an interruption arrives.
//
//     SpeechRecorder voice;            // installs itself; uninstalls when it goes
//     Speech::Speak("A!");  Speech::Speak("B!");
//     voice.FinishAll();
//     EXPECT_EQ(voice.Spoken(), QStringList({"A!", "B!"}));

#include "framework/media/SpeechOutput.h"

#include <QList>
#include <QPointer>
#include <QStringList>

class SpeechRecorder : public SpeechOutput {
    Q_OBJECT
public:
    struct Request {
        QString text;
        bool interrupt = false;
        bool operator==(const Request& other) const { return text == other.text && interrupt == other.interrupt; }
    };

    SpeechRecorder();            // becomes the speech output at once
    ~SpeechRecorder() override;  // and gives back the output it replaced

    // Every Speak call, in order, as made.
    const QList<Request>& Requests() const { return requests_; }
    // Texts the synthesiser started to speak, in order, whether finished or cut off.
    const QStringList& Started() const { return started_; }
    // Texts spoken to their end, in order.
    const QStringList& Spoken() const { return spoken_; }
    // Texts cut off by an interruption, in order.
    const QStringList& Interrupted() const { return interrupted_; }
    // One line per event: "start: text", "end: text", "cut: text".
    const QStringList& Log() const { return log_; }

    bool Speaking() const { return speaking_; }
    QString Current() const { return current_; }

    void FinishCurrent();        // the text being spoken reaches its end
    void FinishAll();            // everything queued is spoken to its end
    void Clear();                // forgets what was recorded (the queue is Speech's)

    void Start(const QString& text) override;
    void Cancel() override;
    void Requested(const QString& text, bool interrupt) override;

private:
    QList<Request> requests_;
    QStringList started_, spoken_, interrupted_, log_;
    QString current_;
    bool speaking_ = false;
    QPointer<SpeechOutput> previous_;
};
