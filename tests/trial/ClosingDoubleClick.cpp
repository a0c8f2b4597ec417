#include "trial/ClosingDoubleClick.h"

#include "trial/SessionOutcome.h"
#include "trial/Targets.h"
#include "trial/TrialLog.h"
#include "trial/UserGestures.h"
#include "trial/WidgetEvents.h"
#include "trial/WindowSystem.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMouseEvent>
#include <QPointer>

#include <algorithm>
#include <vector>

namespace trial {

namespace {

// From the first press to the second: well within any double-click time.
constexpr int kSecondPressAfterMs = 60;

using Windows = std::vector<QPointer<QWidget>>;

// The first press of the double-click: whether it reached its button. Input queued before it (a
// Space to the same button, say) may have closed the window first; the press then found it gone.
struct FirstPress {
    QPointer<QWidget> button;
    int stamp = -1;
    bool reached = false;
};

FirstPress& firstPress()
{
    static FirstPress f;
    return f;
}

// The double-click whose second press is watched: the windows it could uncover (on screen before
// it, other than the button's), and the stamps of its second press and release.
struct Armed {
    QString button;   // the button double-clicked, described
    Windows beneath;
    int pressStamp = -1;
    int releaseStamp = -1;
    QPointer<QWidget> reached;   // the first widget the second press reached
};

Armed& armed()
{
    static Armed a;
    return a;
}

bool contains(const Windows& windows, const QWidget* window)
{
    return window && std::find(windows.begin(), windows.end(), window) != windows.end();
}

[[noreturn]] void failed(const QString& what, QWidget* widget)
{
    EndSession(SecondPressBeneath, QStringLiteral("FAILED: the double-click on %1 closed its window, and %2 %3 of the window it uncovered")
                                       .arg(armed().button, what, Described(widget)));
}

void see(QWidget* widget, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick && type != QEvent::MouseButtonRelease)
        return;
    Armed& a = armed();
    const auto stamp = static_cast<QMouseEvent*>(event)->timestamp();
    FirstPress& first = firstPress();
    if (type == QEvent::MouseButtonPress && stamp == quint64(first.stamp) && widget == first.button)
        first.reached = true;
    if (stamp != quint64(a.pressStamp) && stamp != quint64(a.releaseStamp))
        return;
    if (!a.reached && type != QEvent::MouseButtonRelease)
        a.reached = widget;
    if (contains(a.beneath, widget->window()))
        failed(type == QEvent::MouseButtonRelease ? QStringLiteral("its second release reached")
                                                  : QStringLiteral("its second press reached"),
               widget);
}

Windows windowsOnScreen(const QWidget* except)
{
    Windows windows;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w != except && w->isVisible() && w->windowType() != Qt::ToolTip)
            windows.emplace_back(w);
    }
    return windows;
}

// Any button of the uncovered windows clicked while the second press and release are sent, unless
// other input came meanwhile (inside a loop the press started) and may have clicked it.
class ClickedBeneath {
public:
    explicit ClickedBeneath(const Windows& beneath)
    {
        const int inputs = InputsLogged();
        for (QWidget* w : QApplication::allWidgets()) {
            auto* button = qobject_cast<QAbstractButton*>(w);
            if (!button || !contains(beneath, button->window()))
                continue;
            const QPointer<QAbstractButton> watched(button);
            connections_.push_back(QObject::connect(button, &QAbstractButton::clicked, [watched, inputs] {
                if (watched && InputsLogged() == inputs)
                    failed(QStringLiteral("clicked"), watched);
            }));
        }
    }

    ~ClickedBeneath()
    {
        for (const QMetaObject::Connection& c : connections_)
            QObject::disconnect(c);
    }

    ClickedBeneath(const ClickedBeneath&) = delete;
    ClickedBeneath& operator=(const ClickedBeneath&) = delete;

private:
    std::vector<QMetaObject::Connection> connections_;
};

}  // namespace

bool ClosesItsWindow(const QAbstractButton* button)
{
    static const QStringList closing = {QStringLiteral("ok"),   QStringLiteral("save"),  QStringLiteral("cancel"),
                                        QStringLiteral("exit"), QStringLiteral("close"), QStringLiteral("done")};
    return closing.contains(QString(button->text()).remove(QLatin1Char('&')).trimmed().toLower());
}

void WatchSecondPresses()
{
    WatchWidgetEvents(see);
}

void DoubleClickClosing(QAbstractButton* button, QPoint at)
{
    const OneGesture gesture;
    const int inputs = InputsLogged();
    const QPointer<QWidget> first(button->window());
    // A dialog's button is named by its class alone: its dialog's says where it is.
    const QString name = Described(button);
    const QString described = NameOf(button).contains(QLatin1Char('.')) ? name : name + QStringLiteral(" of a ") + ClassName(first);
    const QPoint global = button->mapToGlobal(at);
    const Windows before = windowsOnScreen(first);
    Activate(first);
    const int stamp = StampOnItsOwn(global);
    firstPress() = {button, stamp, false};
    {
        // The program runs between the press and its release: the button is held meanwhile.
        const HandDown hand;
        PressAt(first, global, stamp);
        ReleaseAt(first, global, stamp + kHeldDownMs);
    }
    LetPendingRun();

    // Closed by the first click: not before it came, by the input queued ahead of it.
    const bool gone = !first || !first->isVisible();
    const bool closed = gone && firstPress().reached;
    // Input that came meanwhile answered what the first click opened: no double-click is left.
    const bool alone = InputsLogged() == inputs;
    QWidget* top = WindowOnTopAt(global);
    if (!top) {
        Log(QStringLiteral("  the window closed; the second press falls on the bare desktop"));
        return;
    }
    Armed& a = armed();
    a = {described, {}, StampAfter(kSecondPressAfterMs), 0, nullptr};
    a.releaseStamp = a.pressStamp + kHeldDownMs;
    // Only the windows the closed one lay over: not one the click opened. A window still on
    // screen uncovered nothing.
    for (const QPointer<QWidget>& w : before) {
        if (closed && alone && w && w->isVisible())
            a.beneath.push_back(w);
    }
    Log(QStringLiteral("  the window %1%2; the second press goes to %3%4")
            .arg(closed ? QStringLiteral("closed") : gone ? QStringLiteral("had closed before the first press came") : QStringLiteral("stayed"),
                 alone ? QString() : QStringLiteral(" after other input, not judged"), Described(top),
                 contains(a.beneath, top) ? QStringLiteral(" (uncovered)") : QString()));
    Activate(top);
    {
        const ClickedBeneath watch(a.beneath);
        const HandDown hand;
        PressAt(top, global, a.pressStamp);
        ReleaseAt(top, global, a.releaseStamp);
    }
    Log(QStringLiteral("  the second press reached %1").arg(a.reached ? Described(a.reached) : QStringLiteral("nothing at once")));
}

}  // namespace trial
