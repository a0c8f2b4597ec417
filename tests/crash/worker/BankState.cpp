/*
 * Reads a bank into two comparable values: SQLite's own verdict on the file and one SHA-256 over
 * its schema and table rows. ReadBankState opens the connection, collects the verdict, then walks
 * sqlite_master in a fixed order and passes the running hash to addRows for each table. Order
 * matters, because the same contents hashed in another sequence give another digest.
 */
#include "BankState.h"

#include <QCryptographicHash>
#include <QFile>
#include <QStringList>

#include <sqlite3.h>

#include <memory>

namespace crash {
namespace {

struct CloseDb {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct Finalize {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, Finalize>;

Statement prepare(sqlite3* db, const QByteArray& sql)
{
    sqlite3_stmt* statement = nullptr;
    // SQL that fails to compile leaves the pointer null, which callers test before stepping.
    sqlite3_prepare_v2(db, sql.constData(), -1, &statement, nullptr);
    return Statement(statement);
}

// Every row in rowid order, each value as its type and its bytes.
void addRows(sqlite3* db, const QByteArray& table, QCryptographicHash& hash)
{
    Statement rows = prepare(db, "SELECT * FROM \"" + table + "\" ORDER BY rowid");
    if (!rows) {
        hash.addData(QByteArrayView("unreadable"));
        return;
    }
    while (sqlite3_step(rows.get()) == SQLITE_ROW) {
        for (int i = 0; i < sqlite3_column_count(rows.get()); ++i) {
            const char type = char('0' + sqlite3_column_type(rows.get(), i));
            const auto* bytes = static_cast<const char*>(sqlite3_column_blob(rows.get(), i));
            const int size = sqlite3_column_bytes(rows.get(), i);
            hash.addData(QByteArrayView(&type, 1));
            // The length keeps neighbouring values apart: integer 12 is hashed as "12:12" and text
            // "12" as "32:12", the first digit being the type.
            hash.addData(QByteArray::number(size) + ':');
            hash.addData(QByteArrayView(bytes, size));
        }
        hash.addData(QByteArrayView("\n"));
    }
}

}  // namespace

BankState ReadBankState(const QString& path)
{
    BankState state;
    sqlite3* raw = nullptr;
    // Without the create flag a missing file is not made, and write access lets SQLite roll back a
    // leftover journal.
    sqlite3_open_v2(QFile::encodeName(path).constData(), &raw, SQLITE_OPEN_READWRITE, nullptr);
    // Declared before the statements, so they are finalized first and the connection closes last.
    std::unique_ptr<sqlite3, CloseDb> db(raw);
    sqlite3_busy_timeout(db.get(), 2000);

    QStringList verdict;
    if (Statement check = prepare(db.get(), "PRAGMA integrity_check")) {
        while (sqlite3_step(check.get()) == SQLITE_ROW)
            verdict << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0)));
    } else {
        verdict << QString::fromUtf8(sqlite3_errmsg(db.get()));
    }
    state.integrity = verdict.join(QLatin1Char('\n'));

    QCryptographicHash hash(QCryptographicHash::Sha256);
    Statement entries = prepare(db.get(), "SELECT type, name, sql FROM sqlite_master ORDER BY type, name");
    while (entries && sqlite3_step(entries.get()) == SQLITE_ROW) {
        const auto text = [&](int column) {
            return QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(entries.get(), column)));
        };
        hash.addData(text(0) + ' ' + text(1) + '\n' + text(2) + '\n');
        if (text(0) == "table")
            addRows(db.get(), text(1), hash);
    }
    state.digest = hash.result().toHex();
    return state;
}

}  // namespace crash
