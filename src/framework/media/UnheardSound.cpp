/*
 * Queues one message per run when a playback's sound cannot be heard, judging a loaded playback at
 * once and another when its Loaded signal comes.
 */
#include "framework/media/UnheardSound.h"

#include "framework/Dialogs.h"
#include "framework/media/Playback.h"

#include <QCoreApplication>
#include <QMetaObject>

namespace media {
namespace {

bool toldThisRun = false;

void tellIfUnheard(const Playback& playback)
{
    if (toldThisRun || !playback.SoundUnheard())
        return;
    // Set when the message is queued, not when it is shown, so a second playback in between queues
    // no other.
    toldThisRun = true;
    // Out of the playback's own signals: the message waits for the user.
    QMetaObject::invokeMethod(
        qApp,
        [] {
            Dialogs::MsgBox(QStringLiteral("This computer has no sound output, so sounds and the sound of movies "
                                           "are not heard. Movies still play their pictures."));
        },
        Qt::QueuedConnection);
}

}  // namespace

void TellWhenUnheard(Playback& playback)
{
    if (playback.IsLoaded()) {
        tellIfUnheard(playback);
        return;
    }
    // With the playback as context, the connection goes when it does, and the captured reference
    // is not used afterwards.
    QObject::connect(&playback, &Playback::Loaded, &playback, [&playback] { tellIfUnheard(playback); },
                     Qt::SingleShotConnection);
}

void ForgetUnheardTold()
{
    toldThisRun = false;
}

}  // namespace media
