/*
 * Wraps a media::Playback and forwards each call to it; Open refuses a null playback, so the other
 * methods use it unchecked.
 */
#include "framework/media/Sound.h"

#include "framework/media/Playback.h"

std::shared_ptr<Sound> Sound::Open(const QString& path)
{
    auto playback = media::OpenPlayback(path);
    if (!playback)
        return nullptr;
    // The constructor is private, so std::make_shared could not call it.
    return std::shared_ptr<Sound>(new Sound(path, std::move(playback)));
}

Sound::Sound(const QString& path, std::unique_ptr<media::Playback> playback)
    : path_(path)
    , playback_(std::move(playback))
{
    connect(playback_.get(), &media::Playback::Finished, this, &Sound::Finished);
}

// Defined here because deleting the playback needs its complete type, which the header only
// declares.
Sound::~Sound() = default;

void Sound::Play()
{
    playback_->Play();
}

void Sound::Stop()
{
    playback_->Stop();
}

bool Sound::IsPlaying() const
{
    return playback_->IsPlaying();
}

qint64 Sound::DurationMs() const
{
    return playback_->DurationMs();
}

float Sound::Volume() const
{
    return playback_->Volume();
}

void Sound::SetVolume(float volume)
{
    playback_->SetVolume(volume);
}
