#pragma once
// Runs the program under random input for one seed: a fresh HOME with a copy of the sample bank,
// then sessions one after the other (each a process of its own, started again after a quit on
// purpose, on the bank the last one left) until the time is used up or a session fails. After
// each session the bank's integrity is checked over a connection of its own.

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace trial {

struct SeedResult {
    quint64 seed = 0;
    int seconds = 0;
    int sessions = 0;
    int quits = 0;
    int inputs = 0;
    int crashes = 0;
    int sanitizerReports = 0;
    int withoutWindow = 0;
    int otherFailures = 0;   // hangs, quits that never ended, the bank left open, set-up
    QString integrity = QStringLiteral("ok");
    QStringList findings;    // what failed, with the session's log

    bool Passed() const
    {
        return crashes == 0 && sanitizerReports == 0 && withoutWindow == 0 && otherFailures == 0
            && integrity == QLatin1String("ok");
    }
    QString Summary() const;
};

// `program` is this executable, started with --session for each session; the session logs go to
// `logFolder`.
SeedResult RunSeed(const QString& program, quint64 seed, int seconds, const QString& logFolder);

}  // namespace trial
