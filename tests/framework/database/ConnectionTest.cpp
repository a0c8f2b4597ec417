// Opening a bank: only an existing SQLite file with tables opens, nothing is ever created, and every
// connection folds case beyond ASCII and waits for the others' locks.

#include "BankFixture.h"
#include "support/BankFaults.h"
#include "support/Patience.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <sqlite3.h>

#include <atomic>
#include <future>
#include <thread>

namespace {

TEST(DatabaseConnect, MissingFileFailsAndCreatesNothing)
{
    QTemporaryDir dir;
    const QString inMissingFolder = dir.filePath(QStringLiteral("Covemark Data/QRVL2D.qbk"));
    const QString inExistingFolder = dir.filePath(QStringLiteral("QRVL2D.qbk"));

    for (const QString& path : {inMissingFolder, inExistingFolder}) {
        QString why;
        EXPECT_EQ(Database::Connect(path, &why), nullptr) << path.toStdString();
        EXPECT_FALSE(why.isEmpty());
    }
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
    EXPECT_EQ(Database::Connect(QString()), nullptr);
}

TEST(DatabaseConnect, FilesThatAreNoBankAreRefusedAndLeftAlone)
{
    const struct {
        const char* name;
        QByteArray content;
    } cases[] = {
        {"garbage", QByteArray(4096, '\x5a')},
        {"text", QByteArray("Chapter,Question\nAirway,What?\n")},
        {"empty", QByteArray()},  // SQLite would take it as a new, empty database
    };
    QTemporaryDir dir;
    for (const auto& c : cases) {
        const QString path = dir.filePath(QString::fromLatin1(c.name));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.content);
        file.close();

        EXPECT_EQ(Database::Connect(path), nullptr) << c.name;
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), c.content) << c.name;
    }
}

TEST_F(BankFixture, UpperAndLowerFoldLettersBeyondAscii)
{
    const struct {
        QString in, upper, lower;
    } cases[] = {
        {QStringLiteral("é"), QStringLiteral("É"), QStringLiteral("é")},
        {QStringLiteral("Études cliniques"), QStringLiteral("ÉTUDES CLINIQUES"), QStringLiteral("études cliniques")},
        {QStringLiteral("ÅNGSTRÖM"), QStringLiteral("ÅNGSTRÖM"), QStringLiteral("ångström")},
        {QStringLiteral("Airway 2"), QStringLiteral("AIRWAY 2"), QStringLiteral("airway 2")},
    };
    for (const auto& c : cases) {
        const auto rs = db->SQLSelect(QStringLiteral("SELECT upper(?) AS U, lower(?) AS L"), {c.in, c.in});
        EXPECT_EQ(rs->Field(QStringLiteral("U")).StringValue(), c.upper);
        EXPECT_EQ(rs->Field(QStringLiteral("L")).StringValue(), c.lower);
    }
    EXPECT_TRUE(db->SQLSelect(QStringLiteral("SELECT upper(NULL) AS U"))->Field(QStringLiteral("U")).IsNull());

    // The program's chapter lookup: UPPER(Chapter) against the upper-cased name.
    const auto chapter = db->SQLSelect(QStringLiteral("SELECT * FROM Questions WHERE UPPER(Chapter) = ?"),
                                       {QStringLiteral("ÉTUDES CLINIQUES")});
    ASSERT_EQ(chapter->RecordCount(), 1);
    EXPECT_EQ(chapter->Field(QStringLiteral("Question")).StringValue(), QStringLiteral("Première question?"));
}

// Windows keep connections of their own: a write must wait for another connection's transaction
// instead of failing at once.
TEST_F(BankFixture, WriterWaitsForAnotherConnectionsTransaction)
{
    // The other transaction may take its time on a loaded machine: the write waits the test's patience.
    const int busyTimeout = Database::BusyTimeout();
    Database::SetBusyTimeout(patience::Ms());
    std::promise<void> locked;
    std::atomic<bool> writing{false};
    std::thread holder([this, &locked, &writing] {
        const auto own = Database::Connect(path);
        if (!own) {
            ADD_FAILURE() << "second connection";
            locked.set_value();
            return;
        }
        Transaction transaction(own);
        EXPECT_TRUE(own->SQLExecute(QStringLiteral("UPDATE Chapters SET Line = '90' WHERE Chapter = 'Airway'")));
        locked.set_value();
        // Held until the write has begun, and a little longer, so that the write meets the lock.
        while (!writing)
            std::this_thread::yield();
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        EXPECT_TRUE(transaction.Commit());
    });
    locked.get_future().wait();

    writing = true;
    const bool written = db->SQLExecute(QStringLiteral("UPDATE Chapters SET Line = '95' WHERE Chapter = 'Airway'"));
    holder.join();
    Database::SetBusyTimeout(busyTimeout);

    EXPECT_TRUE(written) << db->ErrorMessage().toStdString();
    EXPECT_EQ(storedText(QStringLiteral("SELECT Line FROM Chapters WHERE Chapter = 'Airway'")), QStringLiteral("95"))
        << "written after the other transaction";
}

// A lock held for longer than the wait: the write fails as busy, says so in plain words, and the
// wait cursor it showed is gone again.
TEST_F(BankFixture, WriterGivesUpOnALockHeldTooLongAndSaysWhy)
{
    WriteLockHolder anotherProgram;
    EXPECT_FALSE(db->SQLExecute(QStringLiteral("UPDATE Chapters SET Line = '95' WHERE Chapter = 'Airway'")));
    EXPECT_EQ(db->ErrorCode() & 0xff, SQLITE_BUSY);
    EXPECT_TRUE(db->ErrorReason().contains(QStringLiteral("in use by another program"))) << db->ErrorReason().toStdString();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

    anotherProgram.Release();
    EXPECT_TRUE(db->SQLExecute(QStringLiteral("UPDATE Chapters SET Line = '95' WHERE Chapter = 'Airway'")));
}

TEST_F(BankFixture, ClosedConnectionFailsQuietly)
{
    db->Close();
    EXPECT_FALSE(db->IsConnected());
    const auto rs = db->SQLSelect(QStringLiteral("SELECT * FROM Chapters"));
    ASSERT_NE(rs, nullptr);
    EXPECT_TRUE(rs->EOF());
    EXPECT_TRUE(db->Error());
    EXPECT_FALSE(db->SQLExecute(QStringLiteral("UPDATE Chapters SET Line = ''")));
}

}  // namespace
