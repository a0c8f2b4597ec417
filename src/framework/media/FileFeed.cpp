#include "framework/media/FileFeed.h"

#include <QFile>
#include <QString>

#include <map>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace media {

FileFeed::~FileFeed()
{
    ::close(fd);
}

namespace filefeeds {

namespace {

std::mutex findableLock;
std::map<quint64, std::weak_ptr<FileFeed>> findable;
quint64 lastSerial = 0;

}  // namespace

std::shared_ptr<FileFeed> Open(const QString& path)
{
    // Non-blocking, so that a pipe put at the path does not wait for a writer.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return nullptr;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return nullptr;
    }
    std::lock_guard<std::mutex> hold(findableLock);
    auto feed = std::make_shared<FileFeed>(fd, ++lastSerial);
    findable[feed->serial] = feed;
    return feed;
}

std::shared_ptr<FileFeed> Named(const QUrl& url)
{
    bool ok = false;
    const quint64 serial = url.path().mid(1).toULongLong(&ok);
    if (url.scheme() != QLatin1String(kScheme) || !ok)
        return nullptr;
    std::lock_guard<std::mutex> hold(findableLock);
    const auto found = findable.find(serial);
    return found == findable.end() ? nullptr : found->second.lock();
}

QUrl UrlOf(const FileFeed& feed)
{
    return QUrl(QStringLiteral("%1:///%2").arg(QLatin1String(kScheme)).arg(feed.serial));
}

void Forget(const FileFeed& feed)
{
    std::lock_guard<std::mutex> hold(findableLock);
    findable.erase(feed.serial);
}

}  // namespace filefeeds

}  // namespace media
