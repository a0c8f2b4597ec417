#pragma once
// Random tests: N questions drawn by the database's random order from the current chapter,
// from the whole bank or from several chapters. The count arrives as the text the student
// typed; chapter names and the count always travel as bound values.

#include <QString>
#include <QStringList>

#include <memory>

class Database;
class RecordSet;
class frmMain;

namespace questions {

// What a random test says when the count typed is no number, and when its statement could not be run.
inline const QString kNotANumber = QStringLiteral("You must enter a numeric value.");
inline const QString kNoRecordSet = QStringLiteral("Error: Record Set returns NIL");

// Whether text reads as a number: blanks around it, a sign, digits with at most one point, an
// exponent. An empty text is no number.
bool IsNumeric(const QString& text);

// The number of questions a typed count asks for: the whole part of the number it starts with,
// within 0 .. INT_MAX. A negative count asks for none (the engine would read it as "no limit").
int RandomCount(const QString& text);

// Each gives nullptr when the statement could not be run; a set without rows is a set.
std::shared_ptr<RecordSet> SelectRandomFromChapter(const std::shared_ptr<Database>& db, const QString& chapter,
                                                   int count);
std::shared_ptr<RecordSet> SelectRandomFromBank(const std::shared_ptr<Database>& db, int count);
// The chapters are compared trimmed and without regard to case; no chapter selects nothing.
std::shared_ptr<RecordSet> SelectRandomFromChapters(const std::shared_ptr<Database>& db,
                                                    const QStringList& chapters, int count);

// Says that the statement of a random test could not be run on `db`; false.
bool TellNoRandomTest(const Database& db);

// Puts a random test in place of the question set: position 1, the mark cursor on its first
// row, the first question shown with the new count, and the progress bar at position 1.
// False when it was refused or could not be read, and nothing changed.
bool ShowRandomTest(frmMain& w, std::shared_ptr<RecordSet> test);

}  // namespace questions
