#include "trial/BankFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <sqlite3.h>

namespace trial {

QString IntegrityCheck(const QString& path)
{
    if (!QFileInfo::exists(path))
        return QStringLiteral("the bank is missing");
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        const QString why = QString::fromUtf8(sqlite3_errmsg(db));
        sqlite3_close(db);
        return QStringLiteral("cannot open the bank: ") + why;
    }
    sqlite3_busy_timeout(db, 5000);
    sqlite3_stmt* statement = nullptr;
    QStringList found;
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &statement, nullptr) != SQLITE_OK) {
        found << QString::fromUtf8(sqlite3_errmsg(db));
    } else {
        int step = SQLITE_ROW;
        while ((step = sqlite3_step(statement)) == SQLITE_ROW)
            found << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
        if (step != SQLITE_DONE)
            found << QString::fromUtf8(sqlite3_errmsg(db));
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return found.join(QStringLiteral("; "));
}

bool OpenInThisProcess(const QString& path)
{
    const QString bank = QFileInfo(path).canonicalFilePath();
    if (bank.isEmpty())
        return false;
    const QDir descriptors(QStringLiteral("/proc/self/fd"));
    for (const QFileInfo& fd : descriptors.entryInfoList(QDir::System | QDir::NoDotAndDotDot)) {
        const QString target = fd.symLinkTarget();
        if (target == bank || target.startsWith(bank + QLatin1Char('-')))   // -journal, -wal, -shm
            return true;
    }
    return false;
}

}  // namespace trial
