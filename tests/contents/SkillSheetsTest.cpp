// The skill-sheet window: opening from the hub, choosing a skill shows its sheet stretched to
// 400 x 500, removing the choice keeps the picture, "Print" prints the file's top-left region
// of 2000 x 1200 pixels over 1200 x 700 points, and "Exit".

#include "HubFixture.h"

#include "contents/SkillSheets.h"
#include "contents/frmSkill.h"
#include "framework/platform/Platform.h"
#include "framework/printing/Printing.h"
#include "support/PrintedJob.h"

#include <QDir>
#include <QImage>

// Drives the skill window through the hub's own button, with sheets that each test writes or
// removes beforehand. SetUp points QV_BUNDLE_DIR at a folder of the test's own, and from then on
// the sheet helpers and the window find their pictures there. A sheet must be in place before its
// skill is chosen, because the choice is what loads it into the canvas. TearDown closes the
// windows before it puts the old folder back.
class SkillSheetsTest : public HubTest {
protected:
    // The sheets are read from an application folder of the test's own, whose Resources are the
    // build's: the shipped sheets stay untouched.
    void SetUp() override
    {
        HubTest::SetUp();
        // Asked for before QV_BUNDLE_DIR changes, so that the link below leads to the build's
        // Resources and not back into the test's own folder.
        const QString shipped = Platform::ApplicationFolder();
        const QString folder = QDir::home().filePath(QStringLiteral("bundle"));
        ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("/Pictures")));
        // Linking fails if the name is already taken, so the folder must not have a Resources
        // entry when a test starts.
        ASSERT_TRUE(QFile::link(shipped + QStringLiteral("/Resources"), folder + QStringLiteral("/Resources")));
        savedFolder_ = qgetenv("QV_BUNDLE_DIR");
        qputenv("QV_BUNDLE_DIR", folder.toUtf8());
    }

    void TearDown() override
    {
        // The windows go first, while the variable still names the folder they were opened with.
        Window::CloseAll();
        qputenv("QV_BUNDLE_DIR", savedFolder_);
        HubTest::TearDown();
    }

public:
    // A picture file in the application's "Pictures" folder, filled with one colour.
    static void WriteSheet(const QString& name, int width, int height)
    {
        // This format has no transparency, so a sheet is opaque all over and the alpha checks can
        // tell picture from blank strip.
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::blue);
        ASSERT_TRUE(image.save(skills::PicturePath(name), "JPG", 100)) << name.toStdString();
    }

    // The result is ignored: a sheet that was not there is as good as removed.
    static void RemoveSheet(const QString& name) { QFile::remove(skills::PicturePath(name)); }

    frmSkill* OpenSkills()
    {
        OpenHub()->cmdSkill->Push();
        EXPECT_TRUE(frmSkill::exists());
        return frmSkill::instance();
    }

    // Gives -1 for a skill that is not listed, which as a list index means no choice.
    static int Row(frmSkill* w, const QString& skill) { return RowsOf(w->List1).indexOf(skill); }

private:
    QByteArray savedFolder_;
};

TEST_F(SkillSheetsTest, OpensOverTheHubWithTheSixteenSkillsAndNothingChosen)
{
    frmSkill* w = OpenSkills();
    EXPECT_EQ(w->Title(), QStringLiteral("National Registry Skill Sheets"));
    EXPECT_EQ(w->Width(), 1194);
    EXPECT_EQ(w->Height(), 601);
    EXPECT_TRUE(w->Visible());
    EXPECT_TRUE(frmContents::instance()->Visible());
    EXPECT_EQ(w->Backdrop(), frmContents::instance()->Backdrop());

    const QStringList rows = RowsOf(w->List1);
    ASSERT_EQ(rows.size(), 16);
    EXPECT_EQ(rows.first(), QStringLiteral("Patient Assessment/Management - Medical"));
    EXPECT_EQ(rows[12], QStringLiteral("Oxygen Administration"));
    EXPECT_EQ(rows.last(), QStringLiteral("Ventilation Management - Esophageal Obturator Airway Insertion"));
    EXPECT_EQ(w->List1->ListIndex(), -1);
    EXPECT_FALSE(w->cmdPrint->Enabled());
    EXPECT_EQ(w->txtTitle->Text(), QString());
    EXPECT_EQ(w->txtImage->Text(), QString());
    EXPECT_FALSE(w->Canvas4->Backdrop());
}

TEST_F(SkillSheetsTest, ChoosingASkillShowsItsSheetStretchedAndRemovingKeepsIt)
{
    WriteSheet(QStringLiteral("O2.jpg"), 800, 800);
    frmSkill* w = OpenSkills();
    w->List1->SetListIndex(Row(w, QStringLiteral("Oxygen Administration")));
    EXPECT_EQ(w->txtImage->Text(), QStringLiteral("O2.jpg"));
    EXPECT_EQ(w->txtTitle->Text(), QStringLiteral("Oxygen Administration"));
    EXPECT_TRUE(w->cmdPrint->Enabled());

    const PicturePtr shown = w->Canvas4->Backdrop();
    ASSERT_TRUE(shown);
    // The picture fills columns 0 to 399 and rows 0 to 499 of a 401 x 504 image, which leaves one
    // clear column at x = 400 and four clear rows from y = 500.
    EXPECT_EQ(shown->Image().size(), QSize(401, 504));
    // The last pixel of the picture. With its proportions kept, the square 800 x 800 sheet would
    // end at row 399 when 400 wide, so an opaque row 499 shows that the height is stretched
    // separately.
    EXPECT_EQ(qAlpha(shown->Image().pixel(399, 499)), 255) << "stretched to 400 x 500";
    EXPECT_EQ(qAlpha(shown->Image().pixel(400, 250)), 0) << "a blank strip on the right";
    EXPECT_EQ(qAlpha(shown->Image().pixel(200, 500)), 0) << "and at the bottom";

    w->List1->SetListIndex(-1);
    EXPECT_EQ(w->txtTitle->Text(), QString());
    EXPECT_FALSE(w->cmdPrint->Enabled());
    EXPECT_EQ(w->txtImage->Text(), QStringLiteral("O2.jpg"));
    // Compares the pointers and not the pixels: the canvas must still hold the very same picture.
    EXPECT_EQ(w->Canvas4->Backdrop(), shown);
}

TEST_F(SkillSheetsTest, AMissingSheetShowsABlankCanvasAndPrintsNothing)
{
    RemoveSheet(QStringLiteral("Card.jpg"));
    frmSkill* w = OpenSkills();
    w->List1->SetListIndex(Row(w, QStringLiteral("Cardiac Arrest Management/AED")));
    // The button follows the choice in the list, not whether the sheet could be loaded.
    EXPECT_TRUE(w->cmdPrint->Enabled());
    EXPECT_FALSE(w->Canvas4->Backdrop());

    // The dialog's answer has to be queued before the push that asks for it.
    QueuePdf(QStringLiteral("sheet.pdf"));
    w->cmdPrint->Push();
    EXPECT_TRUE(LastJobCalls(QStringLiteral("DrawPicture")).isEmpty());
}

TEST_F(SkillSheetsTest, PrintDrawsTheFilesTopLeftRegionOverTheFixedRectangle)
{
    WriteSheet(QStringLiteral("Bag.jpg"), 4000, 2400);
    frmSkill* w = OpenSkills();
    w->List1->SetListIndex(Row(w, QStringLiteral("Bag Valve Mask - Apneac Patient")));
    // The title can be edited. The picture is still expected below, so printing must not look for
    // the sheet by this text.
    w->txtTitle->SetText(QStringLiteral("typed over"));

    // Taken before the cancelled push, as earlier jobs may already be counted.
    const int jobs = PrintJobs::FinishedCount();
    Responder().QueueCancel();
    w->cmdPrint->Push();
    EXPECT_EQ(PrintJobs::FinishedCount(), jobs) << "a cancelled dialog prints nothing";

    QueuePdf(QStringLiteral("sheet.pdf"));
    w->cmdPrint->Push();
    QList<PrintRecord> pictures;
    for (const PrintRecord& r : PrintJobs::LastJobRecords()) {
        EXPECT_NE(r.kind, QStringLiteral("DrawString")) << "nothing but the picture";
        if (r.kind == QStringLiteral("DrawPicture"))
            pictures << r;
    }
    ASSERT_EQ(pictures.size(), 1);
    EXPECT_EQ(QRect(pictures[0].x, pictures[0].y, pictures[0].width, pictures[0].height), QRect(0, 0, 1200, 700));
}

TEST_F(SkillSheetsTest, ExitClosesAndReopeningStartsAfresh)
{
    WriteSheet(QStringLiteral("Med.jpg"), 100, 100);
    frmSkill* w = OpenSkills();
    w->List1->SetListIndex(0);
    w->PushButton1->Push();
    QCoreApplication::processEvents();
    EXPECT_FALSE(frmSkill::exists());
    EXPECT_TRUE(frmContents::instance()->Visible());

    // The old pointer is of no use once the window has gone, so it is fetched again.
    w = OpenSkills();
    EXPECT_EQ(w->List1->ListCount(), 16);
    EXPECT_EQ(w->List1->ListIndex(), -1);
    EXPECT_FALSE(w->cmdPrint->Enabled());
    EXPECT_FALSE(w->Canvas4->Backdrop());
}
