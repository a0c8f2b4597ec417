// Requests from the window manager: a close box that is not there, and the last window going.

#include "framework/TestWindows.h"
#include "support/Patience.h"

#include <QCloseEvent>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The window manager asks the window to close (its close box, Alt+F4, a task bar's Close).
void RequestClose(Window* w)
{
    QCloseEvent request;
    QCoreApplication::sendEvent(w->host(), &request);
}

struct DesignedCloseBox {
    explicit DesignedCloseBox(bool on) { frmKeys::designedCloseBox = on; }
    ~DesignedCloseBox() { frmKeys::designedCloseBox = true; }
};

}  // namespace

TEST(WindowManager, AWindowWithoutACloseBoxCannotBeClosedFromOutside)
{
    const DesignedCloseBox none(false);
    frmKeys* w = frmKeys::instance();
    frmProbe::instance();   // another window on screen
    RequestClose(w);
    EXPECT_TRUE(frmKeys::exists());
    EXPECT_TRUE(w->Visible());

    // Its own way out still closes it.
    w->Close();
    EXPECT_FALSE(frmKeys::exists());
}

TEST(WindowManager, ClosingTheLastShownWindowEndsTheProgram)
{
    frmKeys* keysWindow = frmKeys::instance();
    frmProbe* probe = frmProbe::instance();
    RequestClose(keysWindow);
    EXPECT_FALSE(frmKeys::exists());
    QTest::qWait(0);
    EXPECT_FALSE(Application::QuitRequested()) << "another window is still on screen";

    // The other window's own Exit, as the glossary's closes it.
    probe->cmdCloseSelf->Push();
    ASSERT_TRUE(patience::WaitFor([] { return Application::QuitRequested(); }));
    EXPECT_TRUE(Window::OpenWindows().isEmpty());
}

TEST(WindowManager, AHandlerThatClosesOneWindowAndShowsAnotherRunsOn)
{
    frmProbe* probe = frmProbe::instance();
    probe->Close();
    frmKeys::instance();   // the way back, in the same handler
    QTest::qWait(0);
    QCoreApplication::processEvents();
    EXPECT_FALSE(Application::QuitRequested());
    EXPECT_TRUE(frmKeys::instance()->Visible());
}
