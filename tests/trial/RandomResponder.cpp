#include "trial/RandomResponder.h"

#include "trial/Rng.h"
#include "trial/TrialLog.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>

namespace {

const char* kindName(DialogKind kind)
{
    switch (kind) {
    case DialogKind::Message: return "message";
    case DialogKind::YesNo: return "yes/no";
    case DialogKind::Color: return "colour";
    case DialogKind::OpenFile: return "open file";
    case DialogKind::Print: return "print";
    }
    return "?";
}

QString firstLine(const QString& text)
{
    QString line = text.section(QRegularExpression(QStringLiteral("[\r\n]")), 0, 0).left(70);
    return line.replace(QLatin1Char('"'), QLatin1Char('\''));
}

}  // namespace

RandomResponder::RandomResponder(Rng& rng, const QString& folder)
    : rng_(rng)
    , folder_(folder)
{
    // A picture and a file that only claims to be one, for the dialogs that pick a file.
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    picture.save(QDir(folder_).filePath(QStringLiteral("picture.png")));
    QFile fake(QDir(folder_).filePath(QStringLiteral("not a picture.png")));
    if (fake.open(QIODevice::WriteOnly))
        fake.write("plain text, not a picture\n");
}

DialogReply RandomResponder::Respond(const DialogRequest& request)
{
    DialogReply reply;
    switch (request.kind) {
    case DialogKind::Message:
        reply.accepted = true;
        break;
    case DialogKind::YesNo:
        reply.accepted = rng_.Chance(50);
        break;
    case DialogKind::Color:
        reply.accepted = rng_.Chance(70);
        if (reply.accepted)
            reply.color = QColor(rng_.Below(256), rng_.Below(256), rng_.Below(256));
        break;
    case DialogKind::OpenFile:
        reply.accepted = rng_.Chance(50);
        if (reply.accepted)
            reply.path = offeredFile();
        break;
    case DialogKind::Print:
        reply.accepted = rng_.Chance(60);
        if (reply.accepted)
            reply.path = QDir(folder_).filePath(QStringLiteral("print-%1.pdf").arg(++prints_));
        break;
    }
    QString answer = reply.accepted ? QStringLiteral("accepted") : QStringLiteral("cancelled");
    if (reply.color.isValid())
        answer += QLatin1Char(' ') + reply.color.name();
    if (!reply.path.isEmpty())
        answer += QLatin1Char(' ') + QDir(folder_).relativeFilePath(reply.path);
    trial::Log(QStringLiteral("dialog %1 \"%2\": %3")
                   .arg(QLatin1String(kindName(request.kind)), firstLine(request.text), answer));
    return reply;
}

QString RandomResponder::offeredFile()
{
    static const char* const names[] = {"picture.png", "not a picture.png", "missing.png"};
    return QDir(folder_).filePath(QString::fromLatin1(names[rng_.Below(3)]));
}
