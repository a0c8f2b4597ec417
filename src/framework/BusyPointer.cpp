#include "framework/BusyPointer.h"

#include <QApplication>
#include <QElapsedTimer>

namespace {

// How long a command may hold input before the pointer shows that the program is busy.
constexpr qint64 kBusyAfterMs = 200;

struct BusyPointer {
    QElapsedTimer since;   // the outermost command's start, or the end of the last wait for the user
    bool shown = false;
    int awaitingUser = 0;
};

BusyPointer& pointer()
{
    static BusyPointer p;
    return p;
}

void hide()
{
    BusyPointer& busy = pointer();
    if (!busy.shown)
        return;
    QApplication::restoreOverrideCursor();
    busy.shown = false;
}

}  // namespace

namespace busy {

void CommandsBegan()
{
    pointer().since.start();
}

void ShowIfLong()
{
    BusyPointer& busy = pointer();
    if (busy.shown || busy.awaitingUser > 0 || !busy.since.isValid() || busy.since.elapsed() < kBusyAfterMs)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    busy.shown = true;
}

void CommandsEnded()
{
    hide();
    pointer().since.invalidate();
}

}  // namespace busy

namespace commands {

AwaitingUser::AwaitingUser()
{
    ++pointer().awaitingUser;
    hide();
}

AwaitingUser::~AwaitingUser()
{
    BusyPointer& busy = pointer();
    --busy.awaitingUser;
    if (busy.since.isValid())
        busy.since.restart();
}

}  // namespace commands
