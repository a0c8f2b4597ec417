// Builds the sample question bank: runs the schema and then every content file into a fresh file inside
// one transaction, numbers the questions, resets their answer memories and fills the position marks.
// Any SQL error fails the build with the file and line it came from.
//
//   build_bank <output.qbk> <schema.sql> [content.sql ...]

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct BankError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::string readFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw BankError("cannot read " + path.string());
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Line of the statement that begins at or after offset: blanks and line comments before it are skipped.
int lineAt(const std::string& sql, size_t offset)
{
    while (offset < sql.size()) {
        if (std::isspace(static_cast<unsigned char>(sql[offset]))) {
            ++offset;
        } else if (sql.compare(offset, 2, "--") == 0) {
            const size_t eol = sql.find('\n', offset);
            offset = eol == std::string::npos ? sql.size() : eol + 1;
        } else {
            break;
        }
    }
    return 1 + int(std::count(sql.begin(), sql.begin() + std::ptrdiff_t(offset), '\n'));
}

void runScript(sqlite3* db, const std::string& sql, const std::string& source)
{
    const char* begin = sql.c_str();
    const char* next = begin;
    while (*next) {
        sqlite3_stmt* stmt = nullptr;
        const char* tail = nullptr;
        int rc = sqlite3_prepare_v2(db, next, -1, &stmt, &tail);
        const std::string where = source + ":" + std::to_string(lineAt(sql, size_t(next - begin))) + ": ";
        if (rc != SQLITE_OK)
            throw BankError(where + sqlite3_errmsg(db));
        if (!stmt)
            break;  // only blanks or comments were left
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        }
        sqlite3_finalize(stmt);
        if (rc != SQLITE_DONE)
            throw BankError(where + sqlite3_errmsg(db));
        next = tail;
    }
}

long long queryNumber(sqlite3* db, const char* sql)
{
    sqlite3_stmt* stmt = nullptr;
    long long value = 0;
    if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW)
        value = sqlite3_column_int64(stmt, 0);
    sqlite3_finalize(stmt);
    return value;
}

// Numbers per chapter and across the bank in insert order, and starts every question unanswered.
const char* const Finishing = R"SQL(
UPDATE Questions SET QNUM = n.number
  FROM (SELECT ID, row_number() OVER (PARTITION BY upper(Chapter) ORDER BY ID) AS number FROM Questions) AS n
 WHERE n.ID = Questions.ID;
UPDATE Questions SET Call = n.number
  FROM (SELECT ID, row_number() OVER (ORDER BY ID) AS number FROM Questions) AS n
 WHERE n.ID = Questions.ID;
UPDATE Questions SET Remember = 'R', X = '', E = '', Elephant = '', Snoop = '', XX = '';
-- One position mark for every position of the largest question set (the whole bank), with room to grow.
WITH RECURSIVE position(n) AS (
    SELECT 1
    UNION ALL
    SELECT n + 1 FROM position WHERE n < max(2000, 2 * (SELECT count(*) FROM Questions)))
INSERT INTO Mark (ID, Key, XX) SELECT n, '', '' FROM position;
)SQL";

// Content slips that SQL accepts but the program would trip over; reported, not fatal.
void warnAboutContent(sqlite3* db)
{
    struct Check {
        const char* sql;
        const char* what;
    };
    const Check checks[] = {
        {"SELECT count(*) FROM Questions WHERE Answer NOT IN ('A', 'B', 'C', 'D')", "questions without a correct letter A-D"},
        {"SELECT count(*) FROM Questions WHERE trim(A) = '' OR trim(B) = '' OR trim(C) = '' OR trim(D) = ''",
         "questions with an empty choice"},
        {"SELECT count(*) FROM Questions q WHERE NOT EXISTS "
         "(SELECT 1 FROM Chapters c WHERE upper(c.Chapter) = upper(q.Chapter))",
         "questions whose chapter has no Chapters row"},
        {"SELECT CASE WHEN (SELECT count(*) FROM Settings1) = 1 THEN 0 ELSE 1 END", "settings tables without exactly one row"},
        {"SELECT CASE WHEN (SELECT count(*) FROM Recall) > 0 THEN 0 ELSE 1 END", "banks without a first Recall row"},
    };
    for (const Check& check : checks) {
        if (const long long count = queryNumber(db, check.sql))
            std::cerr << "build_bank: warning: " << count << " " << check.what << "\n";
    }
}

void build(const fs::path& output, const fs::path& schema, std::vector<fs::path> content)
{
    std::sort(content.begin(), content.end(),
              [](const fs::path& a, const fs::path& b) { return a.filename() < b.filename(); });
    if (!output.parent_path().empty())
        fs::create_directories(output.parent_path());
    // Built aside and moved in place at the end, so a failed build never leaves half a bank behind.
    const fs::path temporary = output.string() + ".tmp";
    fs::remove(temporary);

    sqlite3* db = nullptr;
    if (sqlite3_open_v2(temporary.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        const std::string message = sqlite3_errmsg(db);
        sqlite3_close(db);
        throw BankError("cannot create " + temporary.string() + ": " + message);
    }
    try {
        runScript(db, "BEGIN", "build_bank");
        runScript(db, readFile(schema), schema.string());
        for (const fs::path& file : content)
            runScript(db, readFile(file), file.string());
        runScript(db, Finishing, "build_bank");
        runScript(db, "COMMIT", "build_bank");
        warnAboutContent(db);
        std::cout << "build_bank: " << queryNumber(db, "SELECT count(*) FROM Questions") << " questions in "
                  << queryNumber(db, "SELECT count(*) FROM Chapters") << " chapters, "
                  << queryNumber(db, "SELECT count(*) FROM Terms") << " terms -> " << output.string() << "\n";
    } catch (...) {
        sqlite3_close(db);
        fs::remove(temporary);
        throw;
    }
    sqlite3_close(db);
    fs::rename(temporary, output);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::cerr << "usage: build_bank <output.qbk> <schema.sql> [content.sql ...]\n";
        return 2;
    }
    try {
        build(argv[1], argv[2], std::vector<fs::path>(argv + 3, argv + argc));
    } catch (const std::exception& error) {
        std::cerr << "build_bank: error: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
