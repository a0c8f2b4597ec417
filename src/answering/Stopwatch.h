#pragma once
// The session stopwatch's display text.

#include <QString>

namespace answering {

// Minutes and seconds, each at least two digits; minutes never wrap into hours (100:00).
QString StopwatchText(int elapsedSeconds);

}  // namespace answering
