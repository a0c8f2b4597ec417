// No print writes over its own foot: every flowing print, on the sample bank's chapter whose last
// question with a picture once ran below the foot line, ends each page's body above the foot
// line's text ("Covemark Software" and the page number at 730, in 10 point).

#include "PrintCentreFixture.h"

#include "framework/Graphics.h"

#include <QApplication>
#include <QImage>

namespace {

class FootLineTest : public PrintCentreTest {
protected:
    void SetUp() override { ASSERT_FALSE(InstallSampleBank().isEmpty()); }
};

// The foot's letters rise less than its size above its baseline.
constexpr int kFootTop = 730 - 10;

// The lowest point of what a record draws. A string's y is its first baseline: its letters rise
// the ascent of its face and size above it and end its height below that.
int bottom(const PrintRecord& r)
{
    if (r.kind != QStringLiteral("DrawString"))
        return r.y + r.height;
    QImage probe(8, 8, QImage::Format_RGB32);
    Graphics measure(&probe);
    measure.SetTextFont(r.font);
    measure.SetTextSize(r.size);
    measure.SetBold(r.bold);
    return r.y - measure.TextAscent() + r.height;
}

}  // namespace

TEST_F(FootLineTest, EveryFlowingPrintEndsItsBodyAboveTheFoot)
{
    frmBuild* centre = OpenCentre(QStringLiteral("Emergency Care Systems"));
    ASSERT_TRUE(centre);
    centre->txtRanTest->SetText(QStringLiteral("500"));
    centre->txtJep->SetText(QStringLiteral("500"));
    const std::pair<const char*, std::function<void()>> prints[] = {
        {"Print Questions With Images", [centre] { centre->cmdPrintPictures->Push(); }},
        {"Build Test, no answers", [centre] { centre->optNoAnswers->SetValue(true); centre->cmdBuild->Push(); }},
        {"Build Test, answers", [centre] { centre->optAnswers->SetValue(true); centre->cmdBuild->Push(); }},
        {"Build Test, notes", [centre] { centre->optNotes->SetValue(true); centre->cmdBuild->Push(); }},
        {"Build Test, notes and answers", [centre] { centre->optNotesAnswers->SetValue(true); centre->cmdBuild->Push(); }},
        {"questions with their correct answer", [centre] { centre->PushButton1->Push(); }},
        {"glossary", [centre] { centre->cmdGlossary->Push(); }},
        {"random terminology test", [centre] { centre->cmdTermTest->Push(); }},
        {"random jeopardy test", [centre] { centre->cmdRanJep->Push(); }},
    };
    for (const auto& [name, print] : prints) {
        SCOPED_TRACE(name);
        QueuePdf();
        const int jobs = PrintJobs::FinishedCount();
        print();
        ASSERT_EQ(PrintJobs::FinishedCount(), jobs + 1);
        int body = 0;
        for (const PrintRecord& r : PrintJobs::LastJobRecords()) {
            const bool head = r.kind == QStringLiteral("DrawString") && (r.y == 20 || r.y == 730);
            if (head || (r.kind != QStringLiteral("DrawString") && r.kind != QStringLiteral("DrawPicture")))
                continue;
            ++body;
            EXPECT_LE(bottom(r), kFootTop) << "page " << r.page << ": " << r.text.left(60).toStdString();
        }
        EXPECT_GT(body, 0);
    }
}
