// What the main window does with a large bank: load one chapter (UPPER(Chapter) = ?, Unicode folding
// on every row) or the whole bank and walk it reading the shown fields, and re-read the position marks.
// The bank (QV_BENCH_QUESTIONS / QV_BENCH_CHAPTERS, default 40000 / 400) is generated once per run.

#include "LargeBank.h"
#include "framework/database/Database.h"
#include "framework/database/RecordSet.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

int fromEnvironment(const char* name, int fallback)
{
    const char* value = std::getenv(name);
    return value ? std::atoi(value) : fallback;
}

struct Bank {
    QTemporaryDir dir;
    LargeBankSize size;
    std::vector<std::string> chapters;
    std::shared_ptr<Database> db;

    Bank()
    {
        size.questions = fromEnvironment("QV_BENCH_QUESTIONS", size.questions);
        size.chapters = fromEnvironment("QV_BENCH_CHAPTERS", size.chapters);
        const QString path = dir.filePath(QStringLiteral("QRVL2D.qbk"));
        const std::string error = MakeLargeBank(path.toStdString(), QV_SCHEMA_FILE, size);
        if (!error.empty())
            std::abort();
        chapters = LargeBankChapters(size.chapters);
        db = Database::Connect(path);
    }
};

Bank& bank()
{
    static Bank instance;
    return instance;
}

int64_t walk(const std::shared_ptr<RecordSet>& rs)
{
    int64_t bytes = 0;
    for (rs->MoveFirst(); !rs->EOF(); rs->MoveNext()) {
        for (const char* name : {"Question", "A", "B", "C", "D", "Answer", "QNUM", "Call", "Memo"})
            bytes += rs->Field(QString::fromLatin1(name)).StringValue().size();
    }
    return bytes;
}

void BM_ChapterSelectAndWalk(benchmark::State& state)
{
    Bank& b = bank();
    size_t next = 0;
    int64_t rows = 0;
    for (auto _ : state) {
        const QString chapter = QString::fromStdString(b.chapters[next++ % b.chapters.size()]).toUpper();
        const auto rs = b.db->SQLSelect(QStringLiteral("SELECT * FROM Questions WHERE UPPER(Chapter) = ?"), {chapter});
        benchmark::DoNotOptimize(walk(rs));
        rows += rs->RecordCount();
    }
    state.counters["rows"] = benchmark::Counter(double(rows), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ChapterSelectAndWalk)->Unit(benchmark::kMillisecond);

void BM_WholeBankSelectAndWalk(benchmark::State& state)
{
    Bank& b = bank();
    for (auto _ : state) {
        const auto rs = b.db->SQLSelect(QStringLiteral("SELECT * FROM Questions"));
        benchmark::DoNotOptimize(walk(rs));
    }
}
BENCHMARK(BM_WholeBankSelectAndWalk)->Unit(benchmark::kMillisecond);

// The mark of one answer: write XX, re-read every mark and step to the position.
void BM_PositionMarkUpdate(benchmark::State& state)
{
    Bank& b = bank();
    const int position = int(state.range(0));
    for (auto _ : state) {
        auto marks = b.db->SQLSelect(QStringLiteral("select ID, Key, XX from Mark"));
        while (!marks->EOF() && marks->Field(QStringLiteral("ID")).IntegerValue() != position)
            marks->MoveNext();
        marks->Edit();
        marks->Field(QStringLiteral("XX")).SetStringValue(QStringLiteral("X"));
        benchmark::DoNotOptimize(marks->Update());
        b.db->Commit();
    }
}
BENCHMARK(BM_PositionMarkUpdate)->Arg(50)->Arg(20000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
