// Build-time generator of the bundle's pictures and splash sound.
//
//   generate_assets <bundle folder> <stamp file>
//
// Draws every picture of the bundle manifest under its exact file name, writes the splash
// chime and creates the empty Video folder. The stamp file, written last, lists what was
// made, so the build reruns the generator only when it or its output went missing.

#include "art.h"
#include "bundle_manifest.h"
#include "chime.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QSaveFile>
#include <QTextStream>

#include <cstdio>

namespace {

// Passes the picture's size and, where a painter takes one, its theme to the painter for its art
// value. A value without a case falls through to the null image, which writePicture reports as an
// error.
QImage paint(const bundle::Picture& picture)
{
    const QSize size(picture.width, picture.height);
    const QString theme = QString::fromUtf8(picture.theme);
    switch (picture.art) {
    case bundle::Art::SkinWindow: return art::skinWindow(theme, size);
    case bundle::Art::SkinCanvas: return art::skinCanvas(theme, size);
    case bundle::Art::Splash: return art::splash(size);
    case bundle::Art::About: return art::about(size);
    case bundle::Art::RadioOn: return art::radio(size, true);
    case bundle::Art::RadioOff: return art::radio(size, false);
    case bundle::Art::Lighthouse: return art::lighthousePanel(size);
    case bundle::Art::Banner: return art::banner(size, theme);
    case bundle::Art::VideoCover: return art::videoCover(size);
    case bundle::Art::SkillSheet: return art::skillSheet(size, theme);
    case bundle::Art::Figure: return art::figure(size, theme);
    }
    return {};
}

// Returns false so that a caller can report and give up in one expression, as in "return
// fail(...)" or "commit() || fail(...)".
bool fail(const QString& message)
{
    std::fprintf(stderr, "generate_assets: %s\n", qPrintable(message));
    return false;
}

bool writePicture(const QDir& root, const bundle::Picture& picture)
{
    const QString folder = QString::fromLatin1(bundle::folderName(picture.folder));
    const QString path = root.filePath(folder + QLatin1Char('/') + QString::fromUtf8(picture.fileName));
    const QImage image = paint(picture);
    if (image.isNull())
        return fail(QStringLiteral("no painter for %1 (%2)").arg(path, QString::fromUtf8(picture.theme)));
    // Picks the encoder and the quality together: 90 for JPEG, while -1 leaves PNG at Qt's default
    // setting.
    const bool jpeg = bundle::isJpegName(picture.fileName);
    // The format is named, not guessed from the name: six files carry no extension.
    if (!image.convertToFormat(QImage::Format_RGB32).save(path, jpeg ? "JPG" : "PNG", jpeg ? 90 : -1))
        return fail(QStringLiteral("cannot write %1").arg(path));
    return true;
}

bool writeSound(const QDir& root)
{
    const QString path = root.filePath(QString::fromLatin1(bundle::kSplashSound));
    // QSaveFile writes to a temporary file and renames it on commit, so a failed run leaves no
    // half-written sound. commit also returns false after a failed write, which is why write's own
    // result is not tested.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return fail(QStringLiteral("cannot write %1").arg(path));
    file.write(sound::aiffFile(sound::chime(bundle::kSplashSoundRate, bundle::kSplashSoundMilliseconds),
                               bundle::kSplashSoundRate));
    return file.commit() || fail(QStringLiteral("cannot write %1").arg(path));
}

bool writeStamp(const QString& path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return fail(QStringLiteral("cannot write %1").arg(path));
    QTextStream out(&file);
    for (const bundle::Picture& picture : bundle::kPictures)
        out << bundle::folderName(picture.folder) << '/' << picture.fileName << '\n';
    out << bundle::kSplashSound << '\n';
    // The text sits in the stream's buffer until flushed; committing first would lose it.
    out.flush();
    return file.commit();
}

}  // namespace

int main(int argc, char* argv[])
{
    // Must run before QGuiApplication is built, which loads the platform plugin. Offscreen lets
    // the generator run without a display; a value already set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    // The program name counts as an argument, so two operands make three. Wrong usage exits with
    // 2, a failed run with 1.
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: generate_assets <bundle folder> <stamp file>\n");
        return 2;
    }

    const QDir root(args.at(1));
    // The folders must exist before the pictures are saved, as QImage::save creates none. mkpath
    // also succeeds on a folder that is already there.
    for (const char* folder : {bundle::kResourcesFolder, bundle::kPicturesFolder, bundle::kVideoFolder})
        if (!root.mkpath(QString::fromLatin1(folder))) {
            fail(QStringLiteral("cannot create %1").arg(root.filePath(QString::fromLatin1(folder))));
            return 1;
        }

    bool ok = true;
    // The call stands left of &&, so a failure does not stop the loop and one run reports each
    // picture that fails.
    for (const bundle::Picture& picture : bundle::kPictures)
        ok = writePicture(root, picture) && ok;
    ok = writeSound(root) && ok;
    if (!ok)
        return 1;
    return writeStamp(args.at(2)) ? 0 : 1;
}
