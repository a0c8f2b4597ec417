// Pictures read from files: by exact name, and no name asks the file system nothing.

#include "framework/Picture.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QStringList>

namespace {

// At file scope because a Qt message handler is a plain function and cannot carry captured state.
QStringList warnings;

void keepWarning(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    // Debug and info messages are left out, so harmless chatter cannot fail the test.
    if (type != QtDebugMsg && type != QtInfoMsg)
        warnings << message;
}

}  // namespace

TEST(Picture, OpensByNameAndGivesNothingWithoutOneOrForAMissingFile)
{
    warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(keepWarning);
    const PicturePtr none = Picture::Open(QString());
    const PicturePtr missing = Picture::Open(QDir::home().filePath(QStringLiteral("missing.jpg")));
    const PicturePtr found = Picture::Open(QStringLiteral(QV_BUNDLE_DIR "/Resources/Pellmoor.jpg"));
    // Put back before the checks: a failing ASSERT_NE leaves the test at once and would otherwise
    // leave keepWarning installed for later tests.
    qInstallMessageHandler(previous);

    EXPECT_EQ(none, nullptr);
    EXPECT_EQ(missing, nullptr);
    ASSERT_NE(found, nullptr);
    EXPECT_GT(found->Width(), 0);
    // Covers all three opens, so a missing file must also give null without a warning.
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join(QLatin1Char('\n')).toStdString();
}
