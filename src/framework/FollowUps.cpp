/*
 * Keeps one list of armed timers in arming order, with the level and callback of each. Timer and
 * level pointers are only compared, never dereferenced.
 */
#include "framework/FollowUps.h"

#include <algorithm>
#include <vector>

namespace followups {

namespace {

struct FollowUp {
    const QObject* timer;
    const QObject* level;
    std::function<void()> fire;
};

std::vector<FollowUp>& pending()
{
    static std::vector<FollowUp> followUps;
    return followUps;
}

bool stillDue(const QObject* timer)
{
    return std::any_of(pending().begin(), pending().end(), [timer](const FollowUp& f) { return f.timer == timer; });
}

}  // namespace

void Expect(const QObject* timer, const QObject* level, std::function<void()> fire)
{
    // Dropping an earlier entry keeps one per timer, and re-arming moves it to the end.
    Done(timer);
    pending().push_back({timer, level, std::move(fire)});
}

void Done(const QObject* timer)
{
    std::vector<FollowUp>& followUps = pending();
    followUps.erase(std::remove_if(followUps.begin(), followUps.end(), [timer](const FollowUp& f) { return f.timer == timer; }),
                    followUps.end());
}

bool AnyDue(const QObject* level)
{
    return std::any_of(pending().begin(), pending().end(), [level](const FollowUp& f) { return f.level == level; });
}

void FireDue(const QObject* level)
{
    // Works on a copy, because a callback may call Expect or Done and change the list. If the
    // first callback calls Done for the second timer, the check below skips it.
    std::vector<FollowUp> due;
    std::copy_if(pending().begin(), pending().end(), std::back_inserter(due), [level](const FollowUp& f) { return f.level == level; });
    for (const FollowUp& followUp : due) {
        if (stillDue(followUp.timer))
            followUp.fire();
    }
}

}  // namespace followups
