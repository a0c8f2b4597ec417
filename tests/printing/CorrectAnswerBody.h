#pragma once
// The body both answer prints draw for the "Answers" chapter of the prints bank (the printing
// centre's question and correct answer print and the review window's print): the lines of each
// question with the space after each.

#include "printing/PrintsFixture.h"

namespace {

struct BodyLine {
    const char* text;
    int spaceAfter;   // text heights below the line
};

// The body of the "Answers" chapter, question by question.
const QList<QList<BodyLine>> kAnswersBody = {
    {{"1) Capital A?", 1}, {"A) Alpha", 2}, {"Notes) Note one.", 1}},
    {{"2) Small b?", 1}, {"B) Bravo", 2}, {"Notes) ", 1}},
    {{"3) All of them?", 1}, {"A) Alpha", 0}, {"B) Bravo", 0}, {"C) Charlie", 0}, {"D) ALL the ABOVE.", 2},
     {"Notes) Note three.", 1}},
    {{"4) Not quite all?", 1}, {"D) All of the above.", 1}, {"Notes) ", 1}},
    {{"5) A beside all?", 1}, {"A) Alpha", 2}, {"Notes) ", 1}},
    {{"6) Letter E?", 1}, {"Notes) Note six.", 1}},
    {{"7) No letter?", 1}, {"Notes) ", 1}},
    {{"8) Small x?", 1}, {"Notes) ", 1}},
    {{"9) Small c?", 1}, {"C) ", 2}, {"Notes) ", 1}},
};

}  // namespace

// Checks the texts of the
// body in order and that every single line sits below the one before by its height and its
// space, page by page.
inline void ExpectCorrectAnswerBody(const QList<PrintRecord>& drawn)
{
    QList<PrintRecord> body;
    for (const PrintRecord& record : drawn) {
        if (record.wrap == 468)
            body.append(record);
    }
    QStringList expectedTexts;
    QList<int> spaces;
    for (const QList<BodyLine>& question : kAnswersBody) {
        for (const BodyLine& line : question) {
            expectedTexts << QString::fromUtf8(line.text);
            spaces << line.spaceAfter;
        }
    }
    ASSERT_EQ(Texts(body), expectedTexts);
    const int lineHeight = body.first().height;
    for (int i = 0; i + 1 < body.size(); ++i) {
        const PrintRecord& next = body[i + 1];
        EXPECT_EQ(next.x, 50);
        EXPECT_EQ(next.size, 10);
        EXPECT_EQ(next.color, QColor(PrintCentreTest::kTextNavy));
        if (next.page == body[i].page)
            EXPECT_EQ(next.y, body[i].y + (1 + spaces[i]) * lineHeight) << next.text.toStdString();
        else
            EXPECT_EQ(next.y, 50) << next.text.toStdString() << " begins its page";
    }
}

