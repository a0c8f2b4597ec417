// On X11 the window each key was typed to is kept until Qt takes the key up: every key held while
// a command works keeps its window, however many the user typed, and nothing is kept of a key
// once it (or one typed after it) has been taken.

#include "framework/TypedToWindows.h"

#include <gtest/gtest.h>

namespace {

constexpr std::uint32_t kHub = 0x400001;
constexpr std::uint32_t kMain = 0x600001;

}  // namespace

// 200 keys typed to the hub while a command works, then keys typed to the main window after a
// click there: Qt takes them all up afterwards, each with the window it was typed to.
TEST(TypedToWindows, EveryKeyHeldKeepsItsWindowHoweverMany)
{
    typedto::KeysWaiting waiting;
    constexpr int kToTheHub = 200;
    unsigned long stamp = 1000;
    for (int key = 0; key < kToTheHub; ++key) {
        waiting.Given(stamp, true, kHub);
        waiting.Given(stamp, false, kHub);   // pressed and let go within one millisecond
        ++stamp;
    }
    waiting.Given(stamp, true, kMain);
    waiting.Given(stamp + 5, false, kMain);
    EXPECT_EQ(waiting.Count(), 2 * kToTheHub + 2);
    for (unsigned long taken = 1000; taken < stamp; ++taken) {
        for (const bool press : {true, false})
            ASSERT_EQ(waiting.Taken(taken, press), kHub) << "the key stamped " << taken;
    }
    EXPECT_EQ(waiting.Taken(stamp, true), kMain);
    EXPECT_EQ(waiting.Taken(stamp + 5, false), kMain);
    EXPECT_EQ(waiting.Count(), 0u);
}

// A key Qt's plugin let go without handing it on is forgotten once a key typed after it is taken;
// a key never given tells nothing and forgets nothing.
TEST(TypedToWindows, AKeyNeverTakenIsForgottenWithTheNextTaken)
{
    typedto::KeysWaiting waiting;
    waiting.Given(10, true, kHub);
    waiting.Given(11, true, kMain);
    waiting.Given(12, false, kMain);
    EXPECT_EQ(waiting.Taken(99, true), std::nullopt);
    EXPECT_EQ(waiting.Count(), 3u);
    EXPECT_EQ(waiting.Taken(11, true), kMain);
    EXPECT_EQ(waiting.Count(), 1u);
    EXPECT_EQ(waiting.Taken(10, true), std::nullopt) << "forgotten";
    EXPECT_EQ(waiting.Taken(12, false), kMain);
    EXPECT_EQ(waiting.Count(), 0u);
}
