// How long the COMMIT of "CL" on a large bank writes, through the program's own connection to the
// bank of its run (its bytes known, every write recorded as it is made), in both journal modes:
//
//   bench_commit [questions=20000] [repetitions=7]
//
// The rows of the whole bank go into Clone inside a transaction, as "CL" saves them; only the
// COMMIT is timed. Prints the median and the spread of the repetitions.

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

bool measure(const QString& path, const char* journalMode, int repetitions, std::vector<double>* commits)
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
        commits->push_back(double(timer.nsecsElapsed()) / 1e6);
        if (!db->SQLExecute(QStringLiteral("DELETE FROM Clone")))
            return false;
    }
    return true;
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
        if (!made.empty() || !measure(path, mode, repetitions, &commits)) {
            std::fprintf(stderr, "bench_commit: %s\n", made.empty() ? "a store failed" : made.c_str());
            return 1;
        }
        std::sort(commits.begin(), commits.end());
        std::printf("COMMIT of \"CL\", %d questions, journal %s: median %.1f ms (%.1f to %.1f ms, %d runs)\n",
                    size.questions, mode, commits[commits.size() / 2], commits.front(), commits.back(), repetitions);
    }
    return 0;
}
