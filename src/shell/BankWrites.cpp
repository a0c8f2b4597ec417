#include "shell/BankWrites.h"

#include "framework/Dialogs.h"
#include "framework/database/Database.h"

namespace bank {

bool TellNotDone(const QString& sentence, const Database& db)
{
    return TellNotDone(sentence, db.ErrorReason());
}

bool TellNotDone(const QString& sentence, const QString& reason)
{
    Dialogs::MsgBox(sentence + QLatin1Char('\r') + reason);
    return false;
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
    TellNotDone(sentence, db_.FailedReadReason());
    return true;
}

}  // namespace bank
