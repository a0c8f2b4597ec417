#pragma once
// Another program's write that comes in the middle of one of the program's stores, as it comes
// while the program works without yielding: run once, in the first statement that writes the
// bank after it was given, on any connection opened while this object lives (an SQLite progress
// handler on each).

#include <functional>

class WriteInAStore {
public:
    WriteInAStore();
    ~WriteInAStore();
    WriteInAStore(const WriteInAStore&) = delete;
    WriteInAStore& operator=(const WriteInAStore&) = delete;

    void Give(std::function<void()> write);
    // The write given has run.
    bool Sent() const;
};
