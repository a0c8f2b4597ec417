// A file SQLite reports damaged takes no further write in the run, on any connection to it, old
// or new, whichever read or write met the damage; reading goes on.

#include "BankFixture.h"

#include "support/BankFaults.h"

#include <functional>

namespace {

const QString kDamaged = QStringLiteral("The question bank file is damaged.");

struct Meeting {
    const char* name;
    std::function<void()> damage;
    std::function<void(Database&)> meet;   // on the connection that has a change under way
};

const Meeting kMeetings[] = {
    {"a write to a row the index no longer matches", [] { UnindexQuestions(2, 2); },
     [](Database& db) { EXPECT_FALSE(db.SQLExecute(QStringLiteral("UPDATE Questions SET X = 'X' WHERE ID = 2"))); }},
    {"a read of a damaged table", [] { DamageTable("Terms"); },
     [](Database& db) { EXPECT_TRUE(db.SQLSelect(QStringLiteral("SELECT * FROM Terms"))->ReadFailed()); }},
};

}  // namespace

class DamagedFile : public BankFixture, public ::testing::WithParamInterface<Meeting> {};

TEST_P(DamagedFile, TakesNoFurtherWriteOnAnyConnection)
{
    GetParam().damage();
    const QStringList damage = IntegrityCheck();
    // A change under way when the damage is met: its earlier write must not last either.
    ASSERT_TRUE(db->BeginTransaction());
    ASSERT_TRUE(db->SQLExecute(QStringLiteral("UPDATE Chapters SET Line = '99'")));

    GetParam().meet(*db);
    EXPECT_EQ(db->ErrorReason(), kDamaged);
    EXPECT_FALSE(db->Commit());
    EXPECT_EQ(db->ErrorReason(), kDamaged);
    EXPECT_FALSE(db->InTransaction());

    auto later = Database::Connect(path);
    ASSERT_TRUE(later) << "a damaged bank still opens for reading";
    DatabaseRecord term;
    term.Column(QStringLiteral("terms"), QStringLiteral("new term"));
    // The connection that met the damage, one opened before and one opened after.
    for (Database* connection : {db.get(), other.get(), later.get()}) {
        EXPECT_FALSE(connection->SQLExecute(QStringLiteral("UPDATE Chapters SET Line = '1'")));
        EXPECT_EQ(connection->ErrorReason(), kDamaged);
        EXPECT_FALSE(connection->InsertRecord(QStringLiteral("Recall"), DatabaseRecord()));
        auto chapters = connection->SQLSelect(QStringLiteral("SELECT * FROM Chapters ORDER BY ID"));
        ASSERT_EQ(chapters->RecordCount(), 2) << "reading goes on";
        chapters->Edit();
        chapters->Field(QStringLiteral("Line")).SetStringValue(QStringLiteral("2"));
        EXPECT_FALSE(chapters->Update());
        EXPECT_FALSE(connection->ExecuteIfFree(QStringLiteral("CREATE INDEX IF NOT EXISTS ChaptersByLine ON Chapters (Line)")));
    }

    EXPECT_EQ(storedText(QStringLiteral("SELECT group_concat(Line, '|') FROM Chapters")), QStringLiteral("80|"));
    EXPECT_EQ(storedText(QStringLiteral("SELECT count(*) FROM Recall")), QStringLiteral("1"));
    EXPECT_EQ(storedText(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name = 'ChaptersByLine'")),
              QStringLiteral("0"));
    EXPECT_EQ(storedText(QStringLiteral("SELECT count(*) FROM Questions WHERE X = 'X'")), QStringLiteral("0"));
    EXPECT_EQ(IntegrityCheck(), damage);
}

INSTANTIATE_TEST_SUITE_P(Meetings, DamagedFile, ::testing::ValuesIn(kMeetings),
                         [](const ::testing::TestParamInfo<Meeting>& info) {
                             return info.index == 0 ? std::string("Write") : std::string("Read");
                         });
