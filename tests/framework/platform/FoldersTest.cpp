// The user's and the application's folders, resolved under each test's temporary HOME.

#include "framework/platform/Platform.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// Sets or clears an environment variable for the length of a scope.
class EnvironmentVariable {
public:
    // A null value clears the variable, while an empty one that is not null sets it to nothing.
    // The old state is read in the initialisers, before the body changes it.
    EnvironmentVariable(const char* name, const QByteArray& value)
        : name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name))
    {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    ~EnvironmentVariable()
    {
        if (had_)
            qputenv(name_, old_);
        else
            qunsetenv(name_);
    }

private:
    // Only the pointer is kept, so the name must outlive the object; the string literals used here
    // do.
    const char* name_;
    // Kept beside the old value because a variable that was set to nothing must come back as set,
    // and one that was not set must be cleared.
    bool had_;
    QByteArray old_;
};

// Creates the file, or empties an existing one, and puts one byte in it; false if it cannot be
// opened or written.
bool touch(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write("x") == 1;
}

}  // namespace

TEST(Folders, TheUsersFoldersLieUnderHome)
{
    const QString home = QDir::homePath();
    EXPECT_EQ(Platform::DocumentsFolder(), home + "/Documents");
    EXPECT_EQ(Platform::PreferencesFolder(), home + "/.config");
    EXPECT_EQ(Platform::LibraryFolder(), home + "/.local/share");
    EXPECT_EQ(Platform::TrashFolder(), home + "/.local/share/Trash/files");
    EXPECT_EQ(Platform::BankPath(), home + "/Documents/Covemark Data/QRVL2D.qbk");
}

TEST(Folders, WithoutXdgVariablesTheFreedesktopDefaultsApply)
{
    // The null array clears the variable for this test, whatever the surroundings had set.
    const EnvironmentVariable config("XDG_CONFIG_HOME", QByteArray());
    const EnvironmentVariable data("XDG_DATA_HOME", QByteArray());
    const QString home = QDir::homePath();
    EXPECT_EQ(Platform::PreferencesFolder(), home + "/.config");
    EXPECT_EQ(Platform::LibraryFolder(), home + "/.local/share");
    EXPECT_EQ(Platform::TrashFolder(), home + "/.local/share/Trash/files");
}

TEST(Folders, TheXdgVariablesMoveTheFolders)
{
    const QString home = QDir::homePath();
    const EnvironmentVariable config("XDG_CONFIG_HOME", (home + "/conf").toUtf8());
    const EnvironmentVariable data("XDG_DATA_HOME", (home + "/data").toUtf8());
    EXPECT_EQ(Platform::PreferencesFolder(), home + "/conf");
    EXPECT_EQ(Platform::LibraryFolder(), home + "/data");
    // The trash has no variable of its own: it follows the data folder.
    EXPECT_EQ(Platform::TrashFolder(), home + "/data/Trash/files");
}

TEST(Folders, TheApplicationFolderComesFromTheEnvironmentWhenGiven)
{
    QTemporaryDir bundle;
    // The tail "/./" makes the path untidy on purpose. A value such as "/tmp/x/./" must come back
    // as "/tmp/x".
    const EnvironmentVariable override("QV_BUNDLE_DIR", (bundle.path() + "/./").toUtf8());
    EXPECT_EQ(Platform::ApplicationFolder(), QDir::cleanPath(bundle.path()));
    EXPECT_EQ(Platform::ResourcesFolder(), QDir::cleanPath(bundle.path()) + "/Resources");
}

TEST(Folders, WithoutOverrideTheApplicationFolderIsAnAbsoluteFolder)
{
    const EnvironmentVariable override("QV_BUNDLE_DIR", QByteArray());
    const QString folder = Platform::ApplicationFolder();
    EXPECT_TRUE(QDir::isAbsolutePath(folder));
    // Callers add "/Resources" and the like themselves, so a slash at the end would be doubled.
    EXPECT_FALSE(folder.endsWith('/'));
    EXPECT_EQ(Platform::ResourcesFolder(), folder + "/Resources");
}

TEST(Folders, ChildFindsANameWhateverItsCase)
{
    // Child takes any parent folder, so the home folder serves as the application's.
    const QString app = QDir::homePath();
    ASSERT_TRUE(QDir(app).mkpath("Pictures"));
    ASSERT_TRUE(QDir(app).mkpath("Video"));
    // The answer carries the spelling on the disk, not the one asked for, since a case-sensitive
    // file system would not find "pictures".
    EXPECT_EQ(Platform::Child(app, "pictures"), app + "/Pictures");
    EXPECT_EQ(Platform::Child(app, "VIDEO"), app + "/Video");
    EXPECT_EQ(Platform::Child(app, "Pictures"), app + "/Pictures");
    // A missing item is named as asked, so a caller can test it or create it.
    EXPECT_EQ(Platform::Child(app, "Sounds"), app + "/Sounds");
    // A parent that does not exist is no error either; the two parts are simply joined.
    EXPECT_EQ(Platform::Child(app + "/nowhere", "x.jpg"), app + "/nowhere/x.jpg");
}

TEST(Folders, MoveToTrashPutsTheFileInTheTrash)
{
    const QString support = Platform::LibraryFolder() + "/Application Support/Covemark Data";
    ASSERT_TRUE(QDir().mkpath(support));
    ASSERT_TRUE(touch(support + "/QRVL2D.qbk"));

    EXPECT_TRUE(Platform::MoveToTrash(support + "/QRVL2D.qbk"));
    EXPECT_FALSE(QFile::exists(support + "/QRVL2D.qbk"));
    // Together with the check before it, this tells a move from a plain deletion: the file keeps
    // its name and is found in the trash.
    EXPECT_TRUE(QFile::exists(Platform::TrashFolder() + "/QRVL2D.qbk"));

    EXPECT_FALSE(Platform::MoveToTrash(support + "/QRVL2D.qbk"));   // gone already
}
