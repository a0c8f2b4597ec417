#include "support/BankFaults.h"

#include "support/TestBank.h"

#include "framework/database/Database.h"
#include "framework/database/RunBank.h"
#include "support/TestResponder.h"

#include <QFile>
#include <QtEndian>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

// Over a connection of the test's own, as another program writes.
void runApart(const QString& sql)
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

// A change to the bank's content, made as the program's own store while the program holds the
// bank: another program's would make it written over.
void run(const QString& sql)
{
    const auto held = runbank::Held();
    if (!held) {
        runApart(sql);
        return;
    }
    const auto db = held->OnSameOpenFile();
    if (!db->SQLExecute(sql))
        ADD_FAILURE() << db->ErrorMessage().toStdString() << ": " << sql.toStdString();
}

}  // namespace

void AnotherProgramRuns(const QString& sql)
{
    runApart(sql);
}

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

ExclusiveLockHolder::ExclusiveLockHolder()
{
    if (sqlite3_open_v2(QFile::encodeName(BankPath()).constData(), &m_db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK
        || sqlite3_exec(m_db, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) != SQLITE_OK)
        ADD_FAILURE() << "cannot take the test bank's exclusive lock";
}

ExclusiveLockHolder::~ExclusiveLockHolder()
{
    sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close_v2(m_db);
}

QString BankInUseReason()
{
    return QStringLiteral("The question bank is in use by another program. Close it there and try again.");
}

// Fills one table's first page with bytes that are no page at all: the schema still reads, the
// table's rows do not.
void DamageTable(const char* table)
{
    int page = 0;
    int pageSize = 0;
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(BankPath()).constData(), &db, SQLITE_OPEN_READONLY, nullptr),
                  SQLITE_OK);
        sqlite3_stmt* stmt = nullptr;
        const QByteArray sql = QByteArray("SELECT rootpage, (SELECT page_size FROM pragma_page_size) FROM sqlite_master "
                                          "WHERE name = '") + table + "'";
        ASSERT_EQ(sqlite3_prepare_v2(db, sql.constData(), -1, &stmt, nullptr), SQLITE_OK);
        ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
        page = sqlite3_column_int(stmt, 0);
        pageSize = sqlite3_column_int(stmt, 1);
        sqlite3_finalize(stmt);
        sqlite3_close_v2(db);
    }
    ASSERT_GT(page, 1);
    QFile file(BankPath());
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.seek(qint64(page - 1) * pageSize));
    file.write(QByteArray(pageSize, '\xff'));
    // As a program that wrote the file says so: the change counter (and the number it keeps the
    // header's size valid for) moves on, and a connection holding pages of the file reads it anew.
    ASSERT_TRUE(file.seek(24));
    QByteArray counter = file.read(4);
    ASSERT_EQ(counter.size(), 4);
    const quint32 next = qFromBigEndian<quint32>(counter.constData()) + 1;
    qToBigEndian(next, counter.data());
    for (const qint64 offset : {24, 92}) {
        ASSERT_TRUE(file.seek(offset));
        ASSERT_EQ(file.write(counter), 4);
    }
    file.close();
    // Damage the program meets in the file it holds, as a failing disk leaves it, and not another
    // program's write: the program takes the file as it stands.
    if (const auto held = runbank::Held())
        held->KnowByItsBytes();
}

void UnindexQuestions(int firstId, int lastId)
{
    const QString definition = QStringLiteral("CREATE INDEX QuestionsByChapter ON Questions (Chapter, X, Remember)");
    const QString setDefinition = QStringLiteral("PRAGMA writable_schema = ON; "
                                                 "UPDATE sqlite_master SET sql = '%1' WHERE name = 'QuestionsByChapter';");
    ASSERT_EQ(IntegrityCheck(), QStringList{QStringLiteral("ok")});
    // For a while the index holds every row but these, so changing them leaves it as it was.
    runApart(setDefinition.arg(definition + QStringLiteral(" WHERE ID NOT BETWEEN %1 AND %2").arg(firstId).arg(lastId)));
    runApart(QStringLiteral("UPDATE Questions SET Remember = Remember || 'Z' WHERE ID BETWEEN %1 AND %2")
            .arg(firstId)
            .arg(lastId));
    runApart(setDefinition.arg(definition));
    // Met by the program as damage in its own file, not as another program's write.
    if (const auto held = runbank::Held())
        held->KnowByItsBytes();
    ASSERT_EQ(IntegrityCheck("quick_check"), QStringList{QStringLiteral("ok")});
    ASSERT_EQ(IntegrityCheck().size(), lastId - firstId + 1) << IntegrityCheck().join('\n').toStdString();
}

QStringList IntegrityCheck(const char* pragma)
{
    QStringList lines;
    sqlite3* db = nullptr;
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(BankPath()).constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK
        && sqlite3_prepare_v2(db, (QByteArray("PRAGMA ") + pragma).constData(), -1, &stmt, nullptr) == SQLITE_OK) {
        while (sqlite3_step(stmt) == SQLITE_ROW)
            lines << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
    } else {
        ADD_FAILURE() << "cannot check the test bank";
    }
    sqlite3_finalize(stmt);
    sqlite3_close_v2(db);
    return lines;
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

const QString kNothingStoredBankGone = QStringLiteral(
    "Nothing was stored: the question bank file was deleted or moved away while the program was running.");

QList<StoreNotKept> StoresNotKept(const QString& table, const QString& notStored, std::function<void()> findGone)
{
    return {
        {"the rows refused", [table] { RefuseWrites(table); },
         notStored + QStringLiteral("\rThe question bank refused the change (refused by test).")},
        {"the bank read-only",
         [table, findGone] {
             AllowWrites(table);
             ASSERT_TRUE(QFile::rename(BankPath(), BankPath() + QStringLiteral(".away")));
             findGone();
             ASSERT_EQ(Responder().Texts().size(), 1) << "told once";
             Responder().Clear();
         },
         kNothingStoredBankGone},
    };
}
