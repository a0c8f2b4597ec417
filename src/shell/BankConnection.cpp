#include "shell/BankConnection.h"

#include "bank/BankSchema.h"
#include "framework/Application.h"
#include "framework/Dialogs.h"
#include "framework/database/Database.h"
#include "framework/platform/Platform.h"
#include "shell/BankWrites.h"

#include <QDir>

#include <algorithm>
#include <vector>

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

// Every connection of the run on the bank, newest last.
std::vector<std::weak_ptr<Database>>& opened()
{
    static std::vector<std::weak_ptr<Database>> connections;
    return connections;
}

// The bank as the newest open connection on `path` holds it, once that file was deleted or moved
// away; the path is then known read-only for the run. Null while the path still names the file,
// and when another file stands there: that file opens, read-only once the replacement is found.
std::shared_ptr<Database> heldAfterItLeft(const QString& path)
{
    auto& connections = opened();
    connections.erase(std::remove_if(connections.begin(), connections.end(),
                                     [](const std::weak_ptr<Database>& c) { return c.expired(); }),
                      connections.end());
    for (auto c = connections.rbegin(); c != connections.rend(); ++c) {
        const std::shared_ptr<Database> db = c->lock();
        if (!db->IsConnected() || db->Path() != path)
            continue;
        if (db->PathNow() != readonlyfiles::Why::Gone)
            return nullptr;
        readonlyfiles::Found(path, readonlyfiles::Why::Gone);
        return db->OnSameOpenFile();
    }
    return nullptr;
}

std::shared_ptr<Database> connect(QString* whyNot)
{
    const QString path = Platform::BankPath();
    auto db = heldAfterItLeft(path);
    if (!db) {
        db = Database::Connect(path, whyNot, QString::fromUtf8(kSchema));
        // A bank from before the indexes gets them at its first opening. One that cannot take them
        // now (busy elsewhere) works without them and gets them at a later opening.
        if (db)
            db->ExecuteIfFree(QString::fromUtf8(kIndexes));
    }
    if (db)
        opened().push_back(db);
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
