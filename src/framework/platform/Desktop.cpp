/*
 * Reaches the browser, clipboard and fonts through Qt. ShowURL checks the address first, then
 * hands it to the recorder in urlRecorder, if there is one, or else to the desktop.
 */
#include "framework/platform/Platform.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QFontDatabase>
#include <QGuiApplication>

namespace Platform {
namespace {

UrlRecorder* urlRecorder = nullptr;

}  // namespace

UrlRecorder::UrlRecorder()
    : previous_(urlRecorder)
{
    urlRecorder = this;
}

UrlRecorder::~UrlRecorder()
{
    // Each recorder restores the one it found, so nested ones must go in reverse order of their
    // making.
    urlRecorder = previous_;
}

RealBrowser::RealBrowser()
    : aside_(urlRecorder)
{
    urlRecorder = nullptr;
}

RealBrowser::~RealBrowser()
{
    urlRecorder = aside_;
}

bool ShowURL(const QString& address)
{
    // Only web pages: an address never becomes a file to open or a program to run.
    const QString trimmed = address.trimmed();
    const QUrl url(trimmed, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    // An address typed without its scheme parses as a bare path with no host, and so is refused.
    if (!url.isValid() || url.host().isEmpty() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return false;
    if (urlRecorder) {
        urlRecorder->Record(trimmed);
        return true;
    }
    return QDesktopServices::openUrl(url);
}

QString ClipboardText()
{
    // Without a GUI application there is no clipboard to ask, so the text is empty.
    return qGuiApp ? QGuiApplication::clipboard()->text() : QString();
}

void SetClipboardText(const QString& text)
{
    if (qGuiApp)
        QGuiApplication::clipboard()->setText(text);
}

QStringList FontNames()
{
    return QFontDatabase::families();
}

}  // namespace Platform
