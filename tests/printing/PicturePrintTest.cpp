// "Print Questions With Images": the four choices and the picture after each question, pictures
// only from the folder "Pictures", whole blocks moved to a page headed by their chapter, and a
// picture too tall for a page made smaller.

#include "PrintsFixture.h"

#include "printing/PrintingTexts.h"
#include "support/OwnAppFolder.h"

#include <QImage>

#include <memory>

namespace {

class PicturePrintTest : public PrintsTest {
protected:
    void SetUp() override
    {
        PrintsTest::SetUp();
        app_ = std::make_unique<OwnAppFolder>();
        ASSERT_TRUE(app_->Made());
        ASSERT_TRUE(WritePicture(app_->FilePath(QStringLiteral("Pictures/tall.png")), 60, 300));
        ASSERT_TRUE(WritePicture(app_->FilePath(QStringLiteral("Pictures/poster.png")), 40, 760));
        // Beside "Pictures", where a stored name must not reach.
        ASSERT_TRUE(WritePicture(app_->FilePath(QStringLiteral("secret.png")), 10, 10));
    }

    void TearDown() override { app_.reset(); }

    static bool WritePicture(const QString& path, int width, int height)
    {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        return image.save(path, "PNG");
    }

private:
    std::unique_ptr<OwnAppFolder> app_;
};

}  // namespace

TEST_F(PicturePrintTest, ChoicesAndThePictureFollowEachQuestion)
{
    frmBuild* centre = OpenCentre(QStringLiteral("Pictures"));
    ASSERT_TRUE(centre);
    QueuePdf();
    centre->cmdPrintPictures->Push();

    const QList<PrintRecord> drawn = DrawnStrings();
    EXPECT_EQ(Texts(drawn), (QStringList{
                                "Pictures", "Covemark Software", "1",
                                "1) Tall picture?", "A) One", "B) Two", "C) Three", "D) Four",
                                "2) No picture?", "A) One", "B) Two", "C) ", "D) ",
                                "3) Outside picture?", "A) One", "B) Two", "C) Three", "D) Four",
                                "4) Missing picture?", "A) One", "B) Two", "C) Three", "D) Four",
                            }));
    const QList<PrintRecord> pictures = LastJobCalls(QStringLiteral("DrawPicture"));
    ASSERT_EQ(pictures.size(), 1) << "only the picture inside \"Pictures\" is printed";
    const int lineHeight = drawn[3].height;
    const PrintRecord& choiceD = drawn[7];
    EXPECT_EQ(pictures[0].x, 50);
    EXPECT_EQ(pictures[0].y, choiceD.y + lineHeight + lineHeight);
    EXPECT_EQ(pictures[0].width, 60) << "unscaled";
    EXPECT_EQ(pictures[0].height, 300);
    EXPECT_EQ(drawn[8].y, pictures[0].y + 300 + 3 * lineHeight);
    // Without a picture one text height follows choice D.
    EXPECT_EQ(drawn[13].y, drawn[12].y + 2 * lineHeight);
    EXPECT_EQ(drawn[18].y, drawn[17].y + 2 * lineHeight) << "a missing picture leaves no room";
}

// A block taller than a page stays on the page it begins: its picture is made smaller to end above
// the foot line. The next block, which does not fit below it, begins a page titled with its chapter.
TEST_F(PicturePrintTest, APictureTallerThanThePageShrinksAboveTheFootAndTheNextBlockMovesOn)
{
    frmBuild* centre = OpenCentre(QStringLiteral("Poster"));
    ASSERT_TRUE(centre);
    centre->txtTestTitle->SetText(QStringLiteral("My Test"));
    QueuePdf();
    centre->cmdPrintPictures->Push();

    EXPECT_EQ(PageTexts(1), (QStringList{"My Test", "Covemark Software", "1", "1) Poster question?", "A) One",
                                         "B) Two", "C) Three", "D) Four"}));
    EXPECT_EQ(PageTexts(2), (QStringList{"Poster", "Covemark Software", "2", "2) After the poster?", "A) One",
                                         "B) Two", "C) Three", "D) Four"}));
    const QList<PrintRecord> pictures = LastJobCalls(QStringLiteral("DrawPicture"));
    ASSERT_EQ(pictures.size(), 1);
    EXPECT_EQ(pictures[0].page, 1);
    EXPECT_EQ(pictures[0].y, Find(DrawnStrings(), QStringLiteral("D) Four")).y + 2 * DrawnStrings()[3].height);
    EXPECT_EQ(pictures[0].y + pictures[0].height, kFootTop) << "made smaller to end above the foot line";
    EXPECT_EQ(pictures[0].width, 40 * pictures[0].height / 760) << "in proportion";
    EXPECT_EQ(Find(DrawnStrings(), QStringLiteral("2) After the poster?")).y, 50);
    EXPECT_EQ(frmMain::instance()->txtP->Text(), QStringLiteral("2"));
}

TEST_F(PicturePrintTest, EmptySetDrawsNothing)
{
    frmBuild* centre = OpenCentre(QStringLiteral("Empty Chapter"));
    ASSERT_TRUE(centre);
    QueuePdf();
    centre->cmdPrintPictures->Push();
    EXPECT_EQ(PrintJobs::FinishedCount(), 1);
    EXPECT_TRUE(PrintJobs::LastJobRecords().isEmpty());
}
