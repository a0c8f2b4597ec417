#pragma once
// The synthesiser behind the speech queue: it speaks one text at a time. The queue itself
// (order, interruption) is Speech's; an output only starts, finishes and is cancelled.

#include <QObject>
#include <QString>

class SpeechOutput : public QObject {
    Q_OBJECT
public:
    // Starts speaking text; Finished follows once it has been spoken to its end.
    virtual void Start(const QString& text) = 0;
    // Silences the text being spoken; no Finished follows for it.
    virtual void Cancel() = 0;
    // Every request as the program made it, before the queue acts on it.
    virtual void Requested(const QString& text, bool interrupt)
    {
        Q_UNUSED(text);
        Q_UNUSED(interrupt);
    }

signals:
    void Finished();
};
