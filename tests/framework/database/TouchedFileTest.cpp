// A file-sync or backup tool that sets the bank's time of change after each change it is told of,
// with not one byte changed: whenever the touch comes (right after a store, as the store commits,
// all along, from start-up on), it is never taken for another program's write, and every store
// lands for a third program to see.

#include "BankFixture.h"
#include "OtherPrograms.h"

#include <QFile>
#include <sqlite3.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

using namespace otherprograms;

// Touches the file as each transaction of a connection opened while it lives commits, before the
// commit writes.
class TouchAsItCommits {
public:
    explicit TouchAsItCommits(const QString& path)
    {
        target() = path;
        sqlite3_auto_extension(reinterpret_cast<void (*)()>(&watch));
    }
    ~TouchAsItCommits()
    {
        sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(&watch));
        target().clear();
    }
    TouchAsItCommits(const TouchAsItCommits&) = delete;
    TouchAsItCommits& operator=(const TouchAsItCommits&) = delete;
    static int Touches() { return touches(); }

private:
    static QString& target()
    {
        static QString path;
        return path;
    }
    static int& touches()
    {
        static int count = 0;
        return count;
    }
    static int watch(sqlite3* db, const char**, const sqlite3_api_routines*)
    {
        sqlite3_commit_hook(db, &commit, nullptr);
        return SQLITE_OK;
    }
    static int commit(void*)
    {
        if (!target().isEmpty() && Touch(target()))
            ++touches();
        return 0;
    }
};

// Touches the file over and over, on a thread of its own, while it lives.
class TouchAllAlong {
public:
    explicit TouchAllAlong(const QString& path)
        : m_thread([this, path] {
              while (!m_stop) {
                  if (Touch(path))
                      ++m_touches;
                  std::this_thread::sleep_for(std::chrono::microseconds(300));
              }
          })
    {
    }
    ~TouchAllAlong()
    {
        m_stop = true;
        m_thread.join();
    }
    TouchAllAlong(const TouchAllAlong&) = delete;
    TouchAllAlong& operator=(const TouchAllAlong&) = delete;
    int Touches() const { return m_touches; }

private:
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_touches{0};
    std::thread m_thread;
};

enum class When { RightAfter, AsItCommits, AllAlong };

struct Timing {
    const char* name;
    When when;
};

const Timing kTimings[] = {
    {"right_after", When::RightAfter},
    {"as_it_commits", When::AsItCommits},
    {"all_along", When::AllAlong},
};

QString chapterName(int serial)
{
    return QStringLiteral("Touched %1").arg(serial, 3, 10, QLatin1Char('0'));
}

// The program's kinds of store, each adding the chapter it is given.
struct Store {
    const char* name;
    std::function<bool(const std::shared_ptr<Database>&, const QString&)> add;
};

const Store kStores[] = {
    {"statement",
     [](const std::shared_ptr<Database>& db, const QString& chapter) {
         return db->SQLExecute(QStringLiteral("INSERT INTO Chapters (Chapter, Line) VALUES (?, '')"), {chapter});
     }},
    {"rows",
     [](const std::shared_ptr<Database>& db, const QString& chapter) {
         bool given = false;
         return db->InsertRows(QStringLiteral("Chapters"), {QStringLiteral("Chapter"), QStringLiteral("Line")},
                               [&](QVariantList& row) {
                                   row = {chapter, QString()};
                                   return !std::exchange(given, true);
                               });
     }},
    {"transaction",
     [](const std::shared_ptr<Database>& db, const QString& chapter) {
         Transaction scope(db);
         return db->SQLExecute(QStringLiteral("INSERT INTO Chapters (Chapter, Line) VALUES (?, '')"), {chapter})
             && db->SQLExecute(QStringLiteral("UPDATE Chapters SET Line = '1' WHERE Chapter = ?"), {chapter})
             && scope.Commit();
     }},
};

int chaptersSeenApart(const QString& path)
{
    const Outcome seen = Sqlite(path, {QStringLiteral("SELECT count(*) FROM Chapters WHERE Chapter LIKE 'Touched %'")});
    EXPECT_EQ(seen.exitCode, 0) << seen.output.toStdString();
    return seen.output.toInt();
}

}  // namespace

TEST(TouchedFile, IsNeverTakenForAWriteAndEveryStoreLands)
{
    constexpr int kRounds = 4;
    for (const JournalMode& mode : kJournalModes) {
        for (const Timing& timing : kTimings) {
            SCOPED_TRACE(std::string(mode.name) + " " + timing.name);
            const QString path = InstallFixtureBank(QStringLiteral("database"));
            ASSERT_FALSE(path.isEmpty());
            ASSERT_NO_FATAL_FAILURE(SetJournalMode(path, mode));
            std::unique_ptr<TouchAsItCommits> asItCommits;
            std::unique_ptr<TouchAllAlong> allAlong;
            if (timing.when == When::AsItCommits)
                asItCommits = std::make_unique<TouchAsItCommits>(path);
            // From before the program starts: its first look at the file is touched too.
            if (timing.when == When::AllAlong)
                allAlong = std::make_unique<TouchAllAlong>(path);
            const int touchesAsItCommits = TouchAsItCommits::Touches();

            const std::shared_ptr<Database> db = Database::Connect(path);
            ASSERT_TRUE(db);
            db->KnowByItsBytes();
            int stored = 0;
            for (int round = 0; round < kRounds; ++round) {
                for (const Store& store : kStores) {
                    SCOPED_TRACE(store.name);
                    EXPECT_TRUE(store.add(db, chapterName(stored++))) << db->ErrorMessage().toStdString();
                    if (timing.when == When::RightAfter) {
                        ASSERT_TRUE(Touch(path));
                    }
                }
            }
            EXPECT_EQ(db->SQLSelect(QStringLiteral("SELECT * FROM Chapters"))->RecordCount(), 2 + stored);
            EXPECT_EQ(db->WhyReadOnly(), readonlyfiles::Why::None) << db->ReadOnlyReasonNow().toStdString();
            if (allAlong) {
                EXPECT_GT(allAlong->Touches(), 0);
            }
            allAlong.reset();
            if (asItCommits) {
                EXPECT_GT(TouchAsItCommits::Touches(), touchesAsItCommits);
            }
            asItCommits.reset();
            EXPECT_EQ(chaptersSeenApart(path), stored);
            readonlyfiles::ForgetAll();
        }
    }
}
