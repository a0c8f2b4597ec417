#include "shell/BankConnection.h"

#include "bank/BankSchema.h"
#include "framework/Application.h"
#include "framework/Dialogs.h"
#include "framework/database/Database.h"
#include "framework/platform/Platform.h"
#include "shell/BankWrites.h"

#include <QDir>

namespace bank {

namespace {

// A shell can tell a bank that could not be used from a user's "Exit".
constexpr int kBankUnusableStatus = 1;

void quitBecause(const QString& path, const QString& reason)
{
    Dialogs::MsgBox(QStringLiteral("Cannot open the database.  Aborting.") + QLatin1Char('\r')
                    + QDir::toNativeSeparators(path) + QStringLiteral(": ") + reason);
    Application::Quit(kBankUnusableStatus);
}

std::shared_ptr<Database> connect(QString* whyNot)
{
    auto db = Database::Connect(Platform::BankPath(), whyNot, QString::fromUtf8(kSchema));
    // A bank from before the indexes gets them at its first opening. One that cannot take them now
    // (busy elsewhere) works without them and gets them at a later opening.
    if (db)
        db->ExecuteIfFree(QString::fromUtf8(kIndexes));
    return db;
}

}  // namespace

std::shared_ptr<Database> ConnectOrQuit()
{
    QString whyNot;
    auto db = connect(&whyNot);
    if (!db)
        quitBecause(Platform::BankPath(), whyNot);
    return db;
}

std::shared_ptr<Database> ConnectOrTell(const QString& notDone)
{
    QString whyNot;
    auto db = connect(&whyNot);
    if (!db)
        TellNotDone(notDone, whyNot);
    return db;
}

bool QuitIfReadFailed(const Database& db)
{
    const QString reason = db.FailedReadReason();
    if (reason.isEmpty())
        return false;
    quitBecause(db.Path(), reason);
    return true;
}

}  // namespace bank
