// The hub on the shipped sample bank: the whole road from the real file.

#include "HubFixture.h"

namespace {

// Opens the hub on the shipped bank and checks what it shows against the bank itself. The expected
// chapters and counts are read by SQL at run time, so the test holds no figures of its own.
TEST(HubOnSampleBank, ListsEveryChapterAndCountsTheWholeBank)
{
    ASSERT_FALSE(InstallSampleBank().isEmpty());
    frmContents* hub = frmContents::instance();
    // Lets whatever was queued while the hub opened run before its texts are read.
    QCoreApplication::processEvents();

    EXPECT_TRUE(Responder().Texts().isEmpty());
    const QStringList chapters =
        HubTest::Column(QStringLiteral("SELECT Chapter FROM Chapters ORDER BY ID"), QStringLiteral("Chapter"));
    // Two empty lists would compare equal below, so an empty chapter table has to fail here.
    ASSERT_FALSE(chapters.isEmpty());
    EXPECT_EQ(RowsOf(hub->List1), chapters);

    const QString total = HubTest::Column(QStringLiteral("SELECT COUNT(*) AS n FROM Questions"), QStringLiteral("n")).value(0);
    EXPECT_TRUE(hub->staCount->Text().contains(QStringLiteral("There are ") + total
                                               + QStringLiteral(" Questions in Quorvel Tamsique Version 2.0")));

    // Every chapter of the sample can be chosen and counted.
    for (int row = 0; row < hub->List1->ListCount(); ++row) {
        hub->List1->SetListIndex(row);
        const QString chapter = hub->List1->List(row);
        // The name is bound, not pasted in, so a quote in it cannot break the query.
        const QString size = HubTest::Column(QStringLiteral("SELECT COUNT(*) AS n FROM Questions WHERE Chapter = ?"),
                                             QStringLiteral("n"), {chapter}).value(0);
        EXPECT_TRUE(hub->staCount->Text().startsWith(chapter + QStringLiteral(" has ") + size)) << chapter.toStdString();
    }
}

}  // namespace
