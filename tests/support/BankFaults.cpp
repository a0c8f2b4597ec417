#include "support/BankFaults.h"

#include "support/TestBank.h"

#include <QFile>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

void run(const QString& sql)
{
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(BankPath()).constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << "cannot open the test bank";
        sqlite3_close_v2(db);
        return;
    }
    char* message = nullptr;
    if (sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &message) != SQLITE_OK)
        ADD_FAILURE() << (message ? message : "statement failed") << ": " << sql.toStdString();
    sqlite3_free(message);
    sqlite3_close_v2(db);
}

}  // namespace

WriteLockHolder::WriteLockHolder()
{
    if (sqlite3_open_v2(QFile::encodeName(BankPath()).constData(), &m_db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK
        || sqlite3_exec(m_db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK)
        ADD_FAILURE() << "cannot take the test bank's write lock";
}

WriteLockHolder::~WriteLockHolder()
{
    Release();
}

void WriteLockHolder::Release()
{
    if (m_db) {
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close_v2(m_db);
        m_db = nullptr;
    }
}

void RefuseWrites(const QString& table)
{
    for (const char* what : {"INSERT", "UPDATE", "DELETE"})
        run(QStringLiteral("CREATE TRIGGER refuse_%1_%2 BEFORE %2 ON \"%1\" BEGIN SELECT RAISE(ABORT, 'refused by test'); END")
                .arg(table, QLatin1String(what)));
}

void AllowWrites(const QString& table)
{
    for (const char* what : {"INSERT", "UPDATE", "DELETE"})
        run(QStringLiteral("DROP TRIGGER IF EXISTS refuse_%1_%2").arg(table, QLatin1String(what)));
}
