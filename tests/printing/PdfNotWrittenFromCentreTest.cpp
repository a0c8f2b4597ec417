// "Print Test With Answers" of the printing centre, confirmed into a PDF on a full disk: the user
// is told, no file is left as if printed, and the centre prints again once there is room.

#include "PrintCentreFixture.h"

#include "support/RealInput.h"
#include "support/SmallDisk.h"

#include <QDir>

TEST_F(PrintCentreTest, APrintOntoAFullDiskIsToldAndLeavesNoFile)
{
    frmBuild* centre = OpenCentre(QStringLiteral("Airway"));
    ASSERT_TRUE(centre);
    QString whyNot;
    std::unique_ptr<SmallDisk> disk = SmallDisk::Make(SmallDisk::Kind::Full, &whyNot);
    if (!disk || !disk->Shrink(&whyNot))
        GTEST_SKIP() << "cannot be made here: " << whyNot.toStdString();
    const QStringList before = QDir(disk->Folder()).entryList(QDir::Files | QDir::Hidden);
    const QString path = QDir(disk->Folder()).filePath(QStringLiteral("test.pdf"));
    Responder().Clear();

    real::Click(centre->optAnswers);
    Responder().QueuePrintToPdf(path);
    real::Click(centre->cmdBuild);

    const QStringList told = Responder().Texts(DialogKind::Message);
    ASSERT_EQ(told.size(), 1) << told.join(" | ").toStdString();
    EXPECT_TRUE(told.first().startsWith(QStringLiteral("Nothing was printed.\rThe PDF file"))) << told.first().toStdString();
    EXPECT_EQ(QDir(disk->Folder()).entryList(QDir::Files | QDir::Hidden), before);
    EXPECT_TRUE(PrintJobs::LastJobOutputFile().isEmpty());
    disk.reset();

    // The walk is over: the same print goes into a folder with room.
    const QString good = QueuePdf();
    real::Click(centre->cmdBuild);
    EXPECT_EQ(Responder().Texts(DialogKind::Message).size(), 1);
    EXPECT_EQ(PrintJobs::LastJobOutputFile(), good);
    EXPECT_TRUE(PdfText(good).contains(QStringLiteral("Answer -->"))) << PdfText(good).toStdString();
}
