// The files the build lays into the bundle: every picture of the manifest under its exact
// name and readable as a picture whatever its extension, skin pictures that keep their labels
// readable, the splash chime as a valid AIFF file, and the spell checker's base dictionary.

#include "../../assets/bundle_manifest.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QSet>
#include <QtEndian>
#include <gtest/gtest.h>

#include <cmath>

namespace {

// Holds the bundle folder on disk against the manifest table compiled into this test. The picture
// tests loop over the table, turn an entry into a path below the bundle root and read the file
// from there, so an entry without a file and a file without an entry both show up. The label test
// goes on from the pixels to a contrast figure, the sound test takes the chime apart byte by byte,
// and the dictionary test compares whole files. The tests share no state and read the files anew,
// so they can run in any order.
QDir bundleRoot()
{
    // The environment variable wins over the path compiled in. Unset and set to nothing both
    // arrive as an empty string, and both fall back to the compiled-in path.
    const QString fromEnvironment = qEnvironmentVariable("QV_BUNDLE_DIR");
    return QDir(fromEnvironment.isEmpty() ? QStringLiteral(QV_BUNDLE_DIR) : fromEnvironment);
}

QString pathOf(const bundle::Picture& picture)
{
    // filePath() only joins the names and does not look at the disk, so a missing file still gives
    // a path, which the failure messages then print.
    return bundleRoot().filePath(QString::fromLatin1(bundle::folderName(picture.folder)) + QLatin1Char('/')
                                 + QString::fromUtf8(picture.fileName));
}

QString nameOf(const bundle::Picture& picture)
{
    return QString::fromUtf8(picture.fileName);
}

// Reads the file of exactly this name, with the format found from the content. (Given a file
// name, QImageReader would also try the name with extensions added when it is missing.)
QImage readExactly(const QString& path, QByteArray* format = nullptr)
{
    QFile file(path);
    // On failure the image is null and *format stays as the caller left it; callers have to look
    // at one of the two.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QImageReader reader(&file);
    // The format is asked for before read(), while the device still stands at the start of the
    // picture, because the detection looks at the coming bytes.
    if (format)
        *format = reader.format();
    return reader.read();
}

TEST(BundlePictures, EveryPictureLoadsAtItsSize)
{
    for (const bundle::Picture& picture : bundle::kPictures) {
        const QImage image = readExactly(pathOf(picture));
        // Fatal, because the size of a null image would say nothing more about the picture.
        ASSERT_FALSE(image.isNull()) << pathOf(picture).toStdString();
        EXPECT_EQ(image.size(), QSize(picture.width, picture.height)) << nameOf(picture).toStdString();
    }
}

TEST(BundlePictures, ContentIsJpegWhereTheNameSaysSoAndPngElsewhere)
{
    for (const bundle::Picture& picture : bundle::kPictures) {
        QByteArray format;
        // Only the format matters here, so the image is dropped. A file that cannot be opened
        // leaves the format empty, which equals neither "jpeg" nor "png" and fails below.
        readExactly(pathOf(picture), &format);
        EXPECT_EQ(format, bundle::isJpegName(picture.fileName) ? QByteArray("jpeg") : QByteArray("png"))
            << nameOf(picture).toStdString();
    }
}

// "_x_Name" reads "Name.jpg", or "Name" for the names shipped without extension; only the
// splash and about pictures are named otherwise.
TEST(BundlePictures, FileNamesFollowTheirAccessors)
{
    QSet<QString> accessors;
    for (const bundle::Picture& picture : bundle::kPictures) {
        const QString accessor = QString::fromUtf8(picture.accessor);
        // Pictures without an accessor are not bound to the naming rule.
        if (accessor.isEmpty())
            continue;
        EXPECT_EQ(picture.folder, bundle::Folder::Resources) << accessor.toStdString();
        // The set exists for this check and for the count at the end: a repeated accessor is
        // reported here and also leaves the set one short.
        EXPECT_FALSE(accessors.contains(accessor)) << "twice: " << accessor.toStdString();
        accessors.insert(accessor);
        // Must hold before mid(3) cuts off the three characters of the prefix: "_x_Bluff_med"
        // becomes "Bluff_med", so the file must be "Bluff_med.jpg" or "Bluff_med".
        ASSERT_TRUE(accessor.startsWith(QLatin1String("_x_")));
        const QString name = accessor.mid(3);
        const QString file = nameOf(picture);
        if (name == QLatin1String("QRVL2Splash"))
            EXPECT_EQ(file, QStringLiteral("QRVL2-Splash1.jpg"));
        else if (name == QLatin1String("AboutQRVL2"))
            EXPECT_EQ(file, QStringLiteral("About-QRVL21"));
        else
            EXPECT_TRUE(file == name + QLatin1String(".jpg") || file == name) << accessor.toStdString();
    }
    // The loop cannot notice an entry that has gone from the manifest; this count can. It has to
    // be changed together with the table.
    EXPECT_EQ(accessors.size(), 46);
}

TEST(BundlePictures, NamesWithoutExtensionAreExactlyTheSixShippedSo)
{
    QStringList bare;
    for (const bundle::Picture& picture : bundle::kPictures)
        if (!bundle::isJpegName(picture.fileName))
            bare << nameOf(picture);
    // The sort goes by character code, capitals before small letters, which is why "breakers" and
    // "sunset" stand last in the expected list.
    bare.sort();
    EXPECT_EQ(bare, QStringList({"About-QRVL21", "Apple2", "BreakersC", "FireC", "breakers", "sunset"}));
}

TEST(BundlePictures, ResourcesFolderHoldsNothingElse)
{
    QStringList expected;
    for (const bundle::Picture& picture : bundle::kPictures)
        if (picture.folder == bundle::Folder::Resources)
            expected << nameOf(picture);
    // Hidden files are asked for too, so a stray dot file fails the test. Subfolders are not
    // listed and would pass.
    QStringList found = QDir(bundleRoot().filePath(QString::fromLatin1(bundle::kResourcesFolder)))
                            .entryList(QDir::Files | QDir::Hidden);
    // Manifest order and directory order differ, so both lists are brought into the same order
    // before they are compared.
    expected.sort();
    found.sort();
    EXPECT_EQ(found, expected);
}

TEST(BundlePictures, SixteenSkillSheetsAndTheQuestionPicturesLieInPictures)
{
    int sheets = 0;
    int figures = 0;
    for (const bundle::Picture& picture : bundle::kPictures) {
        if (picture.art == bundle::Art::SkillSheet)
            ++sheets;
        if (picture.art == bundle::Art::Figure)
            ++figures;
        // The folder rule binds only these two kinds; the other kinds are passed over here.
        if (picture.art == bundle::Art::SkillSheet || picture.art == bundle::Art::Figure) {
            EXPECT_EQ(picture.folder, bundle::Folder::Pictures) << nameOf(picture).toStdString();
        }
    }
    EXPECT_EQ(sheets, 16);
    EXPECT_EQ(figures, 8);
    // The video folder only has to exist; what lies in it is not looked at.
    EXPECT_TRUE(QFileInfo(bundleRoot().filePath(QString::fromLatin1(bundle::kVideoFolder))).isDir());
}

// --- label readability ------------------------------------------------------------------

double relativeLuminance(const QColor& colour)
{
    // The relative luminance of WCAG: each sRGB channel is made linear, then weighted. The weights
    // add up to 1, so black gives 0 and white gives 1. Alpha plays no part.
    auto linear = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

// Takes the two luminances in either order. Equal ones give 1, black against white gives 1.05 /
// 0.05 = 21.
double contrast(double a, double b)
{
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// Mean luminance over a region given in the designed coordinates of a window of designSize;
// the windows stretch the picture over themselves, so the region scales with it.
double meanLuminance(const QImage& image, const QRectF& region, const QSizeF& designSize)
{
    // For a picture 2554 wide and a window designed 1277 wide, a left edge of 20 becomes 40.
    // Fractions are cut off.
    const QRect area(int(region.left() * image.width() / designSize.width()),
                     int(region.top() * image.height() / designSize.height()),
                     int(region.width() * image.width() / designSize.width()),
                     int(region.height() * image.height() / designSize.height()));
    double sum = 0;
    int count = 0;
    // Every second pixel of every second row is enough for a mean. QRect's right() and bottom()
    // are the last pixels inside, hence the "<=".
    for (int y = area.top(); y <= area.bottom(); y += 2)
        for (int x = area.left(); x <= area.right(); x += 2, ++count)
            sum += relativeLuminance(image.pixelColor(x, y));
    // The region must cover at least one pixel after scaling, otherwise this divides zero by zero.
    return sum / count;
}

// White, Black and Both hold for all label areas of a skin; Mixed leaves the choice to the single
// area.
enum class Labels { White, Black, Both, Mixed };

// The region is given in the coordinates of its own window, so the two must be changed together.
// whiteWhenMixed counts only for a skin with Mixed labels.
struct LabelArea {
    const char* name;
    QSizeF window;
    QRectF region;
    bool whiteWhenMixed;
};

// Where skin-coloured labels lie: in the main window (1277 x 765) and in the hub (1280 x 778).
const LabelArea labelAreas[] = {
    {"main window top bar", {1277, 765}, {20, 5, 933, 22}, true},
    {"main window memories panel", {1277, 765}, {866, 251, 197, 69}, true},
    {"main window status bar", {1277, 765}, {15, 727, 1250, 25}, false},
    {"hub statistics", {1280, 778}, {412, 228, 271, 242}, true},
    {"hub last session", {1280, 778}, {408, 26, 705, 147}, true},
    {"hub chapter tools", {1280, 778}, {27, 564, 321, 86}, false},
};

// White is the fallback, so a new skin with black labels has to be entered in the list here or it
// is measured against white.
Labels labelsOf(const QString& skin)
{
    static const QStringList black = {"Apple", "White", "Covemark 1", "Beach 4", "Dune"};
    // The hub opens these with white labels and the skin chooser gives them black ones.
    static const QStringList both = {"Bluff", "Beach 2"};
    if (skin == QLatin1String("Breakers"))
        return Labels::Mixed;
    if (black.contains(skin))
        return Labels::Black;
    return both.contains(skin) ? Labels::Both : Labels::White;
}

TEST(BundlePictures, SkinWindowPicturesKeepTheirLabelsReadable)
{
    // With these numbers white labels need a mean luminance of at most 0.30 (1.05 / 0.35 = 3) and
    // black ones at least 0.10 (0.15 / 0.05 = 3). A skin with both must lie between the two.
    const double white = 1.0, black = 0.0, enough = 3.0;
    int checked = 0;
    for (const bundle::Picture& picture : bundle::kPictures) {
        if (picture.art != bundle::Art::SkinWindow || QLatin1String(picture.accessor) == QLatin1String("_x_Bluff_med"))
            continue;
        const QImage image = readExactly(pathOf(picture));
        ASSERT_FALSE(image.isNull()) << nameOf(picture).toStdString();
        const QString skin = QString::fromUtf8(picture.theme);
        const Labels labels = labelsOf(skin);
        for (const LabelArea& area : labelAreas) {
            const double luminance = meanLuminance(image, area.region, area.window);
            const bool wantWhite = labels == Labels::White || labels == Labels::Both
                                   || (labels == Labels::Mixed && area.whiteWhenMixed);
            const bool wantBlack = labels == Labels::Black || labels == Labels::Both
                                   || (labels == Labels::Mixed && !area.whiteWhenMixed);
            if (wantWhite) {
                EXPECT_GE(contrast(luminance, white), enough) << nameOf(picture).toStdString() << ", " << area.name;
            }
            if (wantBlack) {
                EXPECT_GE(contrast(luminance, black), enough) << nameOf(picture).toStdString() << ", " << area.name;
            }
        }
        ++checked;
    }
    // Without the count a filter that lets no picture through would pass the test.
    EXPECT_EQ(checked, 20);
}

// --- splash sound -----------------------------------------------------------------------

quint32 big32(const QByteArray& data, int at)
{
    // Neither this nor big16 checks the range; the caller makes sure that the bytes are there.
    return qFromBigEndian<quint32>(data.constData() + at);
}

// The result is unsigned; callers reading samples cast it to qint16 to get the sign back.
quint16 big16(const QByteArray& data, int at)
{
    return qFromBigEndian<quint16>(data.constData() + at);
}

// The 80-bit extended number of the COMM chunk, read independently of the writer.
double extended80(const QByteArray& data, int at)
{
    // The mask drops the sign bit.
    const int exponent = big16(data, at) & 0x7fff;
    const quint64 mantissa = (quint64(big32(data, at + 2)) << 32) | big32(data, at + 6);
    // The mantissa has its integer bit at the top, hence the 63. For 44100 the exponent is 16383 +
    // 15 and the mantissa 44100 * 2^48, and 15 - 63 = -48 takes the factor out again.
    return std::ldexp(double(mantissa), exponent - 16383 - 63);
}

TEST(SplashSound, IsAShortMonoSixteenBitAiffChime)
{
    QFile file(bundleRoot().filePath(QString::fromLatin1(bundle::kSplashSound)));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray data = file.readAll();
    // 12 bytes of FORM header, 8 + 18 of COMM and 8 + 8 of SSND before the first sample make 54.
    // The fixed reads that follow rely on it.
    ASSERT_GE(data.size(), 54);
    EXPECT_EQ(data.left(4), "FORM");
    EXPECT_EQ(big32(data, 4), quint32(data.size() - 8));
    EXPECT_EQ(data.mid(8, 4), "AIFF");

    // Walk the chunks; each is an id, a size and the body, padded to an even length.
    int comm = -1, ssnd = -1;
    quint32 ssndSize = 0;
    // Goes on only while a whole id and size still fit, so big32 stays within the data.
    for (int at = 12; at + 8 <= data.size();) {
        const QByteArray id = data.mid(at, 4);
        const quint32 size = big32(data, at + 4);
        if (id == "COMM")
            comm = at + 8;
        if (id == "SSND") {
            ssnd = at + 8;
            ssndSize = size;
        }
        // The size leaves out the 8 bytes of id and size and the padding: a body of 5 bytes moves
        // on by 8 + 6.
        at += 8 + int(size + (size & 1));
    }
    ASSERT_GE(comm, 0);
    ASSERT_GE(ssnd, 0);
    EXPECT_EQ(big16(data, comm), 1);  // channels
    const quint32 frames = big32(data, comm + 2);
    EXPECT_EQ(big16(data, comm + 6), 16);  // bits
    EXPECT_DOUBLE_EQ(extended80(data, comm + 8), 44100.0);
    // Between 1.25 and 1.75 seconds, that is 55125 to 77175 frames.
    EXPECT_NEAR(frames / 44100.0, 1.5, 0.25);
    // The body starts with two 32-bit numbers, offset and block size; after them a mono frame
    // takes 2 bytes.
    EXPECT_EQ(ssndSize, 8 + frames * 2);
    EXPECT_EQ(big32(data, ssnd), 0u);  // offset
    // Fatal, because the loop below reads all these samples without a check of its own.
    ASSERT_LE(qint64(ssnd) + 8 + frames * 2, data.size());

    int peak = 0;
    for (quint32 i = 0; i < frames; ++i)
        peak = std::max(peak, std::abs(int(qint16(big16(data, ssnd + 8 + int(i) * 2)))));
    EXPECT_GT(peak, 8000);  // audible
    const int last = qint16(big16(data, ssnd + 8 + int(frames - 1) * 2));
    EXPECT_LT(std::abs(last), 64);  // fades out instead of ending in a click
}

// --- dictionaries -----------------------------------------------------------------------

TEST(BaseDictionary, IsDebiansEnUsPairUnderTheSpellersName)
{
    const QDir folder(bundleRoot().filePath(QString::fromLatin1(bundle::kDictionaryFolder)));
    for (const char* ext : {"aff", "dic"}) {
        QFile copy(folder.filePath(QString::fromLatin1(bundle::kDictionaryBaseName) + QLatin1Char('.')
                                   + QLatin1String(ext)));
        // The reference is the dictionary installed on the machine that runs the test, so the test
        // needs it there.
        QFile original(QStringLiteral("/usr/share/hunspell/en_US.") + QLatin1String(ext));
        ASSERT_TRUE(copy.open(QIODevice::ReadOnly)) << copy.fileName().toStdString();
        ASSERT_TRUE(original.open(QIODevice::ReadOnly));
        // A link would compare equal on this machine but leave the bundle without a dictionary of
        // its own.
        EXPECT_FALSE(QFileInfo(copy.fileName()).isSymLink());
        // Compared inside EXPECT_TRUE so that a difference does not print two whole dictionaries.
        EXPECT_TRUE(copy.readAll() == original.readAll()) << ext;
    }
}

}  // namespace
