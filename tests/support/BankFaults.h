#pragma once
// Ways to make the test's bank refuse what the program asks of it, for real: another program holding
// the write lock, or a trigger that aborts writes to one table.

#include <QString>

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

// Every INSERT, UPDATE and DELETE on `table` fails with "refused by test" until AllowWrites(table).
void RefuseWrites(const QString& table);
void AllowWrites(const QString& table);
