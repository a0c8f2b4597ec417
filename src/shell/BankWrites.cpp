#include "shell/BankWrites.h"

#include "data/Text.h"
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
// A damaged or emptied file holds no bank to go on with: starting again does not mend it.
bool lost(Why why)
{
    return why == Why::Damaged || why == Why::Emptied;
}

QString notice(const QString& path)
{
    const Why why = readonlyfiles::WhyReadOnly(path);
    if (!lost(why))
        return ReadOnlyForTheRun(path);
    return ReadOnlyForTheRun(path)
        + QStringLiteral("\rTo work on a sound bank, quit, then put a copy of the file that you kept in place of %1, "
                         "or move that file away and start the program with scripts/run, which puts the sample "
                         "bank in its place: a new bank that holds none of your own answers, sessions or edits.")
              .arg(QDir::toNativeSeparators(path));
}

// The one time the state is told: what was not done (nothing, for a store the user did not ask
// for), then the notice.
void tellFirst(const QString& sentence, const QString& path)
{
    Dialogs::MsgBox(sentence.isEmpty() ? notice(path) : sentence + QLatin1Char('\r') + notice(path));
}

// The state is told once, with the notice. After that a refused write says one line, while a read
// that failed is still told: what it should have shown is missing.
bool tell(const QString& sentence, const QString& reason, const QString& path, Refused refused)
{
    const Why why = readonlyfiles::WhyReadOnly(path);
    if (why != Why::None && reason == Database::ReadOnlyReason(why, readonlyfiles::Detail(path))) {
        if (readonlyfiles::FirstToTell(path)) {
            tellFirst(sentence, path);
            return false;
        }
        if (refused == Refused::Write) {
            Dialogs::MsgBox(NothingStored(path));
            return false;
        }
        if (readonlyfiles::Unreadable(why)) {
            Dialogs::MsgBox(NothingRead(sentence, path));
            return false;
        }
    }
    Dialogs::MsgBox(sentence + QLatin1Char('\r') + reason);
    return false;
}

QString clause(const QString& path)
{
    const QString detail = readonlyfiles::Detail(path);
    switch (readonlyfiles::WhyReadOnly(path)) {
    case Why::Damaged:
        return QStringLiteral("the question bank file is damaged and is only read from now on");
    case Why::Gone:
        return QStringLiteral("the question bank file was deleted or moved away while the program was running");
    case Why::Replaced:
        return QStringLiteral("the question bank file was replaced by %1 while the program was running; the program "
                              "goes on with the bank it opened, and nothing is stored until it is started again")
            .arg(detail.isEmpty() ? QStringLiteral("another file") : detail);
    case Why::ReadOnly:
        return QStringLiteral("the question bank was made read-only while the program was running (%1); nothing is "
                              "stored until it can be written and the program is started again")
            .arg(text::AsClause(detail));
    case Why::Shut:
        return QStringLiteral("the question bank file cannot be reached any more (%1); nothing is stored until this "
                              "user may open it again and the program is started again")
            .arg(text::AsClause(detail));
    case Why::WrittenOver:
        return QStringLiteral("the question bank file was written over by another program while this one was running; "
                              "nothing more is read from it or stored in it until the program is started again");
    case Why::Emptied:
        return QStringLiteral("the question bank file was emptied by another program while this one was running; "
                              "nothing more is read from it or stored in it");
    case Why::WrittenWhileStoring:
        return QStringLiteral("the question bank file was written by another program while this one stored in it, and "
                              "may now hold neither; nothing more is read from it or stored in it until the program is "
                              "started again");
    case Why::None:
        break;
    }
    return QString();
}

}  // namespace

QString ReadOnlyForTheRun(const QString& path)
{
    const Why why = readonlyfiles::WhyReadOnly(path);
    const QString reason = Database::ReadOnlyReason(why, readonlyfiles::Detail(path));
    if (!lost(why))
        return reason;
    return reason
        + QStringLiteral(" Nothing more will be stored in it in this run, and starting the program again does not "
                         "mend it.");
}

QString WhyNothingIsStored(const Database* db)
{
    return db ? clause(db->Path()) : QString();
}

QString NothingStored(const QString& path)
{
    return QStringLiteral("Nothing was stored: ") + clause(path) + QLatin1Char('.');
}

QString NothingRead(const QString& sentence, const QString& path)
{
    QString said = sentence.trimmed();
    if (said.endsWith(QLatin1Char('.')))
        said.chop(1);
    return said + QStringLiteral(": ") + clause(path) + QLatin1Char('.');
}

bool RefusedBeforeStoring(const Database* db)
{
    // What became of the bank's path is looked at now, so that nothing is asked for in vain.
    if (!db || db->CheckPath() == Why::None)
        return false;
    if (readonlyfiles::FirstToTell(db->Path()))
        tellFirst(kNothingWasStored, db->Path());
    else
        Dialogs::MsgBox(NothingStored(db->Path()));
    return true;
}

bool ToldOnceIfReadOnly(const Database* db, const QString& sentence)
{
    if (!db || !db->WritesRefused())
        return false;
    if (readonlyfiles::FirstToTell(db->Path()))
        tellFirst(sentence, db->Path());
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
