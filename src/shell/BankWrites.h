#pragma once
// What the user is told when the bank refuses a write or a read: one message that says what was not
// done and why, in plain words. Every write path checks its result and, on failure, shows nothing as
// done and leaves the user's typing where it was.
//
// A bank that takes no more writes in the run (damaged, or gone from its path or replaced:
// Database::WritesRefused()) is told once, with the ways out, by the first message that meets it;
// from then on the windows where the user works show the sign "Bank read-only"
// (shell/ReadOnlyBank.h), and a command whose work is to store is refused before it asks, invites
// or changes anything, in one line (RefusedBeforeStoring). Failed reads are told as before.

#include "framework/database/ReadOnlyFiles.h"

#include <QString>

class Database;

namespace bank {

// What a bank that takes no more writes means for the run, in the user's words: the sign's tip.
QString ReadOnlyForTheRun(const QString& path);

// Why nothing can be stored, as the end of a sentence ("the question bank file is damaged and is
// only read from now on"); empty while the bank takes writes.
QString WhyNothingIsStored(const Database* db);

// The one line a refused store gives once the state has been told: "Nothing was stored: ...".
QString NothingStored(const QString& path);
// The one line a read of a file written over gives once the state has been told: `sentence` ("The
// glossary could not be read.") with the reason joined to it.
QString NothingRead(const QString& sentence, const QString& path);

// For a store the user did not ask for (a new pass's marks emptied), or one that finds the bank
// already known to take no more writes and so is not tried: on such a bank, the state is told with
// what it means and the ways out if no one has told it yet (`sentence` first, when given), and
// nothing is said after. True when the bank takes no more writes; any other failure is left to
// the caller.
bool ToldOnceIfReadOnly(const Database* db, const QString& sentence = QString());

// Asked first by every command whose work is to store: on a bank that takes no more writes, the
// command is refused before it asks, invites or changes anything, in one line (the first time,
// with what the state means and the ways out). True when refused.
bool RefusedBeforeStoring(const Database* db);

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
    const Database& Bank() const { return db_; }

private:
    const Database& db_;
    int failedBefore_;
};

}  // namespace bank
