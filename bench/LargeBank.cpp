/*
 * Writes a question bank of a chosen size straight through SQLite, with text computed from the
 * question's number, so equal sizes give equal content. MakeLargeBank checks the sizes, replaces
 * any file at the path and does all the work in one transaction, with insertQuestions adding the
 * bulk of the rows. Failures travel back as text, and an empty string means success.
 */
#include "LargeBank.h"

#include "bank/BankSchema.h"

#include <sqlite3.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>

namespace {

using Connection = std::unique_ptr<sqlite3, decltype(&sqlite3_close)>;
using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

// The error text is written only on failure. SQLite allocates the message, so it has to be copied
// before sqlite3_free releases it.
bool run(sqlite3* db, const std::string& sql, std::string* error)
{
    char* message = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message) == SQLITE_OK)
        return true;
    *error = message ? message : sqlite3_errmsg(db);
    sqlite3_free(message);
    return false;
}

// Text of about the length real content has, different per question.
std::string filler(const char* lead, int n, size_t length)
{
    static const char* const words[] = {"patient", "airway", "pressure", "assessment", "breathing", "oxygen",
                                        "circulation", "scene", "injury", "history", "pulse", "treatment"};
    std::string text = std::string(lead) + " " + std::to_string(n);
    // A small number generator seeded with the question's number picks the words, from its upper
    // bits because the low ones repeat quickly. Unsigned overflow wraps by definition. Whole words
    // are added, so the text may run a little past the length.
    for (unsigned i = unsigned(n); text.size() < length; i = i * 1103515245u + 12345u)
        text += std::string(" ") + words[(i >> 16) % 12];
    return text;
}

bool insertQuestions(sqlite3* db, const LargeBankSize& size, const std::vector<std::string>& chapters, std::string* error)
{
    sqlite3_stmt* raw = nullptr;
    const char* sql = "INSERT INTO Questions (Question, Answer, QNUM, A, B, C, D, Chapter, Picture, Call, E, picbox, X, "
                      "Memo, FF, Elephant, Snoop, Photo, D_Strip1, Video, Teach, Remember, XX) "
                      "VALUES (?, ?, ?, ?, ?, ?, ?, ?, '', ?, ?, '', ?, ?, ?, ?, ?, '', '', '', ?, ?, '')";
    if (sqlite3_prepare_v2(db, sql, -1, &raw, nullptr) != SQLITE_OK) {
        *error = sqlite3_errmsg(db);
        return false;
    }
    Statement insert(raw, sqlite3_finalize);
    // Rounds up so that the chapter index stays in range: 10 questions in 4 chapters make 3 per
    // chapter, and the last gets 1. With no questions this can be 0, but then the loop that
    // divides by it does not run.
    const int perChapter = (size.questions + size.chapters - 1) / size.chapters;
    auto text = [&](int index, const std::string& value) {
        // SQLITE_TRANSIENT makes SQLite copy the text, which is needed because most values are
        // temporaries gone before the step.
        sqlite3_bind_text(insert.get(), index, value.c_str(), int(value.size()), SQLITE_TRANSIENT);
    };
    for (int q = 0; q < size.questions; ++q) {
        const int chapter = q / perChapter;
        // Every other question answered, every tenth one wrongly (Question and Elephant Memory set).
        const bool wrong = q % size.wrongEvery == 1 % size.wrongEvery;
        // With a share of 10, questions 1, 11 and 21 are wrong. An odd share such as 3 also hits
        // even numbers like 4, so wrong ones are counted as answered explicitly. A wrong choice is
        // the next letter, wrapping from D to A, and so never the correct one.
        const bool answered = q % 2 == 1 || wrong;
        const std::string correct(1, char('A' + q % 4));
        const std::string chosen = wrong ? std::string(1, char('A' + (q + 1) % 4)) : correct;
        text(1, filler("Which of the following best describes finding", q, 140));
        text(2, correct);
        // Numbers restart in each chapter here, while Call runs through the bank: with 100 per
        // chapter, question index 250 gets 51 and 251.
        text(3, std::to_string(q % perChapter + 1));
        text(4, filler("choice A", q, 40));
        text(5, filler("choice B", q, 40));
        text(6, filler("choice C", q, 40));
        text(7, filler("choice D", q, 40));
        text(8, chapters[size_t(chapter)]);
        text(9, std::to_string(q + 1));
        text(10, wrong ? "X" : "");
        text(11, wrong ? "X" : "");
        text(12, filler("note", q, 110) + (q % 20 == 0 ? " NTQ" : ""));
        text(13, q % 5 < 3 ? "1" : "2");
        text(14, wrong ? "X" : "");
        text(15, answered ? chosen : "");
        text(16, filler("Teaching", q, 450));
        text(17, answered ? "X" : "R");
        if (sqlite3_step(insert.get()) != SQLITE_DONE) {
            *error = sqlite3_errmsg(db);
            return false;
        }
        // The statement must be reset before it can be bound again. Old bindings survive a reset,
        // but each pass sets all 17.
        sqlite3_reset(insert.get());
    }
    return true;
}

}  // namespace

std::vector<std::string> LargeBankChapters(int chapters)
{
    std::vector<std::string> names;
    for (int c = 1; c <= chapters; ++c) {
        char name[64];
        // Every tenth name holds a two-byte UTF-8 letter, so chapter lookups also meet text beyond
        // ASCII.
        std::snprintf(name, sizeof name, c % 10 == 0 ? "Chapter %03d - \xC3\x89tudes" : "Chapter %03d - Topics", c);
        names.emplace_back(name);
    }
    return names;
}

std::string MakeLargeBank(const std::string& path, const std::string& schemaPath, const LargeBankSize& size)
{
    // Later code divides by the chapter count and takes remainders by the wrong share, so zero
    // must be stopped here.
    if (size.questions < 0 || size.chapters < 1 || size.wrongEvery < 1)
        return "the bank needs at least one chapter, no negative count and a share answered wrongly of 1 in 1 or less";
    std::ifstream schemaFile(schemaPath);
    if (!schemaFile)
        return "cannot read " + schemaPath;
    std::stringstream schema;
    schema << schemaFile.rdbuf();

    std::remove(path.c_str());
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // The handle is owned before the result is checked, since SQLite usually supplies one even
    // when opening fails, and it must be closed.
    Connection db(raw, sqlite3_close);
    if (rc != SQLITE_OK)
        return "cannot create " + path + ": " + sqlite3_errmsg(raw);

    const std::vector<std::string> chapters = LargeBankChapters(size.chapters);
    std::string error;
    std::string chapterRows = "INSERT INTO Chapters (Chapter, Line) VALUES ";
    for (size_t c = 0; c < chapters.size(); ++c)
        chapterRows += (c ? ", ('" : "('") + chapters[c] + "', '')";
    // The chain stops at the first failure, keeping that step's message. Indexes come after the
    // rows, which spares updating them on each insert. Mark gets at least 2000 positions, or twice
    // the questions: 40000 give 80000.
    const bool ok = run(db.get(), "BEGIN", &error) && run(db.get(), schema.str(), &error)
        && run(db.get(),
               "INSERT INTO Settings1 (fontmain, fontbold, fontItal, fontColor, backcolor, skin, state) "
               "VALUES ('System', '0', '10', 0, 0, 'Covemark 1', 'Use Answer Button');"
               "INSERT INTO Recall (Chapter, Time, Count) VALUES ('', '', 'Normal');",
               &error)
        && run(db.get(), chapterRows, &error) && insertQuestions(db.get(), size, chapters, &error)
        && run(db.get(),
               "WITH RECURSIVE position(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM position "
               "WHERE n < max(2000, 2 * " + std::to_string(size.questions) + ")) "
               "INSERT INTO Mark (ID, Key, XX) SELECT n, '', '' FROM position",
               &error)
        && run(db.get(), bank::kIndexes, &error) && run(db.get(), "COMMIT", &error);
    if (!ok) {
        // Closes the connection first, as some platforms refuse to delete an open file.
        db.reset();
        std::remove(path.c_str());
    }
    return ok ? std::string() : error;
}
