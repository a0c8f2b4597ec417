#pragma once
// The movie files the program opened for the media backend, each with its gate, named by a URL of
// the program's own scheme (see GatedFile). Shared by the program's handle and the backend's source
// element, whichever lets go last; the backend finds one by its URL only while the handle lives.

#include <QUrl>

#include <condition_variable>
#include <memory>
#include <mutex>

class QString;

namespace media {

struct FileFeed {
    FileFeed(int fd, quint64 serial) : fd(fd), serial(serial) {}
    ~FileFeed();
    FileFeed(const FileFeed&) = delete;
    FileFeed& operator=(const FileFeed&) = delete;

    const int fd;
    const quint64 serial;
    std::mutex lock;
    std::condition_variable changed;
    bool readable = false;   // let read by the program
};

namespace filefeeds {

constexpr const char* kScheme = "qvmoviefile";

// Opens the regular file at `path` and makes it findable by its URL; nothing when it cannot.
std::shared_ptr<FileFeed> Open(const QString& path);
// The feed a URL names, while it is findable.
std::shared_ptr<FileFeed> Named(const QUrl& url);
QUrl UrlOf(const FileFeed& feed);
void Forget(const FileFeed& feed);

}  // namespace filefeeds

}  // namespace media
