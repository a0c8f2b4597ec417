#pragma once
// Framework use only: the single timers commands start for work just after them (see
// commands::ExpectFollowUp), by the level each command worked at.

#include <functional>

class QObject;

namespace followups {

void Expect(const QObject* timer, const QObject* level, std::function<void()> fire);
// It fired, was switched off or destroyed.
void Done(const QObject* timer);

bool AnyDue(const QObject* level);
// Fires the level's follow-ups in the order they were armed, each only while it is still due: one
// may switch off another.
void FireDue(const QObject* level);

}  // namespace followups
