#include "shell/BankWrites.h"

#include "framework/Dialogs.h"
#include "framework/database/Database.h"
#include "framework/platform/Platform.h"

#include <QDir>

namespace bank {

namespace {

using readonlyfiles::Why;

enum class Refused { Write, Read };

const QString kNothingWasStored = QStringLiteral("Nothing was stored.");

// The one time the user is told that the bank takes no more writes: what was found, what follows
// for the run, and the ways to a bank that does. A damaged file stays damaged, and the sample bank
// the run script installs where no bank is starts afresh, without the student's own work.
QString notice(Why why, const QString& path)
{
    if (why != Why::Damaged)
        return ReadOnlyForTheRun(why);
    return ReadOnlyForTheRun(why)
        + QStringLiteral("\rTo work on a sound bank, quit, then put a copy of the file that you kept in place of %1, "
                         "or move that file away and start the program with scripts/run, which puts the sample "
                         "bank in its place: a new bank that holds none of your own answers, sessions or edits.")
              .arg(QDir::toNativeSeparators(path));
}

// The state is told once, with the notice. After that a refused write says one line, while a read
// that failed is still told: what it should have shown is missing.
bool tell(const QString& sentence, const QString& reason, const QString& path, Refused refused)
{
    const Why why = readonlyfiles::WhyReadOnly(path);
    if (why != Why::None && reason == Database::ReadOnlyReason(why)) {
        if (readonlyfiles::FirstToTell(path)) {
            Dialogs::MsgBox(sentence + QLatin1Char('\r') + notice(why, path));
            return false;
        }
        if (refused == Refused::Write) {
            Dialogs::MsgBox(NothingStored(why));
            return false;
        }
    }
    Dialogs::MsgBox(sentence + QLatin1Char('\r') + reason);
    return false;
}

QString clause(Why why)
{
    switch (why) {
    case Why::Damaged:
        return QStringLiteral("the question bank file is damaged and is only read from now on");
    case Why::Gone:
        return QStringLiteral("the question bank file was deleted or moved away while the program was running");
    case Why::Replaced:
        return QStringLiteral("the question bank file was replaced by another file while the program was running");
    case Why::None:
        break;
    }
    return QString();
}

}  // namespace

QString ReadOnlyForTheRun(Why why)
{
    if (why != Why::Damaged)
        return Database::ReadOnlyReason(why);
    return Database::ReadOnlyReason(why)
        + QStringLiteral(" Nothing more will be stored in it in this run, and starting the program again does not "
                         "mend it.");
}

QString WhyNothingIsStored(const Database* db)
{
    return db ? clause(db->WhyReadOnly()) : QString();
}

QString NothingStored(Why why)
{
    return QStringLiteral("Nothing was stored: ") + clause(why) + QLatin1Char('.');
}

bool RefusedBeforeStoring(const Database* db)
{
    if (!db || !db->WritesRefused())
        return false;
    const Why why = db->WhyReadOnly();
    Dialogs::MsgBox(readonlyfiles::FirstToTell(db->Path()) ? kNothingWasStored + QLatin1Char('\r') + notice(why, db->Path())
                                                           : NothingStored(why));
    return true;
}

bool TellNotDone(const QString& sentence, const Database& db)
{
    return tell(sentence, db.ErrorReason(), db.Path(), Refused::Write);
}

bool TellNotDone(const QString& sentence, const QString& reason)
{
    return tell(sentence, reason, Platform::BankPath(), Refused::Read);
}

bool Checked(bool ok, const QString& sentence, const Database& db)
{
    return ok || TellNotDone(sentence, db);
}

ReadCheck::ReadCheck(const Database& db) : db_(db), failedBefore_(db.FailedReads())
{
}

bool ReadCheck::Failed() const
{
    return db_.FailedReads() != failedBefore_;
}

bool ReadCheck::Told(const QString& sentence) const
{
    if (!Failed())
        return false;
    tell(sentence, db_.FailedReadReason(), db_.Path(), Refused::Read);
    return true;
}

}  // namespace bank
