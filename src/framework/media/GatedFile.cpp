#include "framework/media/GatedFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QString>
#include <QThread>

#include <gst/base/gstbasesrc.h>
#include <gst/gst.h>

#include <condition_variable>
#include <map>
#include <mutex>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace media {

// One opened file and its gate, shared by the program's handle and the backend's source element,
// whichever lets go last.
struct FileFeed {
    explicit FileFeed(int fd, quint64 serial) : fd(fd), serial(serial) {}
    ~FileFeed() { ::close(fd); }
    const int fd;
    const quint64 serial;
    std::mutex lock;
    std::condition_variable changed;
    bool readable = false;   // let read by the program
};

namespace gated {

constexpr const char* kScheme = "qvmoviefile";

// The feeds the backend may ask for by URL, by serial number.
std::mutex feedsLock;
std::map<quint64, std::weak_ptr<FileFeed>> feeds;
quint64 lastSerial = 0;

std::shared_ptr<FileFeed> feedNamed(const gchar* uri)
{
    const QUrl url(QString::fromUtf8(uri));
    bool ok = false;
    const quint64 serial = url.path().mid(1).toULongLong(&ok);
    if (url.scheme() != QLatin1String(kScheme) || !ok)
        return nullptr;
    std::lock_guard<std::mutex> hold(feedsLock);
    const auto found = feeds.find(serial);
    return found == feeds.end() ? nullptr : found->second.lock();
}

bool onTheMainThread()
{
    return QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread();
}

}  // namespace gated

}  // namespace media

// ---- The backend's source element --------------------------------------------------------------

struct QvGatedSrc {
    GstBaseSrc parent;
    std::shared_ptr<media::FileFeed>* feed;   // none until the URL names one
    gchar* uri;
    bool flushing;                            // guarded by the feed's lock
};

struct QvGatedSrcClass {
    GstBaseSrcClass parent_class;
};

static void qv_gated_src_uri_handler_init(gpointer iface, gpointer data);

G_DEFINE_TYPE_WITH_CODE(QvGatedSrc, qv_gated_src, GST_TYPE_BASE_SRC,
                        G_IMPLEMENT_INTERFACE(GST_TYPE_URI_HANDLER, qv_gated_src_uri_handler_init))

namespace gatedsrc {

QvGatedSrc* gatedSrc(gpointer object)
{
    return reinterpret_cast<QvGatedSrc*>(object);
}

media::FileFeed* feedOf(GstBaseSrc* base)
{
    QvGatedSrc* self = gatedSrc(base);
    return self->feed ? self->feed->get() : nullptr;
}

gboolean start(GstBaseSrc* base)
{
    return feedOf(base) != nullptr;
}

gboolean stop(GstBaseSrc*)
{
    return TRUE;
}

gboolean isSeekable(GstBaseSrc*)
{
    return TRUE;
}

gboolean getSize(GstBaseSrc* base, guint64* size)
{
    media::FileFeed* feed = feedOf(base);
    struct stat st {};
    if (!feed || ::fstat(feed->fd, &st) != 0)
        return FALSE;
    *size = guint64(st.st_size);
    return TRUE;
}

// Waits for the program's leave, unless the element is flushing (a seek, or the end). Never on the
// program's own thread, which gives the leave.
bool waitForLeave(QvGatedSrc* self, media::FileFeed& feed)
{
    std::unique_lock<std::mutex> hold(feed.lock);
    if (media::gated::onTheMainThread())
        return !self->flushing;
    feed.changed.wait(hold, [&] { return feed.readable || self->flushing; });
    return !self->flushing;
}

GstFlowReturn fill(GstBaseSrc* base, guint64 offset, guint length, GstBuffer* buffer)
{
    QvGatedSrc* self = gatedSrc(base);
    media::FileFeed* feed = feedOf(base);
    if (!feed)
        return GST_FLOW_ERROR;
    if (!waitForLeave(self, *feed))
        return GST_FLOW_FLUSHING;

    GstMapInfo map;
    if (!gst_buffer_map(buffer, &map, GST_MAP_WRITE))
        return GST_FLOW_ERROR;
    gsize done = 0;
    int failure = 0;
    while (done < length) {
        const ssize_t got = ::pread(feed->fd, map.data + done, length - done, off_t(offset + done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            failure = errno;
        if (got <= 0)
            break;
        done += gsize(got);
    }
    gst_buffer_unmap(buffer, &map);
    if (failure) {
        GST_ELEMENT_ERROR(base, RESOURCE, READ, (nullptr), ("%s", g_strerror(failure)));
        return GST_FLOW_ERROR;
    }
    if (done == 0)
        return GST_FLOW_EOS;
    gst_buffer_resize(buffer, 0, gssize(done));
    GST_BUFFER_OFFSET(buffer) = offset;
    GST_BUFFER_OFFSET_END(buffer) = offset + done;
    return GST_FLOW_OK;
}

gboolean setFlushing(GstBaseSrc* base, bool flushing)
{
    QvGatedSrc* self = gatedSrc(base);
    media::FileFeed* feed = feedOf(base);
    if (!feed)
        return TRUE;
    {
        std::lock_guard<std::mutex> hold(feed->lock);
        self->flushing = flushing;
    }
    feed->changed.notify_all();
    return TRUE;
}

gboolean unlock(GstBaseSrc* base)
{
    return setFlushing(base, true);
}

gboolean unlockStop(GstBaseSrc* base)
{
    return setFlushing(base, false);
}

void finalize(GObject* object)
{
    QvGatedSrc* self = gatedSrc(object);
    delete self->feed;
    self->feed = nullptr;
    g_free(self->uri);
    self->uri = nullptr;
    G_OBJECT_CLASS(qv_gated_src_parent_class)->finalize(object);
}

GstURIType uriType(GType)
{
    return GST_URI_SRC;
}

const gchar* const* uriProtocols(GType)
{
    static const gchar* const protocols[] = {media::gated::kScheme, nullptr};
    return protocols;
}

gchar* getUri(GstURIHandler* handler)
{
    return g_strdup(gatedSrc(handler)->uri);
}

gboolean setUri(GstURIHandler* handler, const gchar* uri, GError** error)
{
    QvGatedSrc* self = gatedSrc(handler);
    if (self->feed) {
        g_set_error(error, GST_URI_ERROR, GST_URI_ERROR_BAD_STATE, "The file is chosen once");
        return FALSE;
    }
    std::shared_ptr<media::FileFeed> feed = media::gated::feedNamed(uri);
    if (!feed) {
        g_set_error(error, GST_URI_ERROR, GST_URI_ERROR_BAD_REFERENCE, "No such file open: %s", uri);
        return FALSE;
    }
    self->feed = new std::shared_ptr<media::FileFeed>(std::move(feed));
    self->uri = g_strdup(uri);
    return TRUE;
}

}  // namespace gatedsrc

static void qv_gated_src_uri_handler_init(gpointer iface, gpointer)
{
    auto* handler = static_cast<GstURIHandlerInterface*>(iface);
    handler->get_type = gatedsrc::uriType;
    handler->get_protocols = gatedsrc::uriProtocols;
    handler->get_uri = gatedsrc::getUri;
    handler->set_uri = gatedsrc::setUri;
}

static void qv_gated_src_class_init(QvGatedSrcClass* klass)
{
    static GstStaticPadTemplate source = GST_STATIC_PAD_TEMPLATE("src", GST_PAD_SRC, GST_PAD_ALWAYS, GST_STATIC_CAPS_ANY);
    using namespace gatedsrc;
    G_OBJECT_CLASS(klass)->finalize = finalize;
    GstElementClass* element = GST_ELEMENT_CLASS(klass);
    gst_element_class_set_static_metadata(element, "Movie file of the program", "Source/File",
                                          "Reads a file the program opened, once the program lets it", "Quorvel Tamsique");
    gst_element_class_add_static_pad_template(element, &source);
    GstBaseSrcClass* base = GST_BASE_SRC_CLASS(klass);
    base->start = start;
    base->stop = stop;
    base->is_seekable = isSeekable;
    base->get_size = getSize;
    base->fill = fill;
    base->unlock = unlock;
    base->unlock_stop = unlockStop;
}

static void qv_gated_src_init(QvGatedSrc* self)
{
    self->feed = nullptr;
    self->uri = nullptr;
    self->flushing = false;
}

// ---- The program's handle ----------------------------------------------------------------------

namespace media {

namespace gated {

// The element is known to GStreamer under the program's scheme, once per run.
bool sourceRegistered()
{
    static const bool registered = [] {
        gst_init(nullptr, nullptr);
        return gst_element_register(nullptr, "qvmoviefilesrc", GST_RANK_PRIMARY, qv_gated_src_get_type()) == TRUE;
    }();
    return registered;
}

}  // namespace gated


GatedFile::GatedFile(std::shared_ptr<FileFeed> feed)
    : feed_(std::move(feed))
{
}

GatedFile::~GatedFile()
{
    std::lock_guard<std::mutex> hold(gated::feedsLock);
    gated::feeds.erase(feed_->serial);
}

std::unique_ptr<GatedFile> GatedFile::Open(const QString& path)
{
    if (!gated::sourceRegistered())
        return nullptr;
    // Non-blocking, so that a pipe put at the path does not wait for a writer.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return nullptr;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return nullptr;
    }
    std::lock_guard<std::mutex> hold(gated::feedsLock);
    auto feed = std::make_shared<FileFeed>(fd, ++gated::lastSerial);
    gated::feeds[feed->serial] = feed;
    return std::unique_ptr<GatedFile>(new GatedFile(std::move(feed)));
}

QUrl GatedFile::Url() const
{
    return QUrl(QStringLiteral("%1:///%2").arg(QLatin1String(gated::kScheme)).arg(feed_->serial));
}

void GatedFile::LetRead()
{
    {
        std::lock_guard<std::mutex> hold(feed_->lock);
        feed_->readable = true;
    }
    feed_->changed.notify_all();
}

}  // namespace media
