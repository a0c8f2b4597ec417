#pragma once
// The program's loop run from a test on a real X server, while the user's side works on a thread
// of its own.

#include "support/Patience.h"

#include <QEventLoop>
#include <QTimer>

#include <chrono>
#include <functional>
#include <thread>

inline void Pause(int ms)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

// Runs the program's loop until `done` or `ms` have passed; true when done. With `done` never
// true, the loop runs for `ms`, as the user pauses.
inline bool RunUntil(const std::function<bool()>& done, int ms)
{
    QEventLoop loop;
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    check.start(20);
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    if (!done())
        loop.exec();
    return done();
}

// Runs the program's loop until `done`, bounded only by the test's patience; true when done.
inline bool RunUntil(const std::function<bool()>& done)
{
    return RunUntil(done, patience::Ms());
}
