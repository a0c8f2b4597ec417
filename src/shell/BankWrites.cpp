#include "shell/BankWrites.h"

#include "framework/Dialogs.h"
#include "framework/database/DamagedFiles.h"
#include "framework/database/Database.h"
#include "framework/platform/Platform.h"

#include <QDir>

namespace bank {

namespace {

enum class Refused { Write, Read };

// The one time the user is told that the bank is damaged: what it means and the ways out.
QString damagedNotice(const QString& path)
{
    return DamagedForTheRun()
        + QStringLiteral("\rYou can go on reading its questions. To work on a sound bank, quit, put a copy of the "
                         "file that you kept in place of %1 and start the program again, or choose \"Replace "
                         "Datebase With New Copy\" in the Options menu of the contents window.")
              .arg(QDir::toNativeSeparators(path));
}

// A damaged bank is told once, with the notice. After that a refused write says nothing more (the
// main window's status bar shows the bank read-only), while a read that failed is still told: what
// it should have shown is missing.
bool tell(const QString& sentence, const QString& reason, const QString& path, Refused refused)
{
    if (reason == Database::DamagedReason() && damagedfiles::Known(path)) {
        if (damagedfiles::FirstToTell(path)) {
            Dialogs::MsgBox(sentence + QLatin1Char('\r') + damagedNotice(path));
            return false;
        }
        if (refused == Refused::Write)
            return false;
    }
    Dialogs::MsgBox(sentence + QLatin1Char('\r') + reason);
    return false;
}

}  // namespace

QString DamagedForTheRun()
{
    return Database::DamagedReason()
        + QStringLiteral(" Nothing more will be stored in it until the program is started again.");
}

bool TellNotDone(const QString& sentence, const Database& db)
{
    return tell(sentence, db.ErrorReason(), db.Path(), Refused::Write);
}

bool TellNotDone(const QString& sentence, const QString& reason)
{
    return tell(sentence, reason, Platform::BankPath(), Refused::Read);
}

bool Checked(bool ok, const QString& sentence, const Database& db)
{
    return ok || TellNotDone(sentence, db);
}

ReadCheck::ReadCheck(const Database& db) : db_(db), failedBefore_(db.FailedReads())
{
}

bool ReadCheck::Failed() const
{
    return db_.FailedReads() != failedBefore_;
}

bool ReadCheck::Told(const QString& sentence) const
{
    if (!Failed())
        return false;
    tell(sentence, db_.FailedReadReason(), db_.Path(), Refused::Read);
    return true;
}

}  // namespace bank
