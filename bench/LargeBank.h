#pragma once
// Writes a large question bank for benchmarks and load tests: the real schema, the settings and first
// Recall rows, the given number of chapters and questions (spread evenly, numbered as the sample bank
// is, every other one answered and every tenth one answered wrongly, or every `wrongEvery`th) and
// twice as many position marks as questions.

#include <string>
#include <vector>

struct LargeBankSize {
    int questions = 20000;
    int chapters = 400;
    int wrongEvery = 10;   // 1: every question answered wrongly
};

// The chapter names MakeLargeBank uses, in table order. Every tenth one carries a non-ASCII letter, so
// that upper-cased lookups go through Unicode folding.
std::vector<std::string> LargeBankChapters(int chapters);

// Replaces any file at path. Returns an empty text on success, else the reason.
std::string MakeLargeBank(const std::string& path, const std::string& schemaPath, const LargeBankSize& size);
