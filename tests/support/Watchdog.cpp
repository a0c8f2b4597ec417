/*
 * A second thread waits on a condition variable and aborts the process when a whole patience
 * interval passes with no new check-in. CheckIn and the destructor change the shared state under
 * the mutex, then wake it.
 */
#include "support/Watchdog.h"

#include "support/Patience.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

Watchdog::Watchdog(std::string what)
    : what_(std::move(what))
{
    watcher_ = std::thread([this] {
        std::unique_lock<std::mutex> lock(mutex_);
        while (!done_) {
            // Comparing with this snapshot keeps a spurious wake-up from passing for progress.
            const unsigned long seen = checkIns_;
            const bool moved = changed_.wait_for(lock, std::chrono::milliseconds(patience::Ms()),
                                                 [&] { return done_ || checkIns_ != seen; });
            if (!moved) {
                std::fprintf(stderr, "Hung: %s (after %lu steps)\n", what_.c_str(), checkIns_);
                std::abort();
            }
        }
    });
}

Watchdog::~Watchdog()
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        done_ = true;
    }
    changed_.notify_all();
    // The mutex must be free by now: the watcher needs it to wake and see done_.
    watcher_.join();
}

void Watchdog::CheckIn()
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        ++checkIns_;
    }
    changed_.notify_all();
}
