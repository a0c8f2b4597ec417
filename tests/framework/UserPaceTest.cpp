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
    using Held = UserPace::Held;
    const struct {
        const char* name;
        std::function<void(UserPace&)> heldDown;   // what the pieces before left down
        std::optional<Held> next;   // what the next piece says of the modifiers, as the gate asks its due
        std::optional<unsigned long> stamp;   // the next piece's; the one before is stamped 5000
        qint64 due;
    } rows[] = {
        {"a short pause, whole", [](UserPace&) {}, std::nullopt, 5180, kGivenAt + 180},
        {"a long pause, cut", [](UserPace&) {}, std::nullopt, 7000, kGivenAt + longest},
        {"a long pause with a button down, whole", [](UserPace& p) { p.ButtonsDown(true); }, std::nullopt, 7000, kGivenAt + 2000},
        {"a long pause with a key down, whole", [](UserPace& p) { p.KeyPressed(Qt::Key_Shift); }, std::nullopt, 7000, kGivenAt + 2000},
        {"a key let up again, cut", [](UserPace& p) { p.KeyPressed(Qt::Key_A); p.KeyReleased(Qt::Key_A); }, std::nullopt, 7000, kGivenAt + longest},
        {"a key down whose window lost the focus, cut",
         [](UserPace& p) { p.KeyPressed(Qt::Key_A); p.FocusLeft(); }, std::nullopt, 7000, kGivenAt + longest},
        {"a button down whose window lost the focus, cut",
         [](UserPace& p) { p.ButtonsDown(true); p.FocusLeft(); }, std::nullopt, 7000, kGivenAt + longest},
        // Alt+Tab: the window manager took Alt's release; the click after the pause says Alt is
        // not held, and the gate asks its due before it gives it.
        {"Alt's release taken by the window manager, then a click without Alt, cut",
         [](UserPace& p) { p.KeyPressed(Qt::Key_Alt); }, Held{Qt::NoModifier}, 7000, kGivenAt + longest},
        {"the Super key's release taken by the desktop, then a key without Meta, cut",
         [](UserPace& p) { p.KeyPressed(Qt::Key_Super_L); }, Held{Qt::NoModifier, Qt::Key_X}, 7000, kGivenAt + longest},
        {"Alt held through a click with Alt, whole",
         [](UserPace& p) { p.KeyPressed(Qt::Key_Alt); }, Held{Qt::AltModifier}, 7000, kGivenAt + 2000},
        {"Alt down, then a piece that says nothing of the modifiers, whole",
         [](UserPace& p) { p.KeyPressed(Qt::Key_Alt); }, std::nullopt, 7000, kGivenAt + 2000},
        // X11 stamps a key with the modifiers held before it: Alt's own release bears Alt.
        {"Alt down, then its own release, whole",
         [](UserPace& p) { p.KeyPressed(Qt::Key_Alt); }, Held{Qt::NoModifier, Qt::Key_Alt}, 7000, kGivenAt + 2000},
        {"a letter held through a click without modifiers, whole",
         [](UserPace& p) { p.KeyPressed(Qt::Key_A); }, Held{Qt::NoModifier}, 7000, kGivenAt + 2000},
        {"stamped the same, on the next pass", [](UserPace&) {}, std::nullopt, 5000, kGivenAt + 1},
        {"stamped earlier, on the next pass", [](UserPace&) {}, std::nullopt, 4000, kGivenAt + 1},
        {"no stamp, on the next pass", [](UserPace&) {}, std::nullopt, std::nullopt, kGivenAt + 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        UserPace pace;
        EXPECT_EQ(pace.DueFor(5000), 0) << "nothing given before: at once";
        pace.Given(5000, kGivenAt);
        row.heldDown(pace);
        EXPECT_EQ(pace.DueFor(row.stamp, row.next), row.due);
    }
}

// In the gate's order: a piece's due is asked before it is given, and what it says of the
// modifiers is noted as it is given. Alt+Tab, the window manager taking Alt's release, a pause,
// a click without Alt: the pause before the click is cut; the pause after the click too, and one
// after a click with Alt whole.
TEST(UserPace, AKeyWhoseReleaseTheWindowManagerTookIsUpForThePauseBeforeThePieceThatSaysSo)
{
    const qint64 longest = UserPace::LongestPauseMs();
    UserPace pace;
    const auto give = [&pace](unsigned long stamp, std::optional<UserPace::Held> held) {
        const qint64 due = pace.DueFor(stamp, held);
        if (held)
            pace.ModifiersHeld(*held);
        pace.Given(stamp, due);
        return due;
    };
    // Alt's press: X11 stamps it with the modifiers held before it.
    pace.KeyPressed(Qt::Key_Alt);
    EXPECT_EQ(give(5000, UserPace::Held{Qt::NoModifier, Qt::Key_Alt}), 0);
    EXPECT_EQ(give(9000, UserPace::Held{Qt::NoModifier}), longest) << "the pause before the click, cut";
    EXPECT_EQ(give(13000, UserPace::Held{Qt::NoModifier}), 2 * longest) << "the pause after it, cut";
    pace.KeyPressed(Qt::Key_Alt);
    EXPECT_EQ(give(13100, UserPace::Held{Qt::NoModifier, Qt::Key_Alt}), 2 * longest + 100);
    EXPECT_EQ(give(15100, UserPace::Held{Qt::AltModifier}), 2 * longest + 2100) << "Alt held through the pause: whole";
}

// A piece without a stamp between two stamped ones leaves the pause between those whole.
TEST(UserPace, APieceWithoutAStampKeepsThePauseAroundIt)
{
    UserPace pace;
    pace.Given(5000, 10000);
    pace.Given(std::nullopt, 10001);
    EXPECT_EQ(pace.DueFor(5250), 10250);
}

// The time the program takes over a piece, and a late pass of the loop, come out of the pause
// after it and never stretch the next: "c" pressed, its release given once the press was handled
// 60 ms on, "k" pressed 290 ms after that release by the stamps comes as long after "c" as the user
// typed it; "k" given 9 ms late, the letter after it keeps its place. A pause cut for being longer
// than every gesture counts from the moment the piece before was given, so that it stays longer.
TEST(UserPace, EachPauseRunsFromWhenThePieceBeforeWasDueNotFromWhenItWasHandled)
{
    const qint64 longest = UserPace::LongestPauseMs();
    UserPace pace;
    pace.Given(1000, 10000);   // c's press
    EXPECT_EQ(pace.DueFor(1001), 10001);
    pace.Given(1001, 10060);   // its release, once the press was handled
    EXPECT_EQ(pace.DueFor(1291), 10291) << "k as long after c as typed";
    pace.Given(1291, 10300);   // k, late on a busy machine
    EXPECT_EQ(pace.DueFor(1292), 10301) << "its release on a pass of its own";
    pace.Given(1292, 10301);
    EXPECT_EQ(pace.DueFor(1592), 10592) << "the letter after k as long after k as typed";
    EXPECT_EQ(pace.DueFor(1292 + 4000), 10301 + longest) << "a long pause, cut, from when the piece before was given";
}

// Input the user gave while a command worked is given back once it is over: its pace starts from
// the moment its first stamped piece is given, however long ago the pieces before it were due.
TEST(UserPace, InputGivenWhileACommandWorkedKeepsItsPausesFromWhenItIsGivenBack)
{
    UserPace pace;
    pace.Given(1000, 10000);   // the press that started the command
    pace.StartAfresh();
    EXPECT_EQ(pace.DueFor(1040), 10040) << "as the pace had it due, which the command's end is past";
    pace.Given(1040, 12000);   // its release, once the command was over
    pace.Given(std::nullopt, 12001);
    EXPECT_EQ(pace.DueFor(1440), 12400) << "the letter after the release as long after it as the user gave it";
    pace.Given(1440, 12420);
    EXPECT_EQ(pace.DueFor(1831), 12791) << "and the next from when the letter was due";
}
