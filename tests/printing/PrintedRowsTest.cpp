// The prints read each row as the main window's fields would show it, without showing it. Side
// by side with the walk that shows every row and reads the fields back, on awkward texts: every
// print must make the same calls, and leave the main window as that walk left it.

#include "PrintCentreFixture.h"

#include "printing/PrintWalk.h"
#include "support/AwkwardChapter.h"

#include <QTest>

#include <functional>

namespace {

using printing::SetWalk;

void Click(Control* control)
{
    QWidget* widget = control->widget();
    QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(6, widget->height() / 2));
}

struct Product {
    const char* name;
    std::function<void(frmBuild*, frmMain*)> start;
};

const Product kProducts[] = {
    {"Print Test Without Answers", [](frmBuild* c, frmMain*) { Click(c->optNoAnswers); Click(c->cmdBuild); }},
    {"Print Test With Answers", [](frmBuild* c, frmMain*) { Click(c->optAnswers); Click(c->cmdBuild); }},
    {"Print Test With Notes But No Answers", [](frmBuild* c, frmMain*) { Click(c->optNotes); Click(c->cmdBuild); }},
    {"Print Test With Notes And Answers",
     [](frmBuild* c, frmMain*) { Click(c->optNotesAnswers); Click(c->cmdBuild); }},
    {"Print Question And Correct Answer", [](frmBuild* c, frmMain*) { Click(c->PushButton1); }},
    {"Print Questions With Images", [](frmBuild* c, frmMain*) { Click(c->cmdPrintPictures); }},
    {"Flash cards side 1", [](frmBuild* c, frmMain*) { Click(c->cmdFlash1); }},
    {"Flash cards side 2", [](frmBuild* c, frmMain*) { Click(c->cmdFlash2); }},
    // The main window's own chapter prints are never shown, so they are pressed.
    {"Print Nootes", [](frmBuild*, frmMain* main) { main->PushButton2->Push(); }},
    {"cmdPrint2", [](frmBuild*, frmMain* main) { main->cmdPrint2->Push(); }},
    {"cmdPrint", [](frmBuild*, frmMain* main) { main->cmdPrint->Push(); }},
};

// Every call of the last job, with all it carries.
QStringList JobCalls()
{
    QStringList calls;
    for (const PrintRecord& r : PrintJobs::LastJobRecords()) {
        calls << QStringLiteral("p%1 %2 (%3,%4) wrap %5 %6 %7%8 %9 %10x%11: %12")
                     .arg(r.page)
                     .arg(r.kind)
                     .arg(r.x)
                     .arg(r.y)
                     .arg(r.wrap)
                     .arg(r.font)
                     .arg(r.size)
                     .arg(r.bold ? QStringLiteral(" bold") : QString())
                     .arg(r.color.name())
                     .arg(r.width)
                     .arg(r.height)
                     .arg(r.text);
    }
    return calls;
}

// What a print leaves in the main window.
QStringList MainWindowAfter(const frmMain* main)
{
    return {main->txtSet->Text(), main->txtQNUM->Text(), main->txtQuestion->Text(), main->txtN->Text(),
            main->txtP->Text(), QString::number(main->ProgressBar1->Value()), main->txtPrintBox->Text()};
}

class ReadingThroughDisplay {
public:
    ReadingThroughDisplay() { SetWalk::SetReading(SetWalk::Reading::ThroughDisplay); }
    ~ReadingThroughDisplay() { SetWalk::SetReading(SetWalk::Reading::FromRows); }
};

}  // namespace

TEST_F(PrintCentreTest, EveryPrintDrawsTheRowsAsTheWalkThroughTheDisplayDrewThem)
{
    // The first 20 questions give every column every text and hold two rows of NULLs. Runs of
    // tens of thousands of unbroken letters are cut to a thousand, to keep twenty-two prints
    // short; the helper's cut of a line field's text is proven where sessions are saved.
    awkward::AddChapter();
    constexpr int kPrinted = 20;
    Execute(QStringLiteral("DELETE FROM Questions WHERE Chapter = 'Edges' AND CAST(Call AS INTEGER) >= ?"),
            {awkward::kFirstCall + kPrinted});
    for (const char* column : {"Question", "Answer", "A", "B", "C", "D", "Picture", "Memo", "Snoop"})
        Execute(QStringLiteral("UPDATE Questions SET %1 = substr(%1, 1, 1000) WHERE length(%1) > 1000")
                    .arg(QLatin1String(column)));
    frmBuild* centre = OpenCentre(QStringLiteral("Edges"));
    ASSERT_TRUE(centre);
    frmMain* main = frmMain::instance();
    ASSERT_EQ(main->txtCount->Text(), QString::number(kPrinted));

    for (const Product& product : kProducts) {
        SCOPED_TRACE(product.name);
        QStringList throughDisplay, afterDisplay;
        {
            const ReadingThroughDisplay reading;
            QueuePdf(QStringLiteral("display.pdf"));
            product.start(centre, main);
            RunTimers();
            throughDisplay = JobCalls();
            afterDisplay = MainWindowAfter(main);
        }
        QueuePdf(QStringLiteral("rows.pdf"));
        product.start(centre, main);
        RunTimers();
        const QStringList fromRows = JobCalls();

        ASSERT_FALSE(throughDisplay.isEmpty());
        ASSERT_EQ(fromRows.size(), throughDisplay.size());
        for (qsizetype i = 0; i < fromRows.size(); ++i)
            ASSERT_EQ(fromRows.at(i), throughDisplay.at(i)) << "call " << i + 1;
        EXPECT_EQ(MainWindowAfter(main), afterDisplay);
    }
}
