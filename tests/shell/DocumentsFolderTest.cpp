// scripts/run puts the sample bank in the Documents folder that the program looks in: the
// desktop's own where its XDG user dirs name one, ~/Documents where they name none. The run
// script's answer (scripts/documents-folder) is held against the program's for each way a
// desktop names it, with xdg-user-dir on the PATH and without.

#include "framework/platform/Platform.h"
#include "support/Patience.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

// The run script's Documents folder, under the test's HOME and XDG_CONFIG_HOME.
QString scriptsDocumentsFolder(bool withXdgUserDir)
{
    QProcess script;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!withXdgUserDir)
        environment.insert(QStringLiteral("PATH"), QDir::tempPath() + QStringLiteral("/no-such-folder"));
    script.setProcessEnvironment(environment);
    script.start(QStringLiteral("/bin/bash"), {QStringLiteral(QV_SOURCE_DIR "/scripts/documents-folder")});
    if (!script.waitForFinished(patience::Ms()) || script.exitCode() != 0)
        return QStringLiteral("(failed: %1)").arg(QString::fromLocal8Bit(script.readAllStandardError()));
    return QString::fromLocal8Bit(script.readAllStandardOutput()).trimmed();
}

bool writeUserDirs(const QByteArray& lines)
{
    const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    QFile file(config + QStringLiteral("/user-dirs.dirs"));
    if (lines.isNull())
        return !file.exists() || file.remove();
    return QDir().mkpath(config) && file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        && file.write(lines) == lines.size();
}

}  // namespace

TEST(DocumentsFolder, TheRunScriptAndTheProgramAgree)
{
    const QString home = QDir::homePath();
    const struct {
        const char* desktop;
        QByteArray userDirs;   // null: no file
        QString expected;
    } desktops[] = {
        {"no user dirs", QByteArray(), home + "/Documents"},
        {"a German desktop", "XDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\nXDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n",
         home + "/Dokumente"},
        {"a folder elsewhere", "XDG_DOCUMENTS_DIR=\"" + (home + "/elsewhere/Papers").toUtf8() + "\"\n",
         home + "/elsewhere/Papers"},
        {"user dirs naming no Documents folder", "XDG_DOWNLOAD_DIR=\"$HOME/Downloads\"\n", home + "/Documents"},
    };
    for (const auto& d : desktops) {
        SCOPED_TRACE(d.desktop);
        ASSERT_TRUE(writeUserDirs(d.userDirs));
        EXPECT_EQ(Platform::DocumentsFolder(), d.expected);
        for (const bool withXdgUserDir : {true, false}) {
            SCOPED_TRACE(withXdgUserDir ? "with xdg-user-dir" : "without it");
            EXPECT_EQ(scriptsDocumentsFolder(withXdgUserDir), Platform::DocumentsFolder());
        }
    }
    ASSERT_TRUE(writeUserDirs(QByteArray()));
}
