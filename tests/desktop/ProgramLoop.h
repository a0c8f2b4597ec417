#pragma once
// The program's loop run from a test on a real X server, while the user's side works on a thread
// of its own.

#include <QEventLoop>
#include <QTimer>

#include <chrono>
#include <functional>
#include <thread>

inline void Pause(int ms)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

// Runs the program's loop until `done` or `ms` have passed; true when done.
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
