// Options > "Replace Datebase With New Copy": after the user confirms, the spare copy of the bank
// kept in Application Support goes to the Trash, the old preferences folder is removed, and the
// program quits. The bank in Documents, which the program works on, is never touched.
//
// Both places are fixed names under the user's own folders; nothing here is built from text the
// user typed or the bank holds.

#include "contents/frmContents.h"

#include "framework/platform/Platform.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

QString spareCopyPath()
{
    return Platform::LibraryFolder() + QStringLiteral("/Application Support/Covemark Data/QRVL2D.qbk");
}

QString preferencesPath()
{
    return Platform::PreferencesFolder() + QStringLiteral("/Covemark Osterbay 6.0 Data");
}

QString canonical(const QString& path)
{
    return QFileInfo(path).canonicalFilePath();
}

// True when `path` is the bank in use or a folder that holds it, through links or not.
bool reachesBankInUse(const QString& path)
{
    const QString bank = canonical(Platform::BankPath());
    const QString target = canonical(path);
    if (bank.isEmpty() || target.isEmpty())
        return false;
    return bank == target || bank.startsWith(target + QLatin1Char('/'));
}

void trashSpareCopy()
{
    const QString copy = spareCopyPath();
    const QFileInfo info(copy);
    // A link is moved itself, never what it points at.
    if (!info.isSymLink() && (!info.isFile() || reachesBankInUse(copy)))
        return;
    Platform::MoveToTrash(copy);
}

void removePreferences()
{
    const QString folder = preferencesPath();
    const QFileInfo info(folder);
    if (info.isSymLink()) {
        QFile::remove(folder);   // the link only
        return;
    }
    // The whole folder goes, whatever it holds; links inside it are removed, not followed.
    if (info.isDir() && !reachesBankInUse(folder))
        QDir(folder).removeRecursively();
}

}  // namespace

bool frmContents::_Options_Upgrade_Action()
{
    if (!Dialogs::MsgBoxYesNo(QStringLiteral(
            "WARNING --- You are about to delete the current database and replace it with a new database of "
            "questions.  You will lose all your current questions, and the database will be replaced with the "
            "default database stored in your Applications Folder.  The process cannot be undone!! Are You sure "
            "you want to do this???? "),
            DefaultAnswer::No)) {
        Dialogs::MsgBox(QStringLiteral("No Changes were made to you database.  Operation cancelled"));
        return false;
    }

    if (QRVL2D)
        QRVL2D->Close();
    trashSpareCopy();
    removePreferences();
    Dialogs::MsgBox(QStringLiteral("The program will now close.  The application will close. Restart to complete "
                                   "the process."));
    Application::Quit(0);
    return false;
}
