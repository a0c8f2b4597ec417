#pragma once
// Ways to make the test's bank refuse what the program asks of it, for real: another program holding
// the write or the exclusive lock, a trigger that aborts writes to one table, or a damaged table.

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

struct sqlite3;

// Another connection that holds the bank's write lock (BEGIN IMMEDIATE) while this object lives.
class WriteLockHolder {
public:
    WriteLockHolder();
    ~WriteLockHolder();
    WriteLockHolder(const WriteLockHolder&) = delete;
    WriteLockHolder& operator=(const WriteLockHolder&) = delete;
    void Release();

private:
    sqlite3* m_db = nullptr;
};

// Another program in the middle of writing the bank: while this object lives it holds the exclusive
// lock, so that no one else even reads.
class ExclusiveLockHolder {
public:
    ExclusiveLockHolder();
    ~ExclusiveLockHolder();
    ExclusiveLockHolder(const ExclusiveLockHolder&) = delete;
    ExclusiveLockHolder& operator=(const ExclusiveLockHolder&) = delete;

private:
    sqlite3* m_db = nullptr;
};

// Runs `sql` on the bank over a connection of its own, as another program writes the bank.
void AnotherProgramRuns(const QString& sql);

// What the program gives as the reason while another program holds the bank.
QString BankInUseReason();

// Fills one table's first page with bytes that are no page at all: the schema still reads, the
// table's rows do not ("The question bank file is damaged."). While the program holds the bank,
// as damage it meets in its own file, not as another program's write.
void DamageTable(const char* table);

// Leaves the Questions rows firstId..lastId out of step with the index QuestionsByChapter, as a
// torn write would: their Remember changes while the index keeps the old value. PRAGMA
// integrity_check then lists them missing from the index, PRAGMA quick_check says "ok", reads
// still find them, and a write that changes their entries in the index fails as damage.
void UnindexQuestions(int firstId, int lastId);

// What PRAGMA integrity_check says of the test's bank, one line per fault ("ok" when none).
QStringList IntegrityCheck(const char* pragma = "integrity_check");

// Every INSERT, UPDATE and DELETE on `table` fails with "refused by test" until AllowWrites(table).
void RefuseWrites(const QString& table);
void AllowWrites(const QString& table);

// The one line a refused store gives once the bank's going away has been told.
extern const QString kNothingStoredBankGone;

// A store the bank does not keep, in both ways in turn: the bank refusing the rows of `table`
// (told as `notStored`, then the reason), then the bank moved away and found read-only by
// `findGone`, a store the user makes that is told once (then told in the one line). In this order:
// a path is read-only for the rest of the run.
struct StoreNotKept {
    const char* name;
    std::function<void()> refuse;
    QString told;
};
QList<StoreNotKept> StoresNotKept(const QString& table, const QString& notStored, std::function<void()> findGone);
