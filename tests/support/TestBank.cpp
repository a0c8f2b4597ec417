/*
 * Puts a question bank where the program looks for it, either by copying the built sample or by
 * running SQL scripts into a new database. Both ways first go through prepareBankPath(), which
 * clears the place. Failures are recorded as test failures where they happen and passed up as a
 * false or empty result, so a caller only has to stop.
 */
#include "support/TestBank.h"

#include "framework/database/RunBank.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

QString readText(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << path.toStdString();
        // The null text tells InstallFixtureBank() that reading failed.
        return QString();
    }
    return QString::fromUtf8(file.readAll());
}

// A fresh place for the bank: the folders exist and no older bank is left there. A bank
// installed is the bank of a new run: the windows that open next open it, as a program started
// on it does.
bool prepareBankPath(const QString& path)
{
    // Comes before the file is replaced, so the run does not carry on with the bank it had.
    runbank::LetGo();
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        ADD_FAILURE() << "cannot create the folder of " << path.toStdString();
        return false;
    }
    // QFile::copy() refuses to overwrite, and SQLite would open an old file and add to it, so an
    // existing bank has to go.
    if (QFile::exists(path) && !QFile::remove(path)) {
        ADD_FAILURE() << "cannot replace " << path.toStdString();
        return false;
    }
    return true;
}

bool runScript(sqlite3* db, const QString& sql, const QString& source)
{
    char* message = nullptr;
    // Runs all statements in the text and stops at the first that fails; those before it stay in
    // effect until the transaction is dropped.
    if (sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &message) == SQLITE_OK)
        return true;
    // SQLite may leave the message null, and then the connection's own error text is used. The
    // message is read before it is freed.
    ADD_FAILURE() << source.toStdString() << ": " << (message ? message : sqlite3_errmsg(db));
    sqlite3_free(message);
    return false;
}

}  // namespace

QString BankPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
        + QStringLiteral("/Covemark Data/QRVL2D.qbk");
}

QByteArray BankFileBytes()
{
    QFile file(BankPath());
    // An unreadable file gives empty bytes without a test failure, so two failed reads compare
    // equal.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString CannotOpenMessage(const QString& reason)
{
    return QStringLiteral("Cannot open the database.  Aborting.\r") + BankPath() + QStringLiteral(": ") + reason;
}

QString InstallSampleBank()
{
    const QString source = QStringLiteral(QV_BUNDLE_DIR "/QRVL2D.qbk");
    const QString path = BankPath();
    if (!QFile::exists(source)) {
        ADD_FAILURE() << "the sample bank " << source.toStdString() << " has not been built (target qrvl2d_bank)";
        return QString();
    }
    if (!prepareBankPath(path))
        return QString();
    if (!QFile::copy(source, path)) {
        ADD_FAILURE() << "cannot copy the sample bank to " << path.toStdString();
        return QString();
    }
    // The build output may be read-only; the test's copy must be writable.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    return path;
}

QString InstallFixtureBank(const QString& name)
{
    const QString schemaPath = QStringLiteral(QV_SOURCE_DIR "/bank/schema.sql");
    const QString fixturePath = QStringLiteral(QV_SOURCE_DIR "/tests/fixtures/") + name + QStringLiteral(".sql");
    const QString path = BankPath();
    const QString indexesPath = QStringLiteral(QV_SOURCE_DIR "/bank/indexes.sql");
    const QString schema = readText(schemaPath);
    const QString fixture = readText(fixturePath);
    const QString indexes = readText(indexesPath);
    // The scripts are checked before the path is prepared, so a missing one leaves the installed
    // bank untouched.
    if (schema.isNull() || fixture.isNull() || indexes.isNull() || !prepareBankPath(path))
        return QString();

    sqlite3* db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                        nullptr)
        != SQLITE_OK) {
        ADD_FAILURE() << "cannot create " << path.toStdString() << ": " << sqlite3_errmsg(db);
        // SQLite usually hands out a connection even when opening fails. It must be closed, but
        // only after its error text has been read.
        sqlite3_close(db);
        return QString();
    }
    // One transaction spans the scripts, so they must not begin or commit one themselves. The
    // tables come first, then the rows, then the indexes, and the first failure skips the rest.
    const bool built = runScript(db, QStringLiteral("BEGIN"), path) && runScript(db, schema, schemaPath)
        && runScript(db, fixture, fixturePath) && runScript(db, indexes, indexesPath)
        && runScript(db, QStringLiteral("COMMIT"), path);
    // Closing rolls back a transaction left open by a failed script, and releases the file before
    // it may be removed.
    sqlite3_close(db);
    if (!built) {
        // Even after the rollback a file may remain, and a later step could take it for a bank.
        QFile::remove(path);
        return QString();
    }
    return path;
}
