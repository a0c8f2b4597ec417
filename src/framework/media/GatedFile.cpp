#include "framework/media/GatedFile.h"

#include "framework/media/FileFeed.h"
#include "framework/media/GatedFileSource.h"

namespace media {

GatedFile::GatedFile(std::shared_ptr<FileFeed> feed)
    : feed_(std::move(feed))
{
}

GatedFile::~GatedFile()
{
    filefeeds::Forget(*feed_);
}

std::unique_ptr<GatedFile> GatedFile::Open(const QString& path)
{
    if (!RegisterGatedFileSource())
        return nullptr;
    std::shared_ptr<FileFeed> feed = filefeeds::Open(path);
    if (!feed)
        return nullptr;
    return std::unique_ptr<GatedFile>(new GatedFile(std::move(feed)));
}

QUrl GatedFile::Url() const
{
    return filefeeds::UrlOf(*feed_);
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
