// The desktop's own colour chooser and file dialog, on a real X server with a window manager and
// the desktop's theme (scripts/real-x-dialogs): each closes on every way out, any number of times
// in a run, while the program's timers tick and its windows repaint.

#include "desktop/ProgramLoop.h"
#include "desktop/XSession.h"
#include "framework/Framework.h"
#include "framework/WindowHost.h"
#include "support/TestResponder.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

// A window that repaints on a repeating timer, counting both from any thread.
class Ticking : public QWidget {
public:
    std::atomic<int> ticks{0};
    std::atomic<int> paints{0};

    Ticking()
    {
        setWindowTitle(QStringLiteral("Ticking"));
        resize(120, 60);
        connect(&timer_, &QTimer::timeout, this, [this] {
            ++ticks;
            update();
        });
        timer_.start(100);
        show();
    }
    void Stop() { timer_.stop(); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        ++paints;
        QPainter(this).fillRect(rect(), ticks % 2 ? Qt::darkGreen : Qt::darkBlue);
    }

private:
    QTimer timer_;
};

// What the user saw of one dialog, told from the user's own thread.
struct Seen {
    bool shown = false;
    int ticksWhileUp = 0;
    int paintsWhileUp = 0;
    bool gone = false;
};

// The user's side of one dialog: waits for it, watches the program for a second, closes it
// `closeIt`'s way and waits for it to leave the screen. A dialog that stays up with the program
// stuck in it ends the run: nothing else could close it.
Seen UseAndClose(const std::string& title, Ticking& ticking, const std::function<void(const std::string&)>& closeIt,
                 const std::atomic<bool>& returned)
{
    Seen seen;
    const std::optional<std::string> id = xsession::WindowTitled(title);
    if (!id) {
        std::fprintf(stderr, "the dialog \"%s\" never showed\n", title.c_str());
        std::_Exit(1);
    }
    seen.shown = true;
    Pause(300);   // the dialog settles and takes the focus
    const int ticks = ticking.ticks;
    const int paints = ticking.paints;
    // A tick and a paint while it is up show the program alive; how many come in a while is the
    // machine's load, not the program's, so the user waits for one of each, 10 s at most.
    for (int waited = 0; waited < patience::Ms() && (ticking.ticks == ticks || ticking.paints == paints); waited += 50)
        Pause(50);
    seen.ticksWhileUp = ticking.ticks - ticks;
    seen.paintsWhileUp = ticking.paints - paints;
    closeIt(*id);
    seen.gone = xsession::LeavesScreen(*id);
    for (int waited = 0; !returned && waited < patience::Ms(); waited += 100)
        Pause(100);
    if (!returned) {
        std::fprintf(stderr, "the dialog \"%s\" did not return: %s\n", title.c_str(),
                     seen.gone ? "it left the screen" : "it is still on screen");
        std::_Exit(1);
    }
    return seen;
}

struct Way {
    const char* name;
    std::function<void(const std::string&)> close;
};

// The three ways out of a dialog, in the order a user tries them: Escape and "Cancel" three
// times each, then the close box. GTK's dialogs put "Cancel" left of the accepting button in the
// bottom right corner.
std::vector<Way> WaysOut()
{
    constexpr int kCancelFromRight = 140;
    constexpr int kCancelFromBottom = 24;
    const Way escape{"Escape", [](const std::string& id) { xsession::KeyIn(id, "Escape"); }};
    const Way cancel{"Cancel", [](const std::string& id) { xsession::ClickIn(id, -kCancelFromRight, -kCancelFromBottom); }};
    const Way closeBox{"the close box", [](const std::string& id) { xsession::ClickCloseBox(id); }};
    return {escape, escape, escape, cancel, cancel, cancel, closeBox};
}

struct DesktopDialog {
    const char* title;
    std::function<bool()> open;   // true when the dialog returned a choice
};

}  // namespace

TEST(DesktopDialogs, CloseOnEveryWayOutWhileTheProgramGoesOn)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb")) << "run by scripts/real-x-dialogs";
    Ticking ticking;
    const DesktopDialog dialogs[] = {
        {"Title Color", [] { return Dialogs::SelectColor(QStringLiteral("Title Color"), Qt::red).has_value(); }},
        {"Attach a Picture", [] {
             return !Dialogs::OpenFile(QDir::homePath(), QStringLiteral("Pictures (*.png *.jpg)"), QStringLiteral("Attach a Picture")).isEmpty();
         }},
    };
    for (DesktopDialog dialog : dialogs) {
        for (const Way& way : WaysOut()) {
            SCOPED_TRACE(std::string(dialog.title) + ", closed by " + way.name);
            Responder().QueueRealDialog();
            std::atomic<bool> returned{false};
            std::atomic<bool> done{false};
            Seen seen;
            std::thread user([&] {
                seen = UseAndClose(dialog.title, ticking, way.close, returned);
                done = true;
            });
            const bool chosen = dialog.open();
            returned = true;
            // The program goes on while the user watches the dialog leave.
            RunUntil([&done] { return done.load(); });
            user.join();
            EXPECT_TRUE(seen.shown);
            EXPECT_FALSE(chosen);
            EXPECT_TRUE(seen.gone) << "the dialog stays on screen";
            EXPECT_GE(seen.ticksWhileUp, 1) << "a 100 ms timer stood still";
            EXPECT_GE(seen.paintsWhileUp, 1) << "no window repainted on it";
        }
    }
}
