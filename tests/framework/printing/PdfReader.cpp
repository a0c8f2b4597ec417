/*
 * Runs poppler's command-line tools on a finished PDF and turns their output into text, words,
 * images, a page count, a page size or a picture. Each reader starts its tool through one helper
 * that gives an empty string on failure. A failed tool therefore shows up as an empty or zero
 * result, not as an error. No result is kept between calls, so each call reads the file again.
 */
#include "PdfReader.h"
#include "support/Patience.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QRegularExpression>
#include <QSizeF>

namespace {

QString run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    // Waiting fails both when the program cannot be started and when it takes too long.
    if (!process.waitForFinished(patience::Ms()) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString unescapeHtml(QString s)
{
    s.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    s.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    s.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    s.replace(QStringLiteral("&#39;"), QStringLiteral("'"));
    // Must come last: the text "&lt;" arrives as "&amp;lt;", and undoing the ampersand first would
    // turn it into "<".
    s.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    return s;
}

}  // namespace

namespace pdf {

QString Text(const QString& path)
{
    return run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
}

QList<PdfWord> Words(const QString& path)
{
    const QString html = run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")});
    // Matches page openings as well as words, in the order they stand, so counting the pages
    // passed gives each word its page number.
    static const QRegularExpression tag(
        QStringLiteral("<page |<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    QList<PdfWord> words;
    int page = 0;
    for (auto it = tag.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (m.captured(0).startsWith(QStringLiteral("<page"))) {
            ++page;
            continue;
        }
        words.append({page, unescapeHtml(m.captured(5)), m.captured(1).toDouble(), m.captured(2).toDouble(),
                      m.captured(3).toDouble(), m.captured(4).toDouble()});
    }
    return words;
}

int PageCount(const QString& path)
{
    // Multiline lets ^ match at the start of any line, since the count is not on the first.
    // Without a match the empty capture becomes 0.
    static const QRegularExpression pages(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption);
    return pages.match(run(QStringLiteral("pdfinfo"), {path})).captured(1).toInt();
}

QSizeF PageSize(const QString& path)
{
    static const QRegularExpression size(QStringLiteral("^Page size:\\s+([\\d.]+) x ([\\d.]+) pts"),
                                         QRegularExpression::MultilineOption);
    const QRegularExpressionMatch m = size.match(run(QStringLiteral("pdfinfo"), {path}));
    return QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble());
}

QList<PdfImage> Images(const QString& path)
{
    // page num type width height ...; the first two lines are the heading.
    const QStringList lines = run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), path}).split(u'\n');
    QList<PdfImage> images;
    for (int i = 2; i < lines.size(); ++i) {
        // Squeezes the padding between columns to single spaces, so each column is one cell. The
        // empty piece after the last line break has too few cells and is skipped.
        const QStringList cells = lines[i].simplified().split(u' ');
        // Other types, such as the soft mask of a transparent picture, have rows of their own and
        // are not counted.
        if (cells.size() < 5 || cells[2] != QStringLiteral("image"))
            continue;
        images.append({cells[0].toInt(), cells[3].toInt(), cells[4].toInt()});
    }
    return images;
}

QImage RenderPage(const QString& path, int page)
{
    // Deleted with its contents on return, by which time the picture has been loaded into memory.
    QTemporaryDir dir;
    const QString prefix = dir.filePath(QStringLiteral("page"));
    const QString n = QString::number(page);
    // With -singlefile the tool adds no page number to the name, so the result is exactly the
    // prefix plus ".png".
    run(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-f"), n,
                                     QStringLiteral("-l"), n, QStringLiteral("-png"), QStringLiteral("-singlefile"),
                                     path, prefix});
    return QImage(prefix + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

}  // namespace pdf
