#include "shell/BundlePictures.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// A slot of the test's own: the accessors' slots keep what they read for the whole process.
TEST(BundlePictures, MissingFileGivesNothingAndIsLookedForAgain)
{
    PicturePtr slot;
    const auto pellmoor = [&] { return bundle::LoadPicture(slot, "Pellmoor.jpg"); };
    QTemporaryDir bundle;
    QDir(bundle.path()).mkpath(QStringLiteral("Resources"));
    const QByteArray saved = qgetenv("QV_BUNDLE_DIR");
    qputenv("QV_BUNDLE_DIR", bundle.path().toUtf8());

    const QString target = bundle.filePath(QStringLiteral("Resources/Pellmoor.jpg"));
    EXPECT_EQ(pellmoor(), nullptr);
    // Not a picture: still nothing.
    QFile junk(target);
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a picture");
    junk.close();
    EXPECT_EQ(pellmoor(), nullptr);
    // Put in place: found on the next call, then kept even when the file goes.
    QFile::remove(target);
    ASSERT_TRUE(QFile::copy(QStringLiteral(QV_BUNDLE_DIR "/Resources/Pellmoor.jpg"), target));
    PicturePtr found = pellmoor();
    ASSERT_NE(found, nullptr);
    QFile::remove(target);
    EXPECT_EQ(pellmoor(), found);

    // Only the exact name counts: "sunset" is not found as "sunset.png".
    ASSERT_TRUE(QFile::copy(QStringLiteral(QV_BUNDLE_DIR "/Resources/sunset"),
                            bundle.filePath(QStringLiteral("Resources/sunset.png"))));
    PicturePtr sunset;
    EXPECT_EQ(bundle::LoadPicture(sunset, "sunset"), nullptr);
    qputenv("QV_BUNDLE_DIR", saved);
}

TEST(BundlePictures, EveryAccessorReturnsOneKeptPicture)
{
#define QV_CHECK_PICTURE(name, file)                                      \
    {                                                                     \
        PicturePtr first = bundle::_x_##name();                           \
        ASSERT_NE(first, nullptr) << file;                                \
        EXPECT_GT(first->Width(), 0) << file;                             \
        EXPECT_EQ(bundle::_x_##name(), first) << file;                    \
    }
    QV_BUNDLE_PICTURES(QV_CHECK_PICTURE)
#undef QV_CHECK_PICTURE
}
