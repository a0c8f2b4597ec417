#pragma once
// The measures of the program on a generated bank, each registered as a Google Benchmark that
// repeats it and files its samples with figures::Add under its name.

#include "LargeBank.h"

#include <QProcessEnvironment>
#include <QString>

class TestResponder;

struct BenchOptions {
    LargeBankSize size;             // the large bank
    int repetitions = 3;            // of every timed measure
    int wholePrintRuns = 1;         // of the whole bank's printed test, the slowest measure
    int startRuns = 7;              // of each start-up
    QString display;                // an X display for the start-up, else offscreen
    QString self;                   // this program, run again for the memory figures
    bool statements = false;        // list the statements of every action beside raw SQLite
};

namespace measures {

void Register(const BenchOptions& options, TestResponder& responder);

// The memory probe, run in a process of its own: opens the main window on one chapter or on the
// whole bank of the bank at its place, prints "resident <MB>" and ends.
int ResidentProbe(const QString& scope);

// The first opening's probe, run in a process of its own on a bank without its index: opens the
// hub, the run's first window to need the bank, prints "first-opening <ms>" and ends.
int FirstOpeningProbe();

// The final table, from the figures the run gathered.
void PrintTable(const BenchOptions& options);

}  // namespace measures
