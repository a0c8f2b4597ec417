#include "framework/HeldRhythm.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPointer>
#include <QStyleHints>
#include <QTimerEvent>

#include <vector>

namespace rhythm {

namespace {

struct DoubleClick {
    QPointer<QObject> receiver;
    unsigned long stamp = 0;
};

DoubleClick& last()
{
    static DoubleClick click;
    return click;
}

int doubleClickTime()
{
    return QGuiApplication::styleHints()->mouseDoubleClickInterval();
}

// What times the triple click: a line field itself; for a text area (its viewport takes the
// clicks) or a selectable label, the text control beside or under the receiver.
std::vector<QObject*> gestureTimersOf(QObject* receiver)
{
    std::vector<QObject*> owners;
    if (qobject_cast<QLineEdit*>(receiver))
        owners.push_back(receiver);
    for (QObject* around : {receiver, receiver->parent()}) {
        if (!around)
            continue;
        for (QObject* child : around->findChildren<QObject*>(Qt::FindDirectChildrenOnly)) {
            if (child->inherits("QWidgetTextControl"))
                owners.push_back(child);
        }
    }
    return owners;
}

}  // namespace

void DoubleClicked(QObject* receiver, unsigned long stamp)
{
    last() = {receiver, stamp};
}

void EndGesturesTheUserOutwaited(unsigned long stamp)
{
    DoubleClick& click = last();
    const int interval = doubleClickTime();
    if (!click.receiver || stamp <= click.stamp || stamp - click.stamp <= static_cast<unsigned long>(interval))
        return;
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    for (QObject* owner : gestureTimersOf(click.receiver)) {
        // The triple-click timer is the one armed for the double-click time; told it is due, the
        // widget stops it, as when it runs out.
        for (const QAbstractEventDispatcher::TimerInfo& timer : dispatcher->registeredTimers(owner)) {
            if (timer.interval != interval)
                continue;
            QTimerEvent due(timer.timerId);
            QCoreApplication::sendEvent(owner, &due);
        }
    }
    click = {};
}

}  // namespace rhythm
