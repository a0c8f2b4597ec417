#pragma once
// Putting a new question set in the main window. Loaders that start the set afresh show its
// first question at position 1; the reloads after editing keep the position, because the
// editor walks back to it itself.

#include <QString>

#include <memory>

class frmMain;
class PopupMenu;
class RecordSet;

namespace questions {

// True when set was read (or is missing); false, after telling the user, when its select failed:
// a set that could not be read never takes the loaded set's place as if the bank were empty.
bool WasRead(frmMain& w, const std::shared_ptr<RecordSet>& set);

// The set takes the place of the loaded one, left on the row it stands on for the caller to move
// and show. A set that could not be read is told and changes nothing: false then.
bool TakeSetIfRead(frmMain& w, std::shared_ptr<RecordSet> set);

// No choice is on any more, nor its letter's picture: the next click on a letter answers the
// question shown.
void ClearChoice(frmMain& w);

// The loaded set goes back to its first row and the position to 1, and the first question is
// shown with the mark of position 1 and without the choice made on another question.
void ShowFirstQuestion(frmMain& w);

// The set takes the place of the loaded one (a missing set counts as a set without rows) and
// is shown from its first question. With an emptyMessage, a set without rows says so, empties
// the marks, shows the hub and closes the window. A set that could not be read is told and
// changes nothing. False when the window was closed or nothing was replaced.
bool ReplaceQuestionSet(frmMain& w, std::shared_ptr<RecordSet> set, const QString& emptyMessage = QString());

// The set takes the place of the loaded one and its first row is shown; the position counter
// and the mark cursor keep their values.
void ReloadKeepingPosition(frmMain& w, std::shared_ptr<RecordSet> set);

// The chapter named by the filter (the whole bank for "All") becomes the drill: its questions
// from the first, a new pass, the counters back at 0. The chapter popup comes here, so the chapter
// drilled is always the one the window's filter names. False when it left the window as it was:
// the chapter could not be read, or the fields hold typing not stored.
bool DrillChapter(frmMain& w, const QString& filter);

// The main window shown drilling the hub's chapter, for a launch from the hub or the registry
// window: a window open with a drill is first left as "Exit" leaves it (the
// session stored, a better score kept for the chapter it drilled), and a fresh window then opens
// on the filter. Null when no main window survived its opening, or when the open one kept its
// drill (typing not stored yet, or a session the bank refused).
frmMain* ShowDrilling();

// The keys go to ">Next>", where every move leaves them and a drill goes on, not to the read-only
// counters; a set without rows leaves them where they are.
void FocusOnNext(frmMain& w);

// Counts the questions of the bank into bankCount and "Total Count".
void RecountBank(frmMain& w);

// The session's stopwatch from 00:00, and the date and time it began.
void StartSessionClock(frmMain& w);

// Sets the popup's shown row without raising its Change.
void ShowInPopup(PopupMenu* popup, const QString& text);

}  // namespace questions
