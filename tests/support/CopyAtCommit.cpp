/*
 * Runs a stored callback once, from inside SQLite's own commit. Give() fills process-wide slots,
 * and the hooks below empty them at the chosen moment. A commit hook put on each newly opened
 * connection serves the beginning; a WAL hook set from it, or the VFS's replaced xDelete, serves
 * the end.
 */
#include "support/CopyAtCommit.h"

#include "framework/database/OwnWrites.h"

#include <QByteArray>
#include <sqlite3.h>

#include <utility>

namespace {

using Delete = int (*)(sqlite3_vfs*, const char*, int);

std::function<void()>& pending()
{
    static std::function<void()> write;
    return write;
}

CommitMoment& momentGiven()
{
    static CommitMoment moment = CommitMoment::AsItBegins;
    return moment;
}

Delete& realDelete()
{
    static Delete call = nullptr;
    return call;
}

void run(CommitMoment moment)
{
    if (!pending() || momentGiven() != moment)
        return;
    // Emptied before the call, so a commit made by the callback itself finds nothing pending and
    // does not run it again.
    const std::function<void()> write = std::move(pending());
    pending() = nullptr;
    write();
}

// SQLite sets the hook of its -wal checkpoints after the extensions, as it opens: this one is set
// as the commit begins.
int committing(void* db)
{
    sqlite3_wal_hook(
        static_cast<sqlite3*>(db),
        [](void*, sqlite3*, const char*, int) {
            run(CommitMoment::JustAfter);
            return SQLITE_OK;
        },
        nullptr);
    run(CommitMoment::AsItBegins);
    // Zero lets the commit go on; any other value would turn it into a rollback.
    return 0;
}

int watch(sqlite3* db, const char**, const sqlite3_api_routines*)
{
    sqlite3_commit_hook(db, &committing, db);
    return SQLITE_OK;
}

int deleted(sqlite3_vfs* vfs, const char* name, int syncDirectory)
{
    // The real call comes first: deleting the rollback journal is what makes the commit final.
    const int rc = realDelete()(vfs, name, syncDirectory);
    if (QByteArray(name).endsWith("-journal"))
        run(CommitMoment::JustAfter);
    return rc;
}

}  // namespace

CopyAtCommit::CopyAtCommit()
{
    sqlite3_auto_extension(reinterpret_cast<void (*)()>(&watch));
    sqlite3_vfs* vfs = sqlite3_vfs_find(ownwrites::VfsName());
    realDelete() = vfs->xDelete;
    vfs->xDelete = &deleted;
}

CopyAtCommit::~CopyAtCommit()
{
    sqlite3_vfs_find(ownwrites::VfsName())->xDelete = realDelete();
    sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(&watch));
    pending() = nullptr;
}

void CopyAtCommit::Give(CommitMoment moment, std::function<void()> write)
{
    momentGiven() = moment;
    pending() = std::move(write);
}

bool CopyAtCommit::Done() const
{
    return !pending();
}
