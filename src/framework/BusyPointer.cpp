#include "framework/BusyPointer.h"

#include "framework/ProgramClock.h"

#include <QApplication>

#include <optional>

namespace {

// How long a command may hold input before the pointer shows that the program is busy.
constexpr double kBusyAfterUs = 200 * 1000.0;

struct BusyPointer {
    // By the program's clock: the outermost command's start, or the end of the last wait for the user.
    std::optional<double> since;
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
    pointer().since = programclock::Microseconds();
}

void ShowIfLong()
{
    BusyPointer& busy = pointer();
    if (busy.shown || busy.awaitingUser > 0 || !busy.since
        || programclock::Microseconds() - *busy.since < kBusyAfterUs)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    busy.shown = true;
}

void CommandsEnded()
{
    hide();
    pointer().since.reset();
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
    if (busy.since)
        busy.since = programclock::Microseconds();
}

}  // namespace commands
