// The typed count of a random test: which texts are numbers, and how many questions they ask for.

#include "questions/RandomTests.h"

#include <climits>
#include <gtest/gtest.h>

// Blanks around a number are accepted, blanks inside are not: " 12 " passes and "1 2" fails. A
// sign needs digits after it, while a point may come first.
TEST(RandomCount, WhatReadsAsANumber)
{
    const struct {
        const char* text;
        bool numeric;
    } cases[] = {
        {"12", true},  {" 12 ", true}, {"+3", true},  {"-4", true},    {"2.5", true}, {".5", true},
        {"1e2", true}, {"", false},    {" ", false},  {"12a", false},  {"a12", false}, {"1.2.3", false},
        {"1 2", false}, {"-", false},  {"\t", false}, {"ten", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(questions::IsNumeric(QString::fromUtf8(c.text)), c.numeric) << c.text;
}

// Fractions are cut off, not rounded, so "2.9" gives 2. Negative numbers become 0, and a number
// too large for an int stops at INT_MAX.
TEST(RandomCount, TheWholePartWithinZeroAndTheLargestCount)
{
    const struct {
        const char* text;
        int count;
    } cases[] = {
        {"12", 12}, {"2.9", 2}, {"0", 0}, {"-4", 0}, {"-0.5", 0}, {"1e2", 100}, {"99999999999", INT_MAX},
    };
    for (const auto& c : cases)
        EXPECT_EQ(questions::RandomCount(QString::fromUtf8(c.text)), c.count) << c.text;
}
