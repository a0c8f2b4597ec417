// A window resized while a command works: what the window manager does at the user's hand (a
// corner dragged, a maximise by the title bar) moves controls where the user then aims, and a
// click held there acts as given once the command is over; what the command itself does to its
// window and controls is still the command's.

#include "framework/CommandGate.h"
#include "framework/Framework.h"
#include "framework/UserPace.h"
#include "framework/WindowHost.h"
#include "support/InputAtYield.h"
#include "support/Patience.h"
#include "support/RealInput.h"

#include <QCoreApplication>
#include <QStringList>
#include <gtest/gtest.h>

#include <functional>

namespace {

// A button kept near the lower right corner whatever the window's size, one in its middle, and one
// across it, as a window that rescales its controls keeps them; "Work" yields a few times.
class frmCornered : public Window {
    QV_WINDOW(frmCornered)
public:
    PushButton* cmdWork = nullptr;
    PushButton* cmdCorner = nullptr;
    PushButton* cmdMiddle = nullptr;
    PushButton* cmdAcross = nullptr;
    QStringList log;
    int cornerInset = 90;   // from the right edge
    int acrossInset = 10;   // from either edge
    std::function<void(frmCornered*)> beforeYielding;   // what "Work" does to its window first
    std::function<void(frmCornered*)> afterYielding;    // and last

    void cmdWork_Action()
    {
        if (beforeYielding)
            beforeYielding(this);
        for (int row = 1; row <= 3; ++row)
            Application::Yield();
        if (afterYielding)
            afterYielding(this);
        log << QStringLiteral("worked");
    }
    void cmdCorner_Action() { log << QStringLiteral("corner"); }
    void cmdAcross_Action() { log << QStringLiteral("across"); }
    void PlaceTheCorner() { cmdCorner->SetGeometry(Width() - cornerInset, Height() - 30, 80, 20); }
    void PlaceTheMiddle() { cmdMiddle->SetGeometry(Width() / 2 - 40, Height() / 2 - 10, 80, 20); }
    void PlaceAcross() { cmdAcross->SetGeometry(acrossInset, Height() - 60, Width() - 2 * acrossInset, 20); }

protected:
    void Layout() override
    {
        SetTitle(QStringLiteral("Cornered"));
        SetSize(400, 200);
    }

    void CreateControls() override
    {
        cmdWork = Add<PushButton>(QStringLiteral("cmdWork"), nullptr, 10, 10, 80, 20);
        QV_BIND(cmdWork, Action);
        cmdCorner = Add<PushButton>(QStringLiteral("cmdCorner"), nullptr, 310, 170, 80, 20);
        QV_BIND(cmdCorner, Action);
        cmdMiddle = Add<PushButton>(QStringLiteral("cmdMiddle"), nullptr, 160, 90, 80, 20);
        cmdAcross = Add<PushButton>(QStringLiteral("cmdAcross"), nullptr, 10, 140, 380, 20);
        QV_BIND(cmdAcross, Action);
    }

    void HandleResized() override
    {
        PlaceTheCorner();
        PlaceTheMiddle();
        PlaceAcross();
    }
};

// "Work" narrows the button across the window and widens it back as it ends.
void narrowAcross(frmCornered* w)
{
    w->acrossInset = 100;
    w->PlaceAcross();
}

void widenAcross(frmCornered* w)
{
    w->acrossInset = 10;
    w->PlaceAcross();
}

// The user clicks "Work" and does `meanwhile` while it works (at its first yield); returns once
// the input held for it has been given back.
void workWhileTheUserActs(frmCornered* w, const std::function<void()>& meanwhile)
{
    real::ActivateAsAWindowManagerDoes(w->host());
    // The user clicks "Work" a while after the row before, longer than the pace keeps a pause
    // with nothing down: given at once, the click would wait its turn behind the click held
    // the row before (given back late on a busy machine) and start the work late, and the
    // click after it, stamped a second later, would rightly count as given after the work
    // would have ended idle, meeting it done whoever moved the button.
    real::Wait(int(UserPace::LongestPauseMs()) + 100);
    const InputAtYield input(meanwhile);
    real::Click(w->cmdWork);
    ASSERT_TRUE(input.Sent()) << "the work yielded";
    ASSERT_TRUE(patience::WaitFor([] { return !commands::HeldInputWaits(); }));
}

}  // namespace

// While "Work" works, the window is resized and the user clicks the corner button where it then
// stands, or clicked it where it stood before the user's own resize: by the user's hand the click
// acts, as given once the work is over; where "Work" resized its window or moved the button
// itself, the click meets the command's change and is dropped.
TEST(HeldAcrossAResize, AClickWhereTheUsersResizeMovedAControlActsOneWhereTheCommandMovedItIsDropped)
{
    const struct {
        const char* name;
        std::function<void(frmCornered*)> command;   // at the command's start
        std::function<void(frmCornered*)> user;      // at its first yield, before the click
        bool acts;
        bool clickFirst = false;   // the click comes before `user`
    } rows[] = {
        {"the user clicks, then drags the corner larger", nullptr, [](frmCornered* w) { real::DragCorner(w, QSize(160, 90)); }, true, true},
        {"the user clicks, then drags the corner smaller", nullptr, [](frmCornered* w) { real::DragCorner(w, QSize(-120, -60)); }, true,
         true},
        {"the user clicks, then maximises it by the title bar", nullptr, [](frmCornered* w) { real::MaximiseByTitleBar(w); }, true, true},
        {"the user drags the corner", nullptr, [](frmCornered* w) { real::DragCorner(w, QSize(160, 90)); }, true},
        {"the user maximises it by the title bar", nullptr, [](frmCornered* w) { real::MaximiseByTitleBar(w); }, true},
        {"the user drags the corner twice", nullptr,
         [](frmCornered* w) {
             real::DragCorner(w, QSize(60, 30));
             real::DragCorner(w, QSize(100, 60));
         },
         true},
        {"the command maximises its window", [](frmCornered* w) { w->Maximize(); }, [](frmCornered*) { real::Pump(); }, false},
        {"the command resizes its window", [](frmCornered* w) { w->SetSize(560, 290); }, [](frmCornered*) { real::Pump(); }, false},
        // The corner button comes where the middle one stood when the command greyed it.
        {"the command greys the middle button, the user drags the corner to it", [](frmCornered* w) { w->cmdMiddle->SetEnabled(false); },
         [](frmCornered* w) { real::DragCorner(w, QSize(-140, -80)); }, true},
        {"the command moves the button, the user drags the corner",
         [](frmCornered* w) {
             w->cornerInset = 190;
             w->PlaceTheCorner();
         },
         [](frmCornered* w) { real::DragCorner(w, QSize(160, 90)); }, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        frmCornered* w = frmCornered::instance();
        w->beforeYielding = row.command;
        const QRect placedAtStart = w->cmdCorner->widget()->geometry();
        QRect placedAtTheClick;
        workWhileTheUserActs(w, [&] {
            if (row.clickFirst)
                real::Click(w->cmdCorner);
            row.user(w);
            placedAtTheClick = w->cmdCorner->widget()->geometry();
            if (!row.clickFirst)
                real::Click(w->cmdCorner);
        });
        EXPECT_FALSE(placedAtTheClick.intersects(placedAtStart)) << "the button moved off the spot clicked";
        EXPECT_EQ(w->log.join(", ").toStdString(), row.acts ? "worked, corner" : "worked");
        w->Close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// "Work" narrows the button across the window as it begins and widens it back as it ends, while
// the user's resize stretches it: given right after the work, a click on it acts, and so does one
// held, wherever the user clicked it. Kept narrow, the button is the command's change.
TEST(HeldAcrossAResize, AChangeTheCommandUndoesUnderTheUsersResizeHoldsNoClick)
{
    const struct {
        const char* name;
        std::function<void(frmCornered*)> user;   // at the first yield, around the click
        bool clickFirst = false;                   // the click comes before `user`
        bool widenedBack = true;
    } rows[] = {
        {"the user drags the corner larger", [](frmCornered* w) { real::DragCorner(w, QSize(160, 90)); }},
        {"the user clicks, then drags the corner larger", [](frmCornered* w) { real::DragCorner(w, QSize(160, 90)); }, true},
        {"the user drags the corner smaller", [](frmCornered* w) { real::DragCorner(w, QSize(-120, -60)); }},
        {"the user maximises it by the title bar", [](frmCornered* w) { real::MaximiseByTitleBar(w); }},
        {"the command keeps it narrow", [](frmCornered* w) { real::DragCorner(w, QSize(160, 90)); }, false, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        frmCornered* w = frmCornered::instance();
        w->beforeYielding = narrowAcross;
        w->afterYielding = row.widenedBack ? widenAcross : nullptr;
        workWhileTheUserActs(w, [&] {
            if (row.clickFirst)
                real::Click(w->cmdAcross);
            row.user(w);
            if (!row.clickFirst)
                real::Click(w->cmdAcross);
        });
        EXPECT_EQ(w->log.join(", ").toStdString(), row.widenedBack ? "worked, across" : "worked");
        w->Close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
