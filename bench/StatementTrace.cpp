/*
 * Records the SQL statements that SQLite runs and times the reads among them again on a separate
 * connection. Install makes SQLite call hookConnection for new connections, which attaches
 * onTrace; between Start and Stop, onTrace appends to the shared `recorded` list and counts rows
 * through `running`. Stop hands the list over, for PrintSummary to tabulate or RawBank::Replay to
 * run. Install has to come before the connections to be traced are opened, since the hook is
 * attached on opening.
 */
#include "StatementTrace.h"

#include "framework/database/Database.h"

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>
#include <chrono>
#include <cstring>
#include <stdexcept>
#include <unordered_map>

namespace {

bool recording = false;
std::vector<TracedStatement> recorded;
// Holds indices, not pointers, because `recorded` moves its elements when it grows.
std::unordered_map<sqlite3_stmt*, size_t> running;   // statement -> its latest run in `recorded`

int onTrace(unsigned type, void*, void* p, void* x)
{
    // The hook stays attached between recordings, so this flag alone decides whether a statement
    // is written down.
    if (!recording)
        return 0;
    auto* stmt = static_cast<sqlite3_stmt*>(p);
    if (type == SQLITE_TRACE_STMT) {
        const auto* text = static_cast<const char*>(x);
        if (text && std::strncmp(text, "--", 2) == 0)   // a trigger's body, part of its statement
            return 0;
        // SQLite allocates this text, so it is copied into `s.sql` and then freed. It is null when
        // the expansion runs out of memory or exceeds the length limit; the text with its
        // placeholders stands in then.
        char* expanded = sqlite3_expanded_sql(stmt);
        TracedStatement s;
        s.sql = expanded ? expanded : sqlite3_sql(stmt);
        // Both tests are needed: a plain BEGIN or COMMIT counts as read-only but has no columns,
        // while INSERT ... RETURNING has columns but writes.
        s.read = sqlite3_stmt_readonly(stmt) && sqlite3_column_count(stmt) > 0;
        sqlite3_free(expanded);
        // Taken before the push, the size is the new entry's index. A statement run again after a
        // reset replaces its old index, so its rows count towards the latest run.
        running[stmt] = recorded.size();
        recorded.push_back(std::move(s));
    } else if (type == SQLITE_TRACE_ROW) {
        // A statement already under way when recording started has no entry here, and its rows are
        // not counted.
        const auto it = running.find(stmt);
        if (it != running.end())
            ++recorded[it->second].rows;
    }
    return 0;
}

// SQLite calls this while opening a connection; a result other than SQLITE_OK would make the
// opening fail.
int hookConnection(sqlite3* db, char**, const sqlite3_api_routines*)
{
    sqlite3_trace_v2(db, SQLITE_TRACE_STMT | SQLITE_TRACE_ROW, onTrace, nullptr);
    return SQLITE_OK;
}

// Touches every column and folds it into a number, so the reading has a result to keep. The
// integer 7 adds 1, the text "abc" adds 3 + 1 = 4, an empty text 1 and NULL 0.
long readRow(sqlite3_stmt* stmt)
{
    long bytes = 0;
    for (int c = 0, n = sqlite3_column_count(stmt); c < n; ++c) {
        if (sqlite3_column_type(stmt, c) == SQLITE_INTEGER) {
            bytes += long(sqlite3_column_int64(stmt, c) & 1);
        } else {
            // The text is fetched before its length, because fetching may convert the value and so
            // change the byte count.
            const unsigned char* text = sqlite3_column_text(stmt, c);
            bytes += sqlite3_column_bytes(stmt, c) + (text ? 1 : 0);
        }
    }
    return bytes;
}

}  // namespace

namespace trace {

void Install()
{
    sqlite3_auto_extension(reinterpret_cast<void (*)()>(&hookConnection));
}

void Start()
{
    recorded.clear();
    // Old indices would point into a list that is now empty.
    running.clear();
    recording = true;
}

std::vector<TracedStatement> Stop()
{
    recording = false;
    running.clear();
    return std::move(recorded);
}

void PrintSummary(const std::string& title, const std::vector<TracedStatement>& statements)
{
    struct Alike {
        size_t firstSeen = 0;
        long runs = 0;
        long rows = 0;
    };
    std::map<std::string, Alike> alike;
    for (size_t i = 0; i < statements.size(); ++i) {
        // try_emplace leaves an existing entry alone, so firstSeen keeps the earliest index: for
        // A, B, A the entry of A has firstSeen 0 and runs 2, that of B has 1 and 1.
        Alike& a = alike.try_emplace(statements[i].sql.substr(0, 100), Alike{i}).first->second;
        ++a.runs;
        a.rows += statements[i].rows;
    }
    // The map is sorted by text; the copy can be sorted by first appearance.
    std::vector<std::pair<std::string, Alike>> ordered(alike.begin(), alike.end());
    std::sort(ordered.begin(), ordered.end(),
              [](const auto& a, const auto& b) { return a.second.firstSeen < b.second.firstSeen; });
    std::fprintf(stderr, "-- %s: %zu statements\n", title.c_str(), statements.size());
    for (const auto& [sql, a] : ordered)
        std::fprintf(stderr, "   %6ld x %8ld rows  %s\n", a.runs, a.rows, sql.c_str());
}

}  // namespace trace

RawBank::RawBank(const std::string& path)
{
    // Without SQLITE_OPEN_CREATE a missing file is an error instead of a new, empty bank.
    if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
        throw std::runtime_error("cannot open " + path + ": " + sqlite3_errmsg(db_));
    sqlite3_trace_v2(db_, 0, nullptr, nullptr);   // the hook every connection gets; not this one
    Database::RegisterTextFunctions(db_);
    // Read once, as the program's connections have read the bank before the actions measured: the
    // schema parsed and the pages in the cache.
    Replay({{"SELECT * FROM Questions", 1L << 40, true}, {"SELECT * FROM Mark", 1L << 40, true}});
}

RawBank::~RawBank()
{
    sqlite3_close_v2(db_);
}

double RawBank::Replay(const std::vector<TracedStatement>& statements)
{
    // Volatile, so the compiler cannot drop the column reads whose sum nobody uses.
    volatile long sink = 0;
    const auto start = std::chrono::steady_clock::now();
    for (const TracedStatement& s : statements) {
        if (!s.read)
            continue;
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db_, s.sql.c_str(), int(s.sql.size()), &stmt, nullptr) != SQLITE_OK)
            throw std::runtime_error("cannot replay " + s.sql + ": " + sqlite3_errmsg(db_));
        // As many rows as the program took, and the step that found the end when it went there.
        long row = 0;
        // With `rows` at 3 this steps four times and reads three rows; the fourth step meets the
        // end or a row that is left unread.
        while (sqlite3_step(stmt) == SQLITE_ROW && row++ < s.rows)
            sink = sink + readRow(stmt);
        sqlite3_finalize(stmt);
    }
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void RawBank::Execute(const std::string& sql)
{
    char* error = nullptr;
    if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        // Copied first, since the message is freed before the exception is built.
        const std::string reason = error ? error : "unknown";
        sqlite3_free(error);
        throw std::runtime_error("cannot run " + sql + ": " + reason);
    }
}

bool RawBank::HasRow(const std::string& sql)
{
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db_, sql.c_str(), int(sql.size()), &stmt, nullptr) != SQLITE_OK)
        throw std::runtime_error("cannot run " + sql + ": " + sqlite3_errmsg(db_));
    const bool row = sqlite3_step(stmt) == SQLITE_ROW;
    sqlite3_finalize(stmt);
    return row;
}

double RawBank::InsertAgain(const std::string& table, const std::string& select)
{
    sqlite3_stmt* read = nullptr;
    if (sqlite3_prepare_v2(db_, select.c_str(), int(select.size()), &read, nullptr) != SQLITE_OK)
        throw std::runtime_error("cannot run " + select + ": " + sqlite3_errmsg(db_));
    const int columns = sqlite3_column_count(read);
    std::string names;
    std::string marks;
    // For a select giving ID and X, `names` becomes "ID", "X" in double quotes and `marks` becomes
    // ?, ?.
    for (int c = 0; c < columns; ++c) {
        names += std::string(c ? ", \"" : "\"") + sqlite3_column_name(read, c) + "\"";
        marks += c ? ", ?" : "?";
    }
    // All rows are held in memory before the clock starts, so the select is neither timed nor able
    // to meet the rows inserted below. An empty optional keeps NULL apart from an empty text.
    std::vector<std::vector<std::optional<std::string>>> rows;
    while (sqlite3_step(read) == SQLITE_ROW) {
        auto& row = rows.emplace_back();
        for (int c = 0; c < columns; ++c) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(read, c));
            row.push_back(text ? std::optional<std::string>(std::string(text, size_t(sqlite3_column_bytes(read, c))))
                               : std::nullopt);
        }
    }
    sqlite3_finalize(read);

    const std::string sql = "INSERT INTO \"" + table + "\" (" + names + ") VALUES (" + marks + ")";
    const auto start = std::chrono::steady_clock::now();
    // Takes the write lock at once, so a locked bank shows here and not at the first insert.
    Execute("BEGIN IMMEDIATE");
    sqlite3_stmt* insert = nullptr;
    if (sqlite3_prepare_v2(db_, sql.c_str(), int(sql.size()), &insert, nullptr) != SQLITE_OK)
        throw std::runtime_error("cannot run " + sql + ": " + sqlite3_errmsg(db_));
    for (const auto& row : rows) {
        for (int c = 0; c < columns; ++c) {
            // Parameters count from 1, columns from 0. SQLITE_STATIC makes SQLite use the bytes in
            // place, so `rows` must stay unchanged until the statement is finalized.
            if (row[size_t(c)])
                sqlite3_bind_text(insert, c + 1, row[size_t(c)]->data(), int(row[size_t(c)]->size()), SQLITE_STATIC);
            else
                sqlite3_bind_null(insert, c + 1);
        }
        if (sqlite3_step(insert) != SQLITE_DONE)
            throw std::runtime_error("cannot insert into " + table + ": " + sqlite3_errmsg(db_));
        // A stepped statement must be reset before it takes new values; each parameter is then
        // bound afresh for the next row.
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    Execute("COMMIT");
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}
