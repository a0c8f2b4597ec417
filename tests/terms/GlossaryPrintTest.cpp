// "Print Terminology Glossary": the whole glossary in the order of its terms, numbered or not,
// one empty line between entries, no answer lines, five lines kept free before a page break.

#include "printing/PrintCentreFixture.h"

// Swaps in a bank of its own in SetUp and separates the printed entries from what frames each
// page.
class GlossaryPrintTest : public PrintCentreTest {
protected:
    void SetUp() override { ASSERT_FALSE(InstallFixtureBank(QStringLiteral("vocab_bank")).isEmpty()); }

public:
    static QList<PrintRecord> Body()
    {
        QList<PrintRecord> body;
        for (const PrintRecord& r : DrawnStrings()) {
            // The title, the name line and the page number are drawn at these two heights. What
            // remains is one record per entry, in drawing order.
            if (r.y != 20 && r.y != 730)
                body << r;
        }
        return body;
    }
};

TEST_F(GlossaryPrintTest, PrintsEveryTermInOrderNumberedOnlyWhenTicked)
{
    // Leaves one entry without a definition: it must still be printed, with nothing after the
    // dash.
    Execute(QStringLiteral("UPDATE Terms SET def = '' WHERE terms = 'apnea'"));
    // The database's own ordering of texts: capitals before small letters.
    const QStringList entries = {
        "50% rule  -  A rule with a percent sign in its name.",
        "Apgar score  -  A rating of a newborn's condition at one and five minutes.",
        "Croup  -  A viral illness with a barking cough (capitalised).",
        "O'Brien sign  -  A sign named after a doctor, with a quote in its name.",
        "Tourniquet  -  A band tightened around a limb to stop bleeding.",
        "apnea  -  ",
        "croup  -  A viral illness with a barking cough (lower case).",
    };
    for (const bool numbered : {false, true}) {
        SCOPED_TRACE(numbered ? "numbered" : "not numbered");
        frmBuild* centre = frmBuild::instance();
        centre->chkNumbered->SetValue(numbered);
        QueuePdf();
        centre->cmdGlossary->Push();
        EXPECT_EQ(centre->txtTestTitle->Text(), QStringLiteral("Glossary"));
        EXPECT_EQ(Texts(DrawnStrings()).mid(0, 3), (QStringList{"Glossary", "Covemark Software", "1"}));

        const QList<PrintRecord> body = Body();
        QStringList expected;
        // Numbers start at 1, so the first entry reads "1) 50% rule  -  ..." when ticked and has
        // no prefix otherwise.
        for (int i = 0; i < entries.size(); ++i)
            expected << (numbered ? QString::number(i + 1) + QStringLiteral(") ") : QString()) + entries[i];
        EXPECT_EQ(Texts(body), expected) << "no answer lines";
        const int line = body[0].height;   // the first entries are one line each
        // The next entry starts one line below the end of the last. With a line height of 12, a
        // one-line entry at 50 is followed by one at 74.
        for (int i = 1; i < body.size(); ++i)
            EXPECT_EQ(body[i].y, body[i - 1].y + body[i - 1].height + line) << "one empty line between entries";
        EXPECT_EQ(centre->txtN->Text(), QStringLiteral("7")) << "numbered in txtN either way";
        // Printing the glossary must leave the user's tick as it was.
        EXPECT_TRUE(centre->chkNumbered->Value() == numbered);
    }
}

TEST_F(GlossaryPrintTest, LongGlossaryBreaksWithFiveLinesFree)
{
    // 29 characters repeated 12 times make 348, enough to wrap over several lines.
    const QString longDefinition = QString(QStringLiteral("a long definition that wraps ")).repeated(12);
    // Two digits, "term 01" to "term 30", keep the order of the texts equal to that of the
    // numbers.
    for (int i = 1; i <= 30; ++i)
        Execute(QStringLiteral("INSERT INTO Terms (terms, def) VALUES (?, ?)"),
                {QStringLiteral("term %1").arg(i, 2, 10, QLatin1Char('0')), longDefinition});
    frmBuild* centre = frmBuild::instance();
    centre->txtPrintFont->SetText(QStringLiteral("10"));
    centre->chkNumbered->SetValue(true);
    QueuePdf();
    centre->cmdGlossary->Push();

    const QList<PrintRecord> body = Body();
    // The 7 fixture terms and the 30 added ones, one record each, however many lines an entry
    // wraps to.
    ASSERT_EQ(body.size(), 37);
    ASSERT_GT(body.last().page, 2);
    const int line = body[0].height;   // "50% rule" is one line
    for (int i = 0; i + 1 < body.size(); ++i) {
        EXPECT_EQ(body[i].wrap, 468);
        EXPECT_TRUE(body[i].text.startsWith(QString::number(i + 1) + QStringLiteral(") ")));
        if (body[i + 1].page != body[i].page) {
            // Where the next entry would have started on the same page. The break is right only if
            // that place, the entry's height and five free lines together pass 792. With a line of
            // 12 and a height of 60, an entry at 672 ends at exactly 792 and stays, while one at
            // 673 moves to the next page.
            const int nextY = body[i].y + body[i].height + line;
            EXPECT_GT(nextY + body[i + 1].height + 5 * line, 792);
            EXPECT_EQ(body[i + 1].y, 50);
        } else {
            // The reverse check: an entry that stayed on the page must have had its five lines
            // free.
            EXPECT_LE(body[i + 1].y + body[i + 1].height + 5 * line, 792);
        }
    }
}

TEST_F(GlossaryPrintTest, AnEmptyGlossarySaysThereIsNothingToPrint)
{
    Execute(QStringLiteral("DELETE FROM Terms"));
    QueuePdf();
    frmBuild::instance()->cmdGlossary->Push();
    EXPECT_EQ(PrintJobs::FinishedCount(), 0);
    // The whole list of texts is compared, so no file dialog may come before or after this
    // message.
    EXPECT_EQ(Responder().Texts(), QStringList{QStringLiteral("There are no terms to print.")});
}
