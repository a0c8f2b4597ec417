// Input that waited comes back as long after the piece before it as the user gave it; only a pause
// with nothing held down, longer than every gesture Qt times, is cut to about that gesture's time.

#include "framework/UserPace.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

TEST(UserPace, EachPieceComesAsLongAfterTheOneBeforeAsTheUserGaveIt)
{
    const qint64 longest = UserPace::LongestPauseMs();
    constexpr qint64 kGivenAt = 10000;
    const struct {
        const char* name;
        std::function<void(UserPace&)> heldDown;
        std::optional<unsigned long> stamp;   // the next piece's; the one before is stamped 5000
        qint64 due;
    } rows[] = {
        {"a short pause, whole", [](UserPace&) {}, 5180, kGivenAt + 180},
        {"a long pause, cut", [](UserPace&) {}, 7000, kGivenAt + longest},
        {"a long pause with a button down, whole", [](UserPace& p) { p.ButtonsDown(true); }, 7000, kGivenAt + 2000},
        {"a long pause with a key down, whole", [](UserPace& p) { p.KeyPressed(Qt::Key_Shift); }, 7000, kGivenAt + 2000},
        {"a key let up again, cut", [](UserPace& p) { p.KeyPressed(Qt::Key_A); p.KeyReleased(Qt::Key_A); }, 7000, kGivenAt + longest},
        {"a key down whose window lost the focus, cut",
         [](UserPace& p) { p.KeyPressed(Qt::Key_A); p.FocusLeft(); }, 7000, kGivenAt + longest},
        {"a button down whose window lost the focus, cut",
         [](UserPace& p) { p.ButtonsDown(true); p.FocusLeft(); }, 7000, kGivenAt + longest},
        // Alt+Tab: the window manager took Alt's release; the click after it says Alt is not held.
        {"Alt's release taken by the window manager, then a click without Alt, cut",
         [](UserPace& p) { p.KeyPressed(Qt::Key_Alt); p.ModifiersHeld(Qt::NoModifier); }, 7000, kGivenAt + longest},
        {"the Super key's release taken by the desktop, then a key without Meta, cut",
         [](UserPace& p) { p.KeyPressed(Qt::Key_Super_L); p.ModifiersHeld(Qt::NoModifier, Qt::Key_X); }, 7000, kGivenAt + longest},
        {"Alt held through a click with Alt, whole",
         [](UserPace& p) { p.KeyPressed(Qt::Key_Alt); p.ModifiersHeld(Qt::AltModifier); }, 7000, kGivenAt + 2000},
        // X11 stamps a key with the modifiers held before it: Alt's own press leaves Alt out.
        {"Alt's own press, whole",
         [](UserPace& p) { p.KeyPressed(Qt::Key_Alt); p.ModifiersHeld(Qt::NoModifier, Qt::Key_Alt); }, 7000, kGivenAt + 2000},
        {"a letter held through a click without modifiers, whole",
         [](UserPace& p) { p.KeyPressed(Qt::Key_A); p.ModifiersHeld(Qt::NoModifier); }, 7000, kGivenAt + 2000},
        {"stamped the same, on the next pass", [](UserPace&) {}, 5000, kGivenAt + 1},
        {"stamped earlier, on the next pass", [](UserPace&) {}, 4000, kGivenAt + 1},
        {"no stamp, on the next pass", [](UserPace&) {}, std::nullopt, kGivenAt + 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        UserPace pace;
        EXPECT_EQ(pace.DueFor(5000), 0) << "nothing given before: at once";
        pace.Given(5000, kGivenAt);
        row.heldDown(pace);
        EXPECT_EQ(pace.DueFor(row.stamp), row.due);
    }
}

// A piece without a stamp between two stamped ones leaves the pause between those whole.
TEST(UserPace, APieceWithoutAStampKeepsThePauseAroundIt)
{
    UserPace pace;
    pace.Given(5000, 10000);
    pace.Given(std::nullopt, 10001);
    EXPECT_EQ(pace.DueFor(5250), 10250);
}
