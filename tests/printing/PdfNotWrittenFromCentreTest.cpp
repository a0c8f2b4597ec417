// Prints of the printing centre confirmed into a PDF that cannot be written whole: the user is
// told, and why, no file is left as if printed, and the centre prints again once there is room.

#include "PrintsFixture.h"

#include "support/OwnAppFolder.h"
#include "support/RealInput.h"
#include "support/PdfOnSmallDisk.h"
#include "support/SmallDisk.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>
#include <ostream>

// "Print Test With Answers" onto a full disk.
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

// Every print of the question set, pictures included, confirmed into a PDF on a disk with room for
// only a part of it, with and without an earlier file at the path: the user is told, no cut file
// is left, and the earlier file keeps its bytes. The picture is noise, so that it is written in
// one piece larger than the file layer's buffer, as a photograph is.

namespace {

struct CentrePrint {
    const char* name;
    RadioButton* frmBuild::*form;   // the test form "Build Test " prints, or none
    PushButton* frmBuild::*button;
};

void PrintTo(const CentrePrint& print, std::ostream* out)
{
    *out << print.name;
}

const CentrePrint kCentrePrints[] = {
    {"questions", &frmBuild::optNoAnswers, &frmBuild::cmdBuild},
    {"questions_with_answers", &frmBuild::optAnswers, &frmBuild::cmdBuild},
    {"questions_with_notes", &frmBuild::optNotes, &frmBuild::cmdBuild},
    {"questions_with_notes_and_answers", &frmBuild::optNotesAnswers, &frmBuild::cmdBuild},
    {"questions_then_answers", nullptr, &frmBuild::PushButton1},
    {"questions_with_images", nullptr, &frmBuild::cmdPrintPictures},
    {"answer_key", nullptr, &frmBuild::cmdAnswers},
    {"answer_sheets", nullptr, &frmBuild::cmdAnswerSheet},
    {"correction_key", nullptr, &frmBuild::cmdCorrection},
    {"flash_card_fronts", nullptr, &frmBuild::cmdFlash1},
    {"flash_card_backs", nullptr, &frmBuild::cmdFlash2},
};

// The system's reason, as a small tmpfs or a limit on the size of files gives it.
bool saysTheDiskIsFull(const QString& text)
{
    for (const int reason : {ENOSPC, EFBIG}) {
        if (text.contains(QStringLiteral("(%1)").arg(QString::fromLocal8Bit(std::strerror(reason)))))
            return true;
    }
    return false;
}

bool writeNoise(const QString& path, int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    QRandomGenerator noise(74);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x)
            line[x] = 0xFF000000 | (noise.generate() & 0xFFFFFF);
    }
    return image.save(path, "PNG");
}

}  // namespace

class PdfCutShort : public PrintsTest, public ::testing::WithParamInterface<CentrePrint> {};

TEST_P(PdfCutShort, IsToldAndLeavesNoCutFile)
{
    OwnAppFolder app;
    ASSERT_TRUE(app.Made());
    ASSERT_TRUE(writeNoise(app.FilePath(QStringLiteral("Pictures/tall.png")), 60, 300));
    frmBuild* centre = OpenCentre(QStringLiteral("Pictures"));
    ASSERT_TRUE(centre);
    const auto print = [&] {
        if (GetParam().form)
            real::Click(centre->*GetParam().form);
        real::Click(centre->*GetParam().button);
    };

    // The whole print, on a disk with room, to know how much room leaves it short.
    const QString whole = QueuePdf();
    print();
    ASSERT_EQ(PrintJobs::LastJobOutputFile(), whole);
    const qint64 size = QFileInfo(whole).size();

    for (const qint64 room : {qint64(4 * 1024), qint64(8 * 1024), qint64(16 * 1024), size - 1}) {
        for (const bool fileBefore : {false, true}) {
            if (room >= size)
                continue;
            SCOPED_TRACE(testing::Message() << "room for " << room << " of " << size << " bytes"
                                            << (fileBefore ? ", over an earlier file" : ""));
            QString whyNot;
            const std::unique_ptr<PdfOnSmallDisk> pdf =
                PdfOnSmallDisk::Make(SmallDisk::Kind::RoomForAPart, fileBefore, &whyNot, room);
            if (!pdf)
                GTEST_SKIP() << "cannot be made here: " << whyNot.toStdString();
            Responder().Clear();

            Responder().QueuePrintToPdf(pdf->Path());
            print();

            const QStringList told = Responder().Texts(DialogKind::Message);
            EXPECT_EQ(told.size(), 1) << told.join(" | ").toStdString();
            const QString text = told.value(0);
            EXPECT_TRUE(text.startsWith(QStringLiteral("Nothing was printed.\rThe PDF file"))) << text.toStdString();
            EXPECT_TRUE(saysTheDiskIsFull(text)) << text.toStdString();
            EXPECT_EQ(text.contains(QStringLiteral("The file that was there before is left as it was.")), fileBefore);
            EXPECT_TRUE(PrintJobs::LastJobOutputFile().isEmpty()) << "no file is claimed";
            EXPECT_EQ(pdf->Files().toStdString(), pdf->FilesBefore().toStdString()) << "no cut file is left";
            EXPECT_TRUE(pdf->EarlierPrintKept());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Prints, PdfCutShort, ::testing::ValuesIn(kCentrePrints),
                         [](const ::testing::TestParamInfo<CentrePrint>& info) { return std::string(info.param.name); });
