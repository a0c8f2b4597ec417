/*
 * Threads count in a loop until the destructor raises the shared flag and joins them.
 */
#include "support/BusyCores.h"

BusyCores::BusyCores()
{
    // hardware_concurrency() may return 0; one thread still spins then.
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    for (unsigned i = 0; i < cores; ++i) {
        spinners_.emplace_back([this] {
            volatile unsigned long spins = 0;
            while (!stop_.load(std::memory_order_relaxed))
                spins = spins + 1;
        });
    }
}

BusyCores::~BusyCores()
{
    stop_ = true;
    for (std::thread& spinner : spinners_)
        spinner.join();
}
