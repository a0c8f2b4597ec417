#pragma once
// Another program's write that comes in the middle of one of the program's stores, as it comes
// while the program works without yielding: run once, in the first statement that writes the
// bank after it was given, on any connection opened while this object lives (an SQLite progress
// handler on each, and a trace of each statement as it begins).

#include <functional>

class WriteInAStore {
public:
    WriteInAStore();
    ~WriteInAStore();
    WriteInAStore(const WriteInAStore&) = delete;
    WriteInAStore& operator=(const WriteInAStore&) = delete;

    void Give(std::function<void()> write);
    // The same, run as the store's first writing statement begins (its BEGIN IMMEDIATE), before
    // SQLite takes any lock for it or reads any of the file: after the program's last look at the
    // file, before SQLite's own.
    void GiveAsTheStoreBegins(std::function<void()> write);
    // The write given has run.
    bool Sent() const;
};
