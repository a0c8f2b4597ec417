/*
 * Runs a test's write in the middle of a statement on a connection opened while the object lives.
 * The constructor registers watch, which hooks a progress handler and a statement trace into each
 * new connection; these take the write from one of two static slots. Sent only checks that both
 * slots are empty, so it is also true before a write is given.
 */
#include "support/WriteInAStore.h"

#include <sqlite3.h>

namespace {

std::function<void()>& pending()
{
    static std::function<void()> write;
    return write;
}

bool writing(sqlite3* db)
{
    for (sqlite3_stmt* stmt = sqlite3_next_stmt(db, nullptr); stmt; stmt = sqlite3_next_stmt(db, stmt)) {
        if (sqlite3_stmt_busy(stmt) && !sqlite3_stmt_readonly(stmt))
            return true;
    }
    return false;
}

int step(void* db)
{
    if (!pending() || !writing(static_cast<sqlite3*>(db)))
        return 0;
    // The slot is emptied before the write runs, since the write's own statements may come back
    // through these hooks and would start it again.
    const std::function<void()> write = std::move(pending());
    pending() = nullptr;
    write();
    return 0;
}

std::function<void()>& pendingAtBegin()
{
    static std::function<void()> write;
    return write;
}

// Told as a statement begins, before its first instruction runs.
int begins(unsigned, void*, void* stmt, void*)
{
    if (!pendingAtBegin() || sqlite3_stmt_readonly(static_cast<sqlite3_stmt*>(stmt)))
        return 0;
    const std::function<void()> write = std::move(pendingAtBegin());
    pendingAtBegin() = nullptr;
    write();
    return 0;
}

int watch(sqlite3* db, const char**, const sqlite3_api_routines*)
{
    sqlite3_progress_handler(db, 1, &step, db);
    sqlite3_trace_v2(db, SQLITE_TRACE_STMT, &begins, nullptr);
    return SQLITE_OK;
}

}  // namespace

WriteInAStore::WriteInAStore()
{
    sqlite3_auto_extension(reinterpret_cast<void (*)()>(&watch));
}

WriteInAStore::~WriteInAStore()
{
    // This only spares later connections; those already hooked keep their handlers, which then
    // find empty slots.
    sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(&watch));
    pending() = nullptr;
    pendingAtBegin() = nullptr;
}

void WriteInAStore::Give(std::function<void()> write)
{
    pending() = std::move(write);
}

void WriteInAStore::GiveAsTheStoreBegins(std::function<void()> write)
{
    pendingAtBegin() = std::move(write);
}

bool WriteInAStore::Sent() const
{
    return !pending() && !pendingAtBegin();
}
