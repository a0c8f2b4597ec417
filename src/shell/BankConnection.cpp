#include "shell/BankConnection.h"

#include "bank/BankSchema.h"
#include "framework/Application.h"
#include "framework/Dialogs.h"
#include "framework/database/Database.h"
#include "framework/database/RunBank.h"
#include "framework/platform/Platform.h"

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

}  // namespace

std::shared_ptr<Database> ForWindow()
{
    std::shared_ptr<Database> bank = runbank::Held();
    if (!bank) {
        const QString path = Platform::BankPath();
        QString whyNot;
        bank = Database::Connect(path, &whyNot, QString::fromUtf8(kSchema));
        if (!bank) {
            quitBecause(path, whyNot);
            return nullptr;
        }
        // Another copy of the program on the same file is refused before this one writes anything.
        if (!runbank::Hold(bank, &whyNot)) {
            quitBecause(path, whyNot);
            return nullptr;
        }
        // A bank from before the indexes gets them at its first opening. One that cannot take them
        // now (busy elsewhere) works without them and gets them at a later start.
        bank->ExecuteIfFree(QString::fromUtf8(kIndexes));
    }
    // Found now, the change shows on the opening window's sign; it is told at the first store.
    bank->CheckPath();
    return bank->OnSameOpenFile();
}

bool Opened()
{
    return runbank::Held() != nullptr;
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
