#include "shell/BankWrites.h"

#include "framework/Dialogs.h"
#include "framework/database/DamagedFiles.h"
#include "framework/database/Database.h"
#include "framework/platform/Platform.h"
#include "shell/ReadOnlyBank.h"

#include <QDir>

namespace bank {

namespace {

enum class Refused { Write, Read };

// The one time the user is told that the bank is damaged: what was found, what follows for the
// run, and the two ways to a sound bank (the run script installs the sample bank only where no
// bank is).
QString damagedNotice(const QString& path)
{
    const QString file = QDir::toNativeSeparators(path);
    return DamagedForTheRun()
        + QStringLiteral("\rTo work on a sound bank, quit, then put a copy of the file that you kept in place of %1, "
                         "or move that file away and start the program with scripts/run, which puts the sample "
                         "bank in its place.")
              .arg(file);
}

// A damaged bank is told once, with the notice. After that a refused write says nothing more where
// the window in front shows the bank read-only, and one line anywhere else, while a read that
// failed is still told: what it should have shown is missing.
bool tell(const QString& sentence, const QString& reason, const QString& path, Refused refused)
{
    if (reason == Database::DamagedReason() && damagedfiles::Known(path)) {
        if (damagedfiles::FirstToTell(path)) {
            Dialogs::MsgBox(sentence + QLatin1Char('\r') + damagedNotice(path));
            return false;
        }
        if (refused == Refused::Write) {
            if (!FrontWindowShowsReadOnly())
                Dialogs::MsgBox(kNothingStored);
            return false;
        }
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
