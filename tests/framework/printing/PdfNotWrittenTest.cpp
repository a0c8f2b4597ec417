// A print into a PDF that cannot be written whole (a full disk, room for only a part, a folder that
// takes no file): the user is told, no file is left as if printed, and a file that stood there
// before stays as it was.

#include "PrintFixture.h"

#include "support/PdfOnSmallDisk.h"

#include <QDir>

#include <ostream>

namespace {

struct Case {
    const char* name;
    SmallDisk::Kind disk;
    bool fileBefore;
    int pages;   // one: a job small enough to wait in a buffer until the file is closed
};

void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.name;
}

const Case kCases[] = {
    {"full", SmallDisk::Kind::Full, false, 1},
    {"full_over_a_file", SmallDisk::Kind::Full, true, 1},
    {"full_many_pages", SmallDisk::Kind::Full, false, 40},
    {"room_for_a_part", SmallDisk::Kind::RoomForAPart, false, 40},
    {"room_for_a_part_over_a_file", SmallDisk::Kind::RoomForAPart, true, 40},
    {"read_only_folder", SmallDisk::Kind::ReadOnly, false, 1},
    {"read_only_folder_over_a_file", SmallDisk::Kind::ReadOnly, true, 1},
};

}  // namespace

class PdfNotWritten : public PrintToPdf, public ::testing::WithParamInterface<Case> {};

TEST_P(PdfNotWritten, IsToldAndLeavesNoFileAsIfPrinted)
{
    QString whyNot;
    const std::unique_ptr<PdfOnSmallDisk> pdf = PdfOnSmallDisk::Make(GetParam().disk, GetParam().fileBefore, &whyNot);
    if (!pdf)
        GTEST_SKIP() << "cannot be made here: " << whyNot.toStdString();
    const QString path = pdf->Path();

    Responder().QueuePrintToPdf(path);
    std::unique_ptr<PrinterGraphics> g = Printing::OpenPrinterGraphics();
    ASSERT_TRUE(g);
    for (int page = 1; page <= GetParam().pages; ++page) {
        for (int line = 0; line < 40; ++line)
            g->DrawString(QStringLiteral("Page %1, line %2 of a test that takes room").arg(page).arg(line), 50,
                          50 + 16 * line);
        g->NextPage();
    }
    const bool written = g->Finish();

    EXPECT_FALSE(written);
    const QStringList told = Responder().Texts(DialogKind::Message);
    ASSERT_EQ(told.size(), 1) << told.join(" | ").toStdString();
    EXPECT_TRUE(told.first().startsWith(QStringLiteral("Nothing was printed.\rThe PDF file \"%1\" could not be written")
                                            .arg(QDir::toNativeSeparators(path))))
        << told.first().toStdString();
    EXPECT_EQ(told.first().contains(QStringLiteral("The file that was there before is left as it was.")),
              GetParam().fileBefore);
    EXPECT_TRUE(PrintJobs::LastJobOutputFile().isEmpty()) << "no file is claimed";
    EXPECT_EQ(pdf->Files().toStdString(), pdf->FilesBefore().toStdString()) << "no partial file is left";
    EXPECT_TRUE(pdf->EarlierPrintKept());

    // Told once: the context released afterwards says nothing more.
    g.reset();
    EXPECT_EQ(Responder().Texts(DialogKind::Message).size(), 1);
}

INSTANTIATE_TEST_SUITE_P(Disks, PdfNotWritten, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });
