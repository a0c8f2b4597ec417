#pragma once
// For a loop whose fault is a hang of the thread that runs it, where no wait of the test can
// return: unless the loop checks in within the suite's patience each time, the test binary
// stops with a message naming what hung, and the run is red.

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

class Watchdog {
public:
    explicit Watchdog(std::string what);
    ~Watchdog();
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

    // Another step done: the patience starts again.
    void CheckIn();

private:
    std::string what_;
    std::mutex mutex_;
    std::condition_variable changed_;
    unsigned long checkIns_ = 0;
    bool done_ = false;
    std::thread watcher_;
};
