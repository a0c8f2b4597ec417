#pragma once
// The printing centre's own texts, exactly as the user sees them.

#include <QString>

namespace printing {

inline const QString kWindowTitle = QStringLiteral("Covemark Printing Center");

// The four test forms.
inline const QString kFormNoAnswers = QStringLiteral("Print Test Without Answers");
inline const QString kFormAnswers = QStringLiteral("Print Test With Answers");
inline const QString kFormNotes = QStringLiteral("Print Test With Notes But No Answers");
inline const QString kFormNotesAnswers = QStringLiteral("Print Test With Notes And Answers");

// The default title when the whole bank is loaded, and the filter that means it.
inline const QString kWholeBankFilter = QStringLiteral("All");
inline const QString kWholeBankTitle = QStringLiteral("All Chapters");
// The window-size mode that maximises the window.
inline const QString kModeMax = QStringLiteral("Max");

// Print settings.
inline const QString kChangeFontRow = QStringLiteral("Change Font");
inline const QString kColorPrompt = QStringLiteral("Choose a color");
inline const QString kDefaultTypeface = QStringLiteral("System");
inline const QString kDefaultScreenSize = QStringLiteral("0");
inline const QString kDefaultPrintSize = QStringLiteral("10");

// Said to a command refused while a print walks the main window's question set.
inline const QString kPrintInProgress = QStringLiteral("A print is under way. Please wait until it has finished.");

// Every flowing page's foot line.
inline const QString kFootLine = QStringLiteral("Covemark Software");

}  // namespace printing
