#include "trial/RandomResponder.h"

#include "trial/Rng.h"
#include "trial/TrialLog.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPrinterInfo>

#include <iterator>

namespace {

const char* const kOfferedFiles[] = {"picture.png", "not a picture.png", "missing.png"};

}  // namespace

void PlaceOfferedFiles(const QString& folder)
{
    // A picture and a file that only claims to be one; the third is never there.
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    picture.save(QDir(folder).filePath(QString::fromLatin1(kOfferedFiles[0])));
    QFile fake(QDir(folder).filePath(QString::fromLatin1(kOfferedFiles[1])));
    if (fake.open(QIODevice::WriteOnly))
        fake.write("plain text, not a picture\n");
}

RandomResponder::RandomResponder(Rng& rng, const QString& folder)
    : rng_(rng)
    , folder_(folder)
{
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
    trial::LogDialog(request, reply);
    return reply;
}

bool RandomResponder::ShowsRealDialog(const DialogRequest& request)
{
    int percent = 0;
    switch (request.kind) {
    case DialogKind::Message:
    case DialogKind::YesNo: percent = 60; break;
    case DialogKind::Color: percent = 40; break;
    // Closed by "Cancel" or Escape only: random clicks in it would wander the whole file system.
    case DialogKind::OpenFile: percent = 25; break;
    // Only where no printer is set up: the system's dialog can then print only into a file.
    case DialogKind::Print: percent = QPrinterInfo::availablePrinterNames().isEmpty() ? 40 : 0; break;
    }
    if (percent == 0 || !rng_.Chance(percent))
        return false;
    trial::LogRealDialog(request);
    return true;
}

QString RandomResponder::offeredFile()
{
    return QDir(folder_).filePath(QString::fromLatin1(kOfferedFiles[rng_.Below(int(std::size(kOfferedFiles)))]));
}
