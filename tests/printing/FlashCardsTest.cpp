// Flash cards: four slots a page and nothing else on it, fronts and backs in the same slots,
// the card attributes from the print settings, and the spoken paper-handling instructions.

#include "PrintsFixture.h"

#include "framework/media/SpeechRecorder.h"

namespace {

// The y of each card's text, 175 apart. Card k, counted from 0, takes entry k % 4.
const int kSlotTops[] = {75, 250, 425, 600};

// One side of the cards: its button and the text of each question in set order. An empty string
// stands for a card that is still drawn, without text.
struct CardSide {
    const char* button;
    QStringList texts;
};

}  // namespace

// Sheets are turned over between the two runs, so question and answer must fall on the same page
// and slot. Both runs therefore draw one string for each row, even where there is no answer to
// show, and both start at the first row whatever the window shows.
TEST_F(PrintsTest, BothSidesPutEachCardInTheSameSlotOfTheSamePage)
{
    frmBuild* centre = OpenCentre(QStringLiteral("Answers"));
    ASSERT_TRUE(centre);
    frmMain* main = frmMain::instance();
    main->cmdNext->Push();
    RunTimers();
    // The cards follow the typed size, whereas the answer grids stay at 10 whatever is typed.
    centre->txtPrintFont->SetText(QStringLiteral("12"));

    // The last four answers are empty for different reasons: letter E, no letter, letter x, and a
    // letter c whose choice C has no text.
    const CardSide sides[] = {
        {"cmdFlash1",
         {"Capital A?", "Small b?", "All of them?", "Not quite all?", "A beside all?", "Letter E?", "No letter?",
          "Small x?", "Small c?"}},
        // Only the correct choice, without its letter; a row without a letter keeps its slot.
        {"cmdFlash2",
         {"Alpha", "Bravo", "ALL the ABOVE.", "All of the above.", "Alpha", "", "", "", ""}},
    };
    for (const CardSide& side : sides) {
        SCOPED_TRACE(side.button);
        QueuePdf();
        centre->FindAs<PushButton>(QString::fromLatin1(side.button))->Push();

        const QList<PrintRecord> cards = DrawnStrings();
        ASSERT_EQ(Texts(cards), side.texts);
        for (int k = 0; k < cards.size(); ++k) {
            // The sixth card has k = 5, so it is on page 2 in the second slot, at y 250.
            EXPECT_EQ(cards[k].page, k / 4 + 1);
            EXPECT_EQ(QPoint(cards[k].x, cards[k].y), QPoint(150, kSlotTops[k % 4]));
            EXPECT_EQ(cards[k].wrap, 288);
            EXPECT_EQ(cards[k].size, 12);
            EXPECT_EQ(cards[k].font, QStringLiteral("System"));
            EXPECT_EQ(cards[k].color, QColor(kTextNavy));
        }
        EXPECT_EQ(LastJobCalls(QStringLiteral("NextPage")).size(), 2) << "after the fourth and the eighth card";
        EXPECT_EQ(PagesDrawn(), 3);
        EXPECT_EQ(main->txtQuestion->Text(), QStringLiteral("Capital A?")) << "back on the first row";
    }
}

// The page turns right after the fourth slot is filled, so NextPage is called once even though no
// fifth card comes. Nothing is drawn on the new page, and the PDF has one sheet, where a full
// answer grid would add a page for its head.
TEST_F(PrintsTest, FourCardsFillOnePageAndBeginAnotherThatIsNeverFed)
{
    Execute(QStringLiteral("DELETE FROM Questions WHERE Chapter = 'Answers' AND ID > 4"));
    frmBuild* centre = OpenCentre(QStringLiteral("Answers"));
    ASSERT_TRUE(centre);
    const QString pdf = QueuePdf();
    centre->cmdFlash1->Push();
    EXPECT_EQ(DrawnStrings().size(), 4);
    EXPECT_EQ(LastJobCalls(QStringLiteral("NextPage")).size(), 1);
    const QString text = PdfText(pdf);
    EXPECT_EQ(text.count(u'\f'), 1) << "one sheet";
    for (const char* question : {"Capital A?", "Small b?", "All of them?", "Not quite all?"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(question))) << question;
}

// One button does both jobs, and its caption tells which comes next. The first push queues five
// passages, none cutting off another; the second speaks a single space that interrupts, which is
// how the rest is silenced.
TEST_F(PrintsTest, HelpQueuesTheInstructionsAndStopSilencesThem)
{
    frmBuild* centre = OpenCentre(QStringLiteral("Answers"));
    ASSERT_TRUE(centre);
    // Forgets what was spoken while the window opened, so the counts of 5 and 6 cover the two
    // pushes alone.
    SpokenTexts().Clear();

    centre->cmdRead->Push();
    const QList<SpeechRecorder::Request> queued = SpokenTexts().Requests();
    ASSERT_EQ(queued.size(), 5);
    for (const SpeechRecorder::Request& request : queued)
        EXPECT_FALSE(request.interrupt) << "each follows what is being spoken";
    EXPECT_TRUE(queued[0].text.startsWith(QStringLiteral("When making flashcards it is important")));
    EXPECT_EQ(queued[2].text, QStringLiteral(" Place the next sheet in the stack on top of the sheet on the table.  "
                                             "Repeat this until all the sheets are on the table."));
    EXPECT_EQ(queued[4].text, QStringLiteral("Print side two.  You paper should be in the correct order."));
    EXPECT_EQ(centre->cmdRead->Caption(), QStringLiteral("Stop"));

    centre->cmdRead->Push();
    ASSERT_EQ(SpokenTexts().Requests().size(), 6);
    EXPECT_TRUE(SpokenTexts().Requests().last().interrupt);
    EXPECT_EQ(SpokenTexts().Requests().last().text, QStringLiteral(" "));
    EXPECT_EQ(centre->cmdRead->Caption(), QStringLiteral("Help"));
}
