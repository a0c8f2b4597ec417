/*
 * Pins down the text helpers for reading numbers, rounding, comparing without regard to case and
 * converting line breaks. The number tests run tables of inputs through one loop and print the
 * input of a failing row. The tests share no state, so a row or a test can be added alone.
 */
#include "data/Text.h"

#include <gtest/gtest.h>

// Reading stops where the number can no longer continue: "1e" gives 1 because its exponent has no
// digits, and "-" gives 0.
TEST(Text, ValReadsTheNumberAtTheStart)
{
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"12", 12}, {"  7 apples", 7}, {"-3.5x", -3.5}, {"+4", 4}, {"", 0}, {"abc", 0},
        {".5", 0.5}, {"1e3", 1000}, {"1e", 1}, {"42%", 42}, {"-", 0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(text::Val(QString::fromUtf8(c.text)), c.value) << c.text;
}

// Fractions are cut, not rounded, and the result is held between 0 and 1000; even "1e400", too
// large for a double, gives 1000.
TEST(Text, TypedSizesAreWholePointsWithinReason)
{
    const struct {
        const char* text;
        int points;
    } cases[] = {
        {"12", 12}, {" 16 ", 16}, {"12.7", 12}, {"0.5", 0}, {"-4", 0}, {"", 0}, {"Large", 0},
        {"1000", 1000}, {"1001", 1000}, {"1e12", 1000}, {"1e400", 1000},
        {"99999999999999999999999", 1000},
    };
    for (const auto& c : cases)
        EXPECT_EQ(text::WholePoints(QString::fromUtf8(c.text)), c.points) << c.text;
}

TEST(Text, FormatWholeRoundsHalvesAwayFromZero)
{
    EXPECT_EQ(text::FormatWhole(66.5), QStringLiteral("67"));
    EXPECT_EQ(text::FormatWhole(66.49), QStringLiteral("66"));
    // Rounding halves to even or upwards would both give -2 here.
    EXPECT_EQ(text::FormatWhole(-2.5), QStringLiteral("-3"));
    // A negative that rounds to zero must not keep its sign as "-0".
    EXPECT_EQ(text::FormatWhole(-0.2), QStringLiteral("0"));
    EXPECT_EQ(text::FormatWhole(100), QStringLiteral("100"));
}

TEST(Text, ComparisonsIgnoreCaseBeyondAscii)
{
    EXPECT_TRUE(text::SameText(QStringLiteral("All"), QStringLiteral("ALL")));
    EXPECT_TRUE(text::SameText(QStringLiteral("Émile"), QStringLiteral("éMILE")));
    EXPECT_FALSE(text::SameText(QStringLiteral("All"), QStringLiteral("Al")));
    EXPECT_EQ(text::Upper(QStringLiteral("straße é")), QStringLiteral("STRASSE É"));
}

// The matcher made once for a pass over many texts answers as SameText does, the texts whose
// letters upper-case into ASCII ones included.
TEST(Text, TheMatcherOfOneTextAgreesWithSameText)
{
    const char16_t* const texts[] = {u"All", u"ALL", u"Al", u"all ", u"Émile", u"éMILE", u"straße", u"STRASSE",
                                     u"\u017Fun", u"SUN", u"sun", u"\u0131n", u"IN", u"\u212Aelvin", u"KELVIN", u""};
    for (const char16_t* a : texts) {
        // Each of the 16 texts is matched against all 16, so pairs are tried in both orders.
        const text::SameTextAs sameAsA(QString::fromUtf16(a));
        for (const char16_t* b : texts) {
            const QString other = QString::fromUtf16(b);
            EXPECT_EQ(sameAsA(other), text::SameText(QString::fromUtf16(a), other))
                << QString::fromUtf16(a).toStdString() << " / " << other.toStdString();
        }
    }
    // The loop proves only agreement, which two equally wrong answers would also satisfy; this
    // fixes the answer itself.
    EXPECT_TRUE(text::SameTextAs(QStringLiteral("SUN"))(QString::fromUtf16(u"\u017Fun")));
}

TEST(Text, LineBreaksConvertBothWays)
{
    // "\r\n" counts as one break, so no empty line appears between b and c.
    EXPECT_EQ(text::ToDisplayLines(QStringLiteral("a\rb\r\nc")), QStringLiteral("a\nb\nc"));
    EXPECT_EQ(text::ToStoredLines(QStringLiteral("a\nb\r\nc")), QStringLiteral("a\rb\rc"));
}
