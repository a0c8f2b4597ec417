#pragma once
// What SQLite alone takes for what the program read. While a recording is on, every statement the
// program runs on any of its connections is written down with its bound values in place and the
// number of rows it stepped; a replay runs the reads again on a plain connection of its own,
// stepping as many rows and reading every column of each.

#include <sqlite3.h>

#include <string>
#include <vector>

struct TracedStatement {
    std::string sql;     // with the bound values written in
    long rows = 0;       // rows the program stepped
    bool read = false;   // a query that returns rows; writes and transaction control are not replayed
};

namespace trace {

// Hooks every connection opened from now on. Call once, before the program opens the bank.
void Install();
void Start();
std::vector<TracedStatement> Stop();

// Writes what the statements were, alike ones counted together (their first 100 characters),
// with the rows they stepped.
void PrintSummary(const std::string& title, const std::vector<TracedStatement>& statements);

}  // namespace trace

// A plain connection to the bank with the program's Unicode upper() and lower().
class RawBank {
public:
    explicit RawBank(const std::string& path);
    ~RawBank();
    RawBank(const RawBank&) = delete;
    RawBank& operator=(const RawBank&) = delete;

    // Runs the reads among the statements; milliseconds taken.
    double Replay(const std::vector<TracedStatement>& statements);
    // Runs one statement untimed (setting up or clearing what a measure wrote).
    void Execute(const std::string& sql);
    // Whether the query gives a row.
    bool HasRow(const std::string& sql);
    // Inserts the rows `select` gives into `table` again (its result columns by name), in one
    // transaction with one compiled statement; milliseconds taken, the select not counted.
    double InsertAgain(const std::string& table, const std::string& select);

private:
    sqlite3* db_ = nullptr;
};
