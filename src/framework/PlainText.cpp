#include "framework/PlainText.h"

#include <QBuffer>
#include <QImage>
#include <QRegularExpression>
#include <QToolTip>
#include <QUrl>

namespace plaintext {

void ShowTip(const QPoint& globalPos, const QString& text, QWidget* widget, const QRect& rect, int msecShowTime)
{
    if (text.isEmpty()) {
        QToolTip::hideText();
        return;
    }
    // The tip's label takes no text format: it is told the text is markup, of one paragraph
    // that keeps its spaces and line breaks, with every character escaped.
    const QString markup = QStringLiteral("<p style=\"white-space:pre\">") + text.toHtmlEscaped() + QStringLiteral("</p>");
    QToolTip::showText(globalPos, markup, widget, rect, msecShowTime);
}

namespace {
const QString kPlaceholder = QStringLiteral("[*]");
}  // namespace

QString WindowTitle(const QString& text)
{
    QString title = text;
    return title.replace(kPlaceholder, kPlaceholder + kPlaceholder);
}

QString TitleText(const QString& windowTitle)
{
    QString text = windowTitle;
    return text.replace(kPlaceholder + kPlaceholder, kPlaceholder);
}

QString WithoutObjects(const QString& text)
{
    QString kept = text;
    return kept.remove(QChar::ObjectReplacementCharacter);
}

QString OneLine(const QString& text)
{
    static const QRegularExpression lineBreaks(QStringLiteral("[\\r\\n\\x{2028}\\x{2029}]+"));
    return WithoutObjects(text).replace(lineBreaks, QStringLiteral(" "));
}

QVariant NothingFetched()
{
    // Bytes a document reads as a picture: an answer it cannot read as one has it read the file
    // the name points at instead.
    static const QByteArray blank = [] {
        QImage dot(1, 1, QImage::Format_ARGB32);
        dot.fill(Qt::transparent);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        dot.save(&buffer, "PNG");
        return bytes;
    }();
    return blank;
}

QVariant FetchesNothing::loadResource(int, const QUrl&)
{
    return NothingFetched();
}

}  // namespace plaintext
