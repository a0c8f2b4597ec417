#pragma once
// A movie file handed to the media backend by a URL of its own, for Qt's GStreamer player: the
// backend reads the very file the program opened, at the places it asks for, and nothing before
// the program lets it.
//
// - Held back until the player has been given its source: Qt 6.4's player starts its pipeline in
//   setSource() and seeks it at once. A stream found meanwhile on the streaming thread adds its
//   output and sets its state, which takes the state locks the seek holds, while the seek waits
//   for that thread to pause: both would wait for good.
// - Read at the place asked, on the streaming thread: a device given to the player instead is fed
//   through this thread's event loop, and bytes asked for before a seek can arrive after it as the
//   bytes of the new place, so that the picture is of another frame than the position.
// - The file opened once, here: what is renamed over its path later is not read, and a pipe or a
//   device put at the path neither blocks the program nor feeds it.

#include <QUrl>

#include <memory>

class QString;

namespace media {

struct FileFeed;

class GatedFile {
public:
    // Opens the regular file at `path`; nothing when it cannot.
    static std::unique_ptr<GatedFile> Open(const QString& path);
    ~GatedFile();
    GatedFile(const GatedFile&) = delete;
    GatedFile& operator=(const GatedFile&) = delete;

    // The backend's way to this file, until this is destroyed.
    QUrl Url() const;
    // From now on the backend may read the file.
    void LetRead();

private:
    explicit GatedFile(std::shared_ptr<FileFeed> feed);
    std::shared_ptr<FileFeed> feed_;
};

}  // namespace media
