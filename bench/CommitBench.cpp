// How long the COMMIT of "CL" on a large bank writes, through the program's own connection to the
// bank of its run (its bytes known, every write recorded as it is made), in both journal modes:
//
//   bench_commit [questions=20000] [repetitions=7]
//
// The rows of the whole bank go into Clone inside a transaction, as "CL" saves them; only the
// COMMIT is timed. Then a bulk edit as clearing the Question Memory of the whole bank makes it: the
// memory set on every question (not timed), then the clearing's UPDATE and its COMMIT, timed whole.
// Prints the median and the spread of the repetitions.

#include "LargeBank.h"

#include "framework/database/Database.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

const char* kSaveSession = "INSERT INTO Clone (Date, Time, Question, Answer, QNUM, A, B, C, D, Chapter, Picture, Call, "
                           "Memo, Right, Wrong, Bookmark, Score, Video, Teach, MarkLast) SELECT 'Monday', '9:00:00 AM', "
                           "Question, Answer, QNUM, A, B, C, D, Chapter, Picture, Call, Memo, '3', '1', '1', '75', "
                           "Video, Teach, Call FROM Questions";

const char* kMarkEveryQuestion = "UPDATE Questions SET X = 'X', Remember = ''";
const char* kClearQuestionMemory = "UPDATE Questions SET X = '', Remember = 'R'";

double millisecondsOf(const QElapsedTimer& timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

bool measure(const QString& path, const char* journalMode, int repetitions, std::vector<double>* commits,
             std::vector<double>* clearings)
{
    const auto db = Database::Connect(path);
    if (!db || !db->SQLExecute(QStringLiteral("PRAGMA journal_mode = %1").arg(QLatin1String(journalMode))))
        return false;
    QElapsedTimer learning;
    learning.start();
    db->KnowByItsBytes();
    std::printf("Learning the bank's bytes as the run starts, journal %s: %.1f ms\n", journalMode,
                double(learning.nsecsElapsed()) / 1e6);
    for (int i = 0; i < repetitions; ++i) {
        Transaction save(db);
        if (!db->SQLExecute(QString::fromLatin1(kSaveSession)))
            return false;
        QElapsedTimer timer;
        timer.start();
        if (!save.Commit())
            return false;
        commits->push_back(millisecondsOf(timer));
        if (!db->SQLExecute(QStringLiteral("DELETE FROM Clone")))
            return false;
    }
    for (int i = 0; i < repetitions; ++i) {
        if (!db->SQLExecute(QString::fromLatin1(kMarkEveryQuestion)))
            return false;
        QElapsedTimer timer;
        timer.start();
        Transaction clearing(db);
        if (!db->SQLExecute(QString::fromLatin1(kClearQuestionMemory)) || !clearing.Commit())
            return false;
        clearings->push_back(millisecondsOf(timer));
    }
    return true;
}

void report(const char* what, int questions, const char* mode, std::vector<double>* runs)
{
    std::sort(runs->begin(), runs->end());
    std::printf("%s, %d questions, journal %s: median %.1f ms (%.1f to %.1f ms, %zu runs)\n", what, questions, mode,
                (*runs)[runs->size() / 2], runs->front(), runs->back(), runs->size());
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    LargeBankSize size;
    size.questions = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20000;
    const int repetitions = argc > 2 ? std::max(1, std::atoi(argv[2])) : 7;
    QTemporaryDir folder;
    for (const char* mode : {"DELETE", "WAL"}) {
        const QString path = folder.filePath(QStringLiteral("bench-%1.qbk").arg(QLatin1String(mode)));
        const std::string made = MakeLargeBank(path.toStdString(), QV_SCHEMA_FILE, size);
        std::vector<double> commits;
        std::vector<double> clearings;
        if (!made.empty() || !measure(path, mode, repetitions, &commits, &clearings)) {
            std::fprintf(stderr, "bench_commit: %s\n", made.empty() ? "a store failed" : made.c_str());
            return 1;
        }
        report("COMMIT of \"CL\"", size.questions, mode, &commits);
        report("Question Memory cleared (UPDATE and COMMIT)", size.questions, mode, &clearings);
    }
    return 0;
}
