#include "framework/PlainText.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QTextDocument>
#include <QToolTip>
#include <QUrl>
#include <QVariant>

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

void FetchNothingATextNames()
{
    // A document asks this first; an answer it cannot read as a picture has it read the file the
    // name points at. A blank dot's bytes are an answer, for every name.
    QImage blank(1, 1, QImage::Format_ARGB32);
    blank.fill(Qt::transparent);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    blank.save(&buffer, "PNG");
    QTextDocument::setDefaultResourceProvider([bytes](const QUrl&) { return QVariant(bytes); });
}

}  // namespace plaintext
