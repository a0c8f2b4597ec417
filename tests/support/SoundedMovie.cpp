/*
 * Builds a GStreamer pipeline as an argument list, runs it in a child process and waits for it.
 * Pictures, and sound when asked for, are encoded in separate branches that meet in the muxer
 * named `mux`, which feeds the file. Both sources have a fixed number of buffers, so the pipeline
 * ends by itself.
 */
#include "support/SoundedMovie.h"

#include "support/Patience.h"

#include <QFileInfo>
#include <QProcess>

namespace soundedmovie {

bool Write(const QString& path, bool withSound)
{
    constexpr int kFps = 20;
    constexpr int kSampleRate = 44100;
    // 4000 ms at 20 frames a second gives 80 frames, one buffer each.
    const QString frames = QString::number(kLengthMs * kFps / 1000);
    QStringList pipeline = {QStringLiteral("oggmux"), QStringLiteral("name=mux"), QStringLiteral("!"),
                            QStringLiteral("filesink"), QStringLiteral("location=") + path,
                            QStringLiteral("videotestsrc"), QStringLiteral("pattern=ball"),
                            QStringLiteral("num-buffers=") + frames, QStringLiteral("!"),
                            QStringLiteral("video/x-raw,width=160,height=120,framerate=%1/1").arg(kFps),
                            QStringLiteral("!"), QStringLiteral("theoraenc"), QStringLiteral("!"), QStringLiteral("mux.")};
    if (withSound) {
        // audiotestsrc gives 1,024 samples a buffer.
        const QString buffers = QString::number(qint64(kLengthMs) * kSampleRate / 1000 / 1024 + 1);
        pipeline += {QStringLiteral("audiotestsrc"), QStringLiteral("num-buffers=") + buffers, QStringLiteral("!"),
                     QStringLiteral("audio/x-raw,rate=%1").arg(kSampleRate), QStringLiteral("!"),
                     QStringLiteral("audioconvert"), QStringLiteral("!"), QStringLiteral("vorbisenc"),
                     QStringLiteral("!"), QStringLiteral("mux.")};
    }
    QProcess gst;
    gst.start(QStringLiteral("gst-launch-1.0"), QStringList{QStringLiteral("-q")} + pipeline);
    // A program that could not start also makes the wait return false. The size check catches a
    // run that ended well but left no data.
    return gst.waitForFinished(patience::Ms()) && gst.exitStatus() == QProcess::NormalExit && gst.exitCode() == 0
        && QFileInfo(path).size() > 0;
}

}  // namespace soundedmovie
