#pragma once
// What the user is told when the bank refuses a write or a read: one message that says what was not
// done and why, in plain words. Every write path checks its result and, on failure, shows nothing as
// done and leaves the user's typing where it was.
//
// A bank found damaged takes no more writes in the run (Database::Damaged()). The first message
// that meets the damage says so, with what the user can do; a later refused write says nothing
// more in a window that shows the bank read-only (shell/ReadOnlyBank.h) and kNothingStored in any
// other, and failed reads are told as before.

#include <QString>

class Database;

namespace bank {

// What a damaged bank means for the run, in the user's words: told once, then kept in sight.
QString DamagedForTheRun();

// A write refused on a damaged bank after the notice, where the window does not show the state.
inline const QString kNothingStored =
    QStringLiteral("Nothing was stored: the question bank is damaged and can only be read until the program is "
                   "started again.");

// Why a setting was not stored when the bank has no row to keep settings in.
inline const QString kNoSettingsRow = QStringLiteral("The question bank has no settings row to keep it in.");

// Shows `sentence` (such as "Your answer was not stored.") and, on the next line, the bank's reason,
// for a write the bank refused. Returns false, so a write path can end with
// `return bank::TellNotDone(...)`.
bool TellNotDone(const QString& sentence, const Database& db);
// The same with a reason of the program's own, for a write the bank did not refuse but could not make
// (the row it was meant for is gone), or with the reason a read or a connection failed; shown every
// time.
bool TellNotDone(const QString& sentence, const QString& reason);

// `ok`, or the message above when the write failed.
bool Checked(bool ok, const QString& sentence, const Database& db);

// Watches the reads one user action makes on a connection, so that a failed read is told and never
// taken for an empty table:
//     bank::ReadCheck reads(*db);
//     auto rows = db->SQLSelect(...);
//     if (reads.Told(QStringLiteral("The glossary could not be read.")))
//         return;
class ReadCheck {
public:
    explicit ReadCheck(const Database& db);
    // A read since construction failed (already told by someone else, or to be told).
    bool Failed() const;
    // Failed(), after showing `sentence` and the reason of the last failed read.
    bool Told(const QString& sentence) const;

private:
    const Database& db_;
    int failedBefore_;
};

}  // namespace bank
