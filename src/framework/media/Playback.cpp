/*
 * Opens a file as a Playback: sound that ReadSoundFile decodes is played from memory, and whatever
 * it declines goes to MediaPlayback.
 */
#include "framework/media/Playback.h"

#include "framework/media/MediaPlayback.h"
#include "framework/media/PcmPlayback.h"
#include "framework/media/SoundFile.h"

#include <QAudioDevice>
#include <QFileInfo>
#include <QMediaDevices>

namespace media {

bool HasAudioDevice()
{
    return !QMediaDevices::defaultAudioOutput().isNull();
}

std::unique_ptr<Playback> OpenPlayback(const QString& path, bool showPictures)
{
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return nullptr;
    // Empty audio counts as a result too: a damaged sound file gets a PcmPlayback that stays
    // silent.
    if (auto audio = ReadSoundFile(path))
        return std::make_unique<PcmPlayback>(std::move(*audio));
    return std::make_unique<MediaPlayback>(path, showPictures);
}

}  // namespace media
