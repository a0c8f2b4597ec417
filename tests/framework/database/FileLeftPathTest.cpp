// A connection tells whether its file is still the one at its path, and gives a further connection
// object on the file it holds open, which reads on after the file was deleted and after the first
// object closed.

#include "BankFixture.h"

#include <QFile>

#include <functional>

TEST_F(BankFixture, APathThatNoLongerNamesTheOpenFileIsToldGoneOrReplaced)
{
    const struct {
        const char* name;
        std::function<void()> change;
        readonlyfiles::Why why;
    } cases[] = {
        {"in place", [] {}, readonlyfiles::Why::None},
        {"moved away", [this] { ASSERT_TRUE(QFile::rename(path, path + QStringLiteral(".away"))); },
         readonlyfiles::Why::Gone},
        {"another file in its place", [this] { ASSERT_TRUE(QFile::copy(path + QStringLiteral(".away"), path)); },
         readonlyfiles::Why::Replaced},
        {"deleted", [this] { ASSERT_TRUE(QFile::remove(path)); }, readonlyfiles::Why::Gone},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.change();
        EXPECT_EQ(db->PathNow(), c.why);
    }
}

TEST_F(BankFixture, AConnectionOnTheSameOpenFileReadsOnAfterTheFileAndTheFirstConnectionWent)
{
    ASSERT_TRUE(QFile::remove(path));
    std::shared_ptr<Database> same = db->OnSameOpenFile();
    ASSERT_TRUE(same);
    db->Close();
    db.reset();
    other.reset();

    EXPECT_EQ(same->Path(), path);
    EXPECT_EQ(same->SQLSelect(QStringLiteral("SELECT * FROM Chapters"))->RecordCount(), 2);
    EXPECT_FALSE(same->SQLSelect(QStringLiteral("SELECT * FROM NoSuchTable"))->RecordCount());
    EXPECT_FALSE(same->FailedReadReason().isEmpty());
    // Its failed reads are its own: another object on the file starts with none.
    EXPECT_TRUE(same->OnSameOpenFile()->FailedReadReason().isEmpty());
    EXPECT_FALSE(QFile::exists(path));
}
