// No print writes over its own foot: every flowing print, on the sample bank's chapter whose last
// question with a picture once ran below the foot line, ends each page's body above the foot
// line's text ("Covemark Software" and the page number at 730, in 10 point), and breaks a page
// only before a block that would not have fitted on it.

#include "PrintCentreFixture.h"

#include <QApplication>
#include <QRegularExpression>

#include <functional>

namespace {

class FootLineTest : public PrintCentreTest {
protected:
    void SetUp() override { ASSERT_FALSE(InstallSampleBank().isEmpty()); }
};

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
            EXPECT_LE(InkBottom(r), kFootTop) << "page " << r.page << ": " << r.text.left(60).toStdString();
        }
        EXPECT_GT(body, 0);
    }
}

namespace {

bool IsQuestionLine(const PrintRecord& r)
{
    static const QRegularExpression numbered(QStringLiteral("^\\d+\\) "));
    return r.kind == QStringLiteral("DrawString") && r.x == 50 && r.y != 730 && numbered.match(r.text).hasMatch();
}

bool IsBody(const PrintRecord& r)
{
    const bool head = r.kind == QStringLiteral("DrawString") && (r.y == 20 || r.y == 40 || r.y == 730);
    return !head && (r.kind == QStringLiteral("DrawString") || r.kind == QStringLiteral("DrawPicture"));
}

}  // namespace

// A page ends only where the next block would not have fitted: its lines would have reached the
// foot, or (for the printed tests) its question line and reserve of 13 lines would have left the
// page. The blank space after a block is no part of it.
TEST_F(FootLineTest, APageBreaksOnlyBeforeABlockThatWouldNotHaveFitted)
{
    frmBuild* centre = OpenCentre(QStringLiteral("All"));
    ASSERT_TRUE(centre);
    const struct {
        const char* name;
        bool reserve;
        std::function<void()> print;
    } prints[] = {
        {"Print Questions With Images", false, [centre] { centre->cmdPrintPictures->Push(); }},
        {"Build Test, notes and answers", true, [centre] { centre->PrintAnswersAndNotes(); }},
    };
    for (const auto& p : prints) {
        SCOPED_TRACE(p.name);
        QueuePdf();
        p.print();
        QList<PrintRecord> body;
        for (const PrintRecord& r : PrintJobs::LastJobRecords()) {
            if (IsBody(r))
                body.append(r);
        }
        ASSERT_FALSE(body.isEmpty());
        QImage probe(8, 8, QImage::Format_RGB32);
        Graphics measure(&probe);
        measure.SetTextFont(body.first().font);
        measure.SetTextSize(body.first().size);
        const int line = measure.TextHeight();
        const int ascent = measure.TextAscent();
        int breaks = 0;
        for (int i = 1; i < body.size(); ++i) {
            if (body[i].page == body[i - 1].page || !IsQuestionLine(body[i]))
                continue;
            ++breaks;
            // Where the block would have begun on the page before, and how far down its lines reach.
            const PrintRecord& last = body[i - 1];
            const int start = last.kind == QStringLiteral("DrawPicture") ? last.y + last.height + 3 * line
                                                                           : last.y + last.height + line;
            int end = i + 1;
            while (end < body.size() && body[end].page == body[i].page && !IsQuestionLine(body[end]))
                ++end;
            int reach = 0;
            for (int k = i; k < end; ++k)
                reach = std::max(reach, InkBottom(body[k]) - (body[i].y - ascent));
            const bool linesFit = start - ascent + reach <= kFootTop;
            const bool reserveFits = !p.reserve || start + body[i].height + 13 * line <= 792;
            EXPECT_FALSE(linesFit && reserveFits)
                << "page " << body[i].page << " begins with " << body[i].text.left(40).toStdString()
                << ", which would have ended at " << start - ascent + reach << " on the page before";
        }
        EXPECT_GT(breaks, 10);
    }
}
