/*
 * Implements a random-access GStreamer source over an already open descriptor, with reads held
 * back until the program allows them. setUri finds the feed by its URL and has to succeed before
 * start, which refuses an element without one. After that fill serves each block by offset and
 * passes through waitForLeave first, while unlock and unlockStop raise and drop the flushing flag
 * that frees a waiting reader. The feed's lock and condition variable cover both that flag and the
 * leave to read.
 */
#include "framework/media/GatedFileSource.h"

#include "framework/media/FileFeed.h"

#include <QCoreApplication>
#include <QString>
#include <QThread>

#include <gst/base/gstbasesrc.h>
#include <gst/gst.h>

#include <cerrno>
#include <unistd.h>

// GObject allocates this as plain zeroed memory and runs no C++ constructors, so the shared_ptr
// sits behind a pointer that setUri creates and finalize deletes. The parent has to stay the first
// member, because GLib casts the same address between the types.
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

bool onTheMainThread()
{
    return QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread();
}

QvGatedSrc* gatedSrc(gpointer object)
{
    return reinterpret_cast<QvGatedSrc*>(object);
}

media::FileFeed* feedOf(GstBaseSrc* base)
{
    QvGatedSrc* self = gatedSrc(base);
    return self->feed ? self->feed->get() : nullptr;
}

// GstBaseSrc does not start when this returns false, so the element cannot run before setUri has
// given it a feed.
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
    // Here a wait would be for a leave only this same thread can give, so the read goes ahead even
    // while readable is still false.
    if (onTheMainThread())
        return !self->flushing;
    // The condition is tested again after each wake, so a spurious wake does no harm. Flushing
    // ends the wait without leave, which is why the flag is looked at once more below.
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
    // pread may return less than asked, so the loop goes on from where it got to: of 4096 bytes, a
    // first read of 1000 leaves 3096 to fetch at offset + 1000. It takes its position as an
    // argument and leaves the descriptor's own file position alone.
    while (done < length) {
        const ssize_t got = ::pread(feed->fd, map.data + done, length - done, off_t(offset + done));
        if (got < 0 && errno == EINTR)
            continue;
        // errno is kept at once, since the calls after the loop may overwrite it.
        if (got < 0)
            failure = errno;
        if (got <= 0)
            break;
        done += gsize(got);
    }
    gst_buffer_unmap(buffer, &map);
    // A failure counts even after some bytes arrived: the part already read is not passed on.
    if (failure) {
        GST_ELEMENT_ERROR(base, RESOURCE, READ, (nullptr), ("%s", g_strerror(failure)));
        return GST_FLOW_ERROR;
    }
    // Only a read that finds nothing is the end. With 4096-byte blocks and a file of 10000 bytes,
    // the block at 8192 is cut to 1808 bytes and the next one, at 10000, returns EOS.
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
        // Changed under the lock, so a reader cannot test the old value and then fall asleep after
        // the notification has gone by.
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

// Drops the element's share of the feed and its copy of the URL. The parent's finalize comes last,
// after this type's own fields are released.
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
    static const gchar* const protocols[] = {media::filefeeds::kScheme, nullptr};
    return protocols;
}

// The caller owns the returned copy; before setUri has succeeded it is null.
gchar* getUri(GstURIHandler* handler)
{
    return g_strdup(gatedSrc(handler)->uri);
}

// Sets feed and uri together, and only on success: after a failed lookup the element is unchanged
// and another URL may be tried. Once a feed is held it is never exchanged, so the streaming thread
// can use it without a lock on the pointer.
gboolean setUri(GstURIHandler* handler, const gchar* uri, GError** error)
{
    QvGatedSrc* self = gatedSrc(handler);
    if (self->feed) {
        g_set_error(error, GST_URI_ERROR, GST_URI_ERROR_BAD_STATE, "The file is chosen once");
        return FALSE;
    }
    std::shared_ptr<media::FileFeed> feed = media::filefeeds::Named(QUrl(QString::fromUtf8(uri)));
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

namespace media {

bool RegisterGatedFileSource()
{
    // The static's initializer runs once even when threads call together, and later calls get the
    // remembered result, a refusal included.
    static const bool registered = [] {
        gst_init(nullptr, nullptr);
        return gst_element_register(nullptr, "qvmoviefilesrc", GST_RANK_PRIMARY, qv_gated_src_get_type()) == TRUE;
    }();
    return registered;
}

}  // namespace media
