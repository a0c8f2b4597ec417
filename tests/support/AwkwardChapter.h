#pragma once
// A chapter "Edges" whose every question column takes awkward texts in turn: blanks, line ends
// of every kind, separators a text document turns into line ends, the no-break space, wildcards
// and quotes, letters that change when upper-cased, texts longer than a line field keeps, and
// stored NULLs. For tests that set a walk over rows beside the display it must agree with.

#include "support/BankTest.h"

#include <QStringList>
#include <QVariantList>

namespace awkward {

inline constexpr int kQuestions = 200;
inline constexpr int kFirstCall = 900;   // Call of the first question; the others follow

inline QStringList Texts()
{
    return {
        QStringLiteral("  blanks before and after  "),
        QStringLiteral("tab\tinside\t"),
        QStringLiteral("line one\rline two"),
        QStringLiteral("crlf\r\nend\r\n"),
        QStringLiteral("lf\nend\n\n"),
        QStringLiteral("\r\rreturns first"),
        QString::fromUtf8("no\u00a0break\u00a0space\u00a0"),
        QString::fromUtf8("line\u2028separator and para\u2029separator"),
        QString::fromUtf8("frame\ufdd0marks\ufdd1"),
        QStringLiteral("quotes ' \" and 100% _under_ \\back"),
        QString::fromUtf8("\U0001F691 ambulance, cafe\u0301, \u212a, \u017f, \u0131, all the above."),
        QString(),
        QString(40000, QLatin1Char('x')),
        QStringLiteral("a\r") + QString(33000, QLatin1Char('y')) + QStringLiteral(" "),
        QStringLiteral("d"),
        QStringLiteral("B "),
        QStringLiteral("All of the above."),
    };
}

// In every tenth question every other column is NULL.
inline void AddChapter()
{
    const QStringList texts = Texts();
    BankTest::Execute(QStringLiteral("INSERT INTO Chapters (Chapter, Line) VALUES ('Edges', '')"));
    const char* const columns[] = {"Question", "Answer", "A", "B", "C", "D", "Picture", "Memo", "FF",
                                   "Elephant", "Snoop", "Video", "Teach", "Remember", "X", "E"};
    for (int i = 0; i < kQuestions; ++i) {
        QStringList names = {QStringLiteral("Chapter"), QStringLiteral("QNUM"), QStringLiteral("Call")};
        QVariantList values = {QStringLiteral("Edges"), QString::number(i + 1), QString::number(kFirstCall + i)};
        QStringList marks = {QStringLiteral("?"), QStringLiteral("?"), QStringLiteral("?")};
        int offset = 0;
        for (const char* column : columns) {
            const bool null = i % 10 == 9 && offset % 2 == 1;
            ++offset;
            names << QString::fromLatin1(column);
            values << (null ? QVariant() : QVariant(texts.at((i + offset) % texts.size())));
            marks << QStringLiteral("?");
        }
        BankTest::Execute(QStringLiteral("INSERT INTO Questions (%1) VALUES (%2)")
                         .arg(names.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
                     values);
    }
}

}  // namespace awkward
