#pragma once
// What other programs do to the database tests' bank, for real: another `sqlite3` process, a
// journal mode set by another tool, a time of change set with no byte changed. Nothing here opens
// the bank's file but SQLite, so what a test reads is what the connection holds.

#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <atomic>
#include <ctime>

namespace otherprograms {

struct JournalMode {
    const char* name;
    const char* pragma;
};

inline const JournalMode kJournalModes[] = {
    {"rollback_journal", "PRAGMA journal_mode = DELETE"},
    {"wal", "PRAGMA journal_mode = WAL"},
};

inline void SetJournalMode(const QString& path, const JournalMode& mode)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    const int rc = sqlite3_exec(db, mode.pragma, nullptr, nullptr, nullptr);
    sqlite3_close_v2(db);
    ASSERT_EQ(rc, SQLITE_OK);
}

// A time of change of its own each time, as a tool that sets it does.
inline bool Touch(const QString& path)
{
    static std::atomic<long> serial{0};
    const timespec times[2] = {{0, UTIME_OMIT}, {std::time(nullptr) + 3600 + serial++, 0}};
    return ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0) == 0;
}

struct Outcome {
    int exitCode = -1;
    QString output;   // standard output and error
};

// `sqlite3 -bail path sql…` as another program runs it, with no wait for locks.
inline Outcome Sqlite(const QString& path, const QStringList& sql)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QStringLiteral("sqlite3"), QStringList{QStringLiteral("-bail"), path} + sql);
    if (!process.waitForStarted() || !process.waitForFinished(60000)) {
        ADD_FAILURE() << "sqlite3 did not run: " << process.errorString().toStdString();
        return {};
    }
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAll()).trimmed()};
}

// Whether the two files hold the same bytes, as `cmp` says: nothing in this process opens the bank.
inline bool SameFilesApart(const QString& a, const QString& b)
{
    return QProcess::execute(QStringLiteral("cmp"), {QStringLiteral("-s"), a, b}) == 0;
}

// Which of the chapters `names` a third program finds in the bank, in order, joined by commas.
inline std::string ChaptersSeenApart(const QString& path, const QStringList& names)
{
    QStringList quoted;
    for (const QString& name : names)
        quoted << QLatin1Char('\'') + name + QLatin1Char('\'');
    return Sqlite(path, {QStringLiteral("SELECT group_concat(Chapter, ',') FROM (SELECT Chapter FROM Chapters "
                                        "WHERE Chapter IN (%1) ORDER BY Chapter)")
                             .arg(quoted.join(QLatin1Char(',')))})
        .output.toStdString();
}

}  // namespace otherprograms
