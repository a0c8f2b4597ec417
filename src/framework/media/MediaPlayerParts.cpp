#include "framework/media/MediaPlayerParts.h"

#include "framework/media/GatedFile.h"
#include "framework/media/Playback.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QUrl>
#include <QVideoSink>

namespace media {

MediaPlayerParts::MediaPlayerParts(bool showPictures)
    : player_(new QMediaPlayer(this))
{
    // Without a sound output the movie still plays its pictures, silently.
    if (HasAudioDevice()) {
        audio_ = new QAudioOutput(this);
        player_->setAudioOutput(audio_);
    }
    // A sink of its own: a sink given to a second player is taken from the first one, whose
    // pipeline may still be finding its streams.
    if (showPictures) {
        sink_ = new QVideoSink(this);
        player_->setVideoOutput(sink_);
    }
}

MediaPlayerParts::~MediaPlayerParts()
{
    // The file's decoder is taken out of the pipeline while the player is whole: left in, it
    // goes with the pipeline in the player's last steps and reports its pads gone to a player
    // that is half destroyed.
    player_->setSource(QUrl());
    // Then the player, which reads the file and feeds the outputs.
    delete player_;
}

bool MediaPlayerParts::Open(const QString& path)
{
    file_ = GatedFile::Open(path);
    if (!file_)
        return false;
    player_->setSource(file_->Url());
    file_->LetRead();
    return true;
}

bool MediaPlayerParts::Settled() const
{
    return player_->mediaStatus() != QMediaPlayer::LoadingMedia;
}

void MediaPlayerParts::Retire()
{
    if (Settled()) {
        delete this;
        return;
    }
    connect(player_, &QMediaPlayer::mediaStatusChanged, this, [this] {
        if (Settled())
            deleteLater();
    });
}

}  // namespace media
