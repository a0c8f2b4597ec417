#pragma once
// What the chapter tools of the hub share: the chapter they act on, how a chapter is matched by
// name, the entry into a mode, and the three commands "Commit" runs.
//
// Chapter names travel as bound values only, so any name (quotes included) is just a name. Each
// command's change of the bank is one transaction: it lands whole or not at all.

#include "contents/frmContents.h"

#include <QString>

#include <functional>

namespace chapters {

// The chapter the tools act on: the row chosen in the chapter list, trimmed, or empty when none is.
// txtK, txtChapter and txtNewChapter name it too right after a choice, but "Find All", "Add New
// Chapter" or typing can change them since; the highlighted row is the one the user sees, and the
// question each command asks names exactly the chapter the command then changes.
QString SourceChapter(const frmContents* hub);

// A chapter is matched by its upper-cased name, as the bank's UPPER(Chapter) gives it.
QString Key(const QString& name);

// The ID of the first Chapters row, in table order, with that name in any case; 0 for none.
qint64 FirstChapterRow(Database& bank, const QString& name);

// Runs change inside one transaction: true when it all landed. On false the bank is as it was and
// bank.ErrorReason() says why.
bool InOneTransaction(Database& bank, const std::function<bool()>& change);

// Runs sql on the first Chapters row of that name (any case), whose ID is bound after params;
// further rows of the name stay as they are. No such row is no change; false when the bank failed.
bool OnFirstRow(Database& bank, const QString& name, const QString& sql, QVariantList params = {});

// Looks the destination up (CheckList); false, after telling `notDone` (what the command then did
// not do) and why, when the bank could not be read, so that a failed read is never taken for a
// missing chapter.
bool LookUpDestination(frmContents* hub, const QString& notDone);

// Makes the missing destination with the tools' own "Add New Chapter" and "Save", as the user
// would. True when the bank now holds it; false when "Save" was refused (it has said so), the new
// chapter could not be read back (told as `notDone`) or the program is quitting. txtNewChapter
// names the source again afterwards.
bool CreateDestination(frmContents* hub, const QString& source, const QString& destination, const QString& notDone);

// The destination typed in txtRename, trimmed: looked up, created and written in this form.
QString Destination(const frmContents* hub);

// Turns a mode on: "Copy", "Merge" or "Rename".
void EnterMode(frmContents* hub, const QString& word);

// Rename, merge and delete change the name the questions of a chapter carry. A main window holds
// the names of the questions it shows in its fields and would write them back, so while one is
// open these commands refuse, with a message. True when refused.
bool RefusedWhileMainWindowOpen();

// After a rename, merge or delete, the hub's chosen chapter follows the questions: a filter that
// named `from` names `to` (statistics and high score refreshed), or the whole bank when `to` is
// empty (no row of the name is left), so no later launch or tool acts on a name that has vanished.
void FollowChapter(frmContents* hub, const QString& from, const QString& to);

// The commands of "Commit". Each returns true when it carried its change out.
bool RenameChapter(frmContents* hub);
bool MergeChapter(frmContents* hub);
bool CopyChapter(frmContents* hub);

}  // namespace chapters
