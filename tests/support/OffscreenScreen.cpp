/*
 * Gives Qt's offscreen platform a screen of a chosen size by writing a JSON configuration and
 * naming it in QT_QPA_PLATFORM. The size comes from OffscreenScreenSize; Qt reads the variable
 * when the application object is made, and child processes inherit it.
 */
#include "support/OffscreenScreen.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QDir>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryFile>

#include <cstdio>
#include <cstdlib>

QSize OffscreenScreenSize()
{
    const QString asked = qEnvironmentVariable("QV_TEST_SCREEN");
    // The pattern covers the whole value: "1366x768" is taken, while "1366 x 768" is reported and
    // falls back to the default. An unset variable falls back silently.
    const QRegularExpressionMatch size = QRegularExpression(QStringLiteral("^(\\d+)x(\\d+)$")).match(asked);
    if (size.hasMatch())
        return {size.captured(1).toInt(), size.captured(2).toInt()};
    if (!asked.isEmpty())
        std::fprintf(stderr, "QV_TEST_SCREEN=%s is not WIDTHxHEIGHT; using 1920x1080\n", qPrintable(asked));
    return {1920, 1080};
}

void UseOffscreenScreen()
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    // A second call also ends here, since the first has added the configuration file to the value.
    if (!platform.isEmpty() && platform != "offscreen")
        return;
    const QSize size = OffscreenScreenSize();
    const QJsonObject screen{{QStringLiteral("name"), QStringLiteral("test")},
                             {QStringLiteral("x"), 0},
                             {QStringLiteral("y"), 0},
                             {QStringLiteral("width"), size.width()},
                             {QStringLiteral("height"), size.height()}};
    const QJsonObject configuration{{QStringLiteral("screens"), QJsonArray{screen}}};
    // Kept while the process lives: programs it starts read the same file.
    static QTemporaryFile file(QStringLiteral("%1/qv-offscreen-XXXXXX.json").arg(QDir::tempPath()));
    // The file stays open, so it must be flushed before anyone reads it by name.
    if (!file.open() || file.write(QJsonDocument(configuration).toJson()) < 0 || !file.flush()) {
        std::fprintf(stderr, "cannot write the offscreen screen's configuration\n");
        std::exit(2);
    }
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + file.fileName().toUtf8());
}
