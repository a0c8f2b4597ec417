#pragma once
// Runs the program under the trial's input in sessions, each a process of its own, on a bank in
// a fresh HOME, and judges each session: its exit (SessionOutcome.h), its log's sanitizer
// reports, and the bank's integrity over a connection of its own after it.

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace trial {

struct TrialResult {
    QString label;           // "seed 3", "replay of ..."
    int seconds = 0;
    int sessions = 0;
    int quits = 0;
    int inputs = 0;
    int heldInputs = 0;        // sent while a command worked
    bool heldInputRequired = false;   // a whole seed long enough that little held means the trial missed it
    int realDialogs = 0;       // dialogs shown for real, answered by the trial's input
    int closedByClick = 0;
    int closedByKey = 0;
    int fieldTypings = 0;      // clicks into a text field with characters typed at once
    int typingsChecked = 0;    // judged where their characters went
    int typingsHeld = 0;       // sent while a command worked
    int closingDoubleClicks = 0;
    int uncovered = 0;         // whose second press went to a window the first click uncovered
    int dialogsLeftOpen = 0;   // a dialog that stayed open after a click or key on its button
    int buttonsLeftDown = 0;   // a button drawn down with no mouse button held
    int strayReleases = 0;     // a release that reached a widget its press had not reached
    int typedElsewhere = 0;    // a key typed into the focused field that reached another widget
    int pressesBeneath = 0;    // a double-click's second press that acted on the window uncovered
    int crashes = 0;
    int sanitizerReports = 0;
    int withoutWindow = 0;
    int otherFailures = 0;   // hangs, quits that never ended, the bank left open, set-up
    QString integrity = QStringLiteral("ok");
    QStringList findings;    // what failed, with the session's log

    bool Passed() const
    {
        return crashes == 0 && sanitizerReports == 0 && withoutWindow == 0 && dialogsLeftOpen == 0 && buttonsLeftDown == 0
            && strayReleases == 0 && typedElsewhere == 0 && pressesBeneath == 0 && otherFailures == 0 && integrity == QLatin1String("ok")
            && !TooLittleHeld();
    }
    // Of the inputs, how many in a hundred came while a command worked.
    double HeldPercent() const { return inputs > 0 ? 100.0 * heldInputs / inputs : 0.0; }
    // A seed that ran its time and gave little of its input while a command worked (none at all, or
    // less than kLeastHeldPercent) has not tried what the trial is for: it fails rather than
    // passing on little.
    static constexpr double kLeastHeldPercent = 1.0;
    bool TooLittleHeld() const { return heldInputRequired && (heldInputs == 0 || HeldPercent() < kLeastHeldPercent); }
    QString Summary() const;
};

// Random input for one seed: sessions one after the other on a copy of the sample bank (started
// again after a quit on purpose, on the bank the last one left) until `seconds` are used up or a
// session fails (with `keepGoing`, a failed session is followed by a fresh one). A seed that
// `lingers` gives each session the last inputs of the sessions before it that quit, to shun, so
// that sessions last longer and reach further. The bank as it
// was before a failing session is kept beside its log, for a replay. `program` is this
// executable; logs go to `logFolder`.
TrialResult RunSeed(const QString& program, quint64 seed, int seconds, const QString& logFolder, bool keepGoing,
                    bool lingers);

// One session that sends the inputs of `logPath` again, on a copy of `bank` (the sample bank when
// empty).
TrialResult RunReplay(const QString& program, const QString& logPath, const QString& bank, int seconds,
                      const QString& logFolder);

}  // namespace trial
