#pragma once
// Load for tests whose fault shows only when the program's threads are held up at an unlucky
// moment: while it lives, a spinning thread per core of the machine.

#include <atomic>
#include <thread>
#include <vector>

class BusyCores {
public:
    BusyCores();
    ~BusyCores();
    BusyCores(const BusyCores&) = delete;
    BusyCores& operator=(const BusyCores&) = delete;

private:
    std::atomic<bool> stop_{false};
    std::vector<std::thread> spinners_;
};
