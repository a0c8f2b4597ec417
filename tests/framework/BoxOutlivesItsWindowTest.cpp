// A box a command waits in stands over the window that was active when it came up. That window
// may go while the box's call is still under way: the user lets the box go and closes the window
// before the command is back from the box (a loop nested in the box's takes both), or the
// window's own repeating timer closes it while the box is up. The box must not go with the
// window: it belongs to the call that shows it.

#include "framework/Framework.h"
#include "support/Patience.h"
#include "support/RealInput.h"
#include "support/ShownText.h"
#include "support/TestResponder.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

class frmAsking : public Window {
    QV_WINDOW(frmAsking)
public:
    PushButton* cmdTell = nullptr;
    PushButton* cmdAsk = nullptr;
    Timer* tmrLeave = nullptr;
    static inline QStringList log;

    // The program's commands check after a box whether their window is still there.
    void cmdTell_Action()
    {
        const QPointer<Window> alive(this);
        Dialogs::MsgBox(QStringLiteral("Done."));
        log << (alive ? QStringLiteral("told, window still there") : QStringLiteral("told, window gone"));
    }
    void cmdAsk_Action()
    {
        const QPointer<Window> alive(this);
        const bool yes = Dialogs::MsgBoxYesNo(QStringLiteral("Go on?"));
        log << QStringLiteral("asked: %1, window %2").arg(yes ? "yes" : "no", alive ? "still there" : "gone");
    }
    void tmrLeave_Action() { Close(); }

protected:
    void Layout() override
    {
        SetTitle(QStringLiteral("Asking"));
        SetSize(300, 120);
    }

    void CreateControls() override
    {
        cmdTell = Add<PushButton>(QStringLiteral("cmdTell"), nullptr, 10, 10, 80, 20);
        QV_BIND(cmdTell, Action);
        cmdAsk = Add<PushButton>(QStringLiteral("cmdAsk"), nullptr, 110, 10, 80, 20);
        QV_BIND(cmdAsk, Action);
        tmrLeave = Add<Timer>(QStringLiteral("tmrLeave"), nullptr, 0, 0, 0, 0);
        QV_BIND(tmrLeave, Action);
    }
};

}  // namespace

TEST(BoxOutlivesItsWindow, TheWindowClosedWhileItsBoxIsAnsweredGoesAloneAndTheCommandSeesItGone)
{
    enum class Goes { ClosedByTheUserOnceTheBoxWent, ClosedByItsTimerWhileTheBoxIsUp };
    const struct {
        const char* name;
        PushButton* frmAsking::*button;
        Goes goes;
        const char* logged;
    } rows[] = {
        {"a message, let go, then the window closed", &frmAsking::cmdTell, Goes::ClosedByTheUserOnceTheBoxWent, "told, window gone"},
        {"a Yes/No question, let go, then the window closed", &frmAsking::cmdAsk, Goes::ClosedByTheUserOnceTheBoxWent,
         "asked: no, window gone"},
        {"a message, the window closed by its timer", &frmAsking::cmdTell, Goes::ClosedByItsTimerWhileTheBoxIsUp, "told, window gone"},
        {"a Yes/No question, the window closed by its timer", &frmAsking::cmdAsk, Goes::ClosedByItsTimerWhileTheBoxIsUp,
         "asked: no, window gone"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        frmAsking::log.clear();
        frmAsking* w = frmAsking::instance();
        const QPointer<frmAsking> window(w);
        bool boxShown = false;
        bool goneWhileAnswering = false;
        shown::OnTheRealBox(
            [&](QMessageBox* box) {
                boxShown = true;
                EXPECT_EQ(box->parentWidget(), window ? window->host() : nullptr) << "the box stands over the window";
                if (row.goes == Goes::ClosedByItsTimerWhileTheBoxIsUp) {
                    window->tmrLeave->SetPeriod(20);
                    window->tmrLeave->SetMode(Timer::ModeMultiple);
                    // The box's own loop runs the timer; a box left up would hold the test.
                    QTimer::singleShot(patience::Ms(), box, [box] {
                        ADD_FAILURE() << "the box stayed up after its window went";
                        box->reject();
                    });
                    return;
                }
                // Escape lets the box go; the close box then reaches the window, no longer blocked.
                real::Key(box, Qt::Key_Escape);
                real::CloseBox(window);
                real::Pump();
                goneWhileAnswering = !window;
            },
            [&] { real::Click(w->*row.button); });
        real::Pump();
        EXPECT_TRUE(boxShown);
        if (row.goes == Goes::ClosedByTheUserOnceTheBoxWent) {
            EXPECT_TRUE(goneWhileAnswering) << "the window went before the box's call returned";
        }
        EXPECT_EQ(frmAsking::log.join(", ").toStdString(), row.logged);
        Window::CloseAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Responder().Clear();
    }
}
