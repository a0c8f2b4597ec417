// "Commit" in copy mode: every question of the chosen chapter is copied, as new questions, into
// the destination chapter, which is made first when it is missing and the user agrees.

#include "contents/ChapterTools.h"

#include "data/Text.h"
#include "shell/BankWrites.h"

#include <QStringList>

namespace chapters {
namespace {

const QString kNotCopied = QStringLiteral("The questions were not copied.");

const char* const kCopiedColumns[] = {"Question", "Answer", "QNUM", "Call", "A",     "B",
                                      "C",        "D",      "Memo", "Remember", "Teach", "FF"};

// The copies carry the question, its numbers, choices, notes, marker, teaching text and level;
// no picture, video or answer memory. The rows to copy are read before any is inserted, so a
// chapter copied into itself is doubled once. One transaction.
bool copyQuestions(Database& bank, const QString& from, const QString& to)
{
    QStringList columns;
    QStringList values;
    for (const char* column : kCopiedColumns) {
        columns << QLatin1String(column);
        values << QStringLiteral("IFNULL(%1, '')").arg(QLatin1String(column));
    }
    const QString sql = QStringLiteral("INSERT INTO Questions (%1, Chapter) SELECT %2, ? FROM Questions "
                                       "WHERE UPPER(Chapter) = ? ORDER BY ID")
                            .arg(columns.join(QStringLiteral(", ")), values.join(QStringLiteral(", ")));
    const bool done = InOneTransaction(bank, [&] { return bank.SQLExecute(sql, {to, Key(from)}); });
    return done || bank::TellNotDone(kNotCopied, bank);
}

// Makes the missing destination through the tools' own buttons and copies into it by a second
// "Commit". True when the questions were copied.
bool createAndCopy(frmContents* hub, const QString& source, const QString& destination)
{
    if (!Dialogs::MsgBoxYesNo(QStringLiteral("You have no chapter named ") + destination + QStringLiteral(".")
                              + text::CR + QStringLiteral("Would you like me to create it for you?")))
        return false;

    if (!CreateDestination(hub, source, destination, kNotCopied))
        return false;
    hub->cmdCopy->SetEnabled(true);
    hub->cmdInput->SetEnabled(true);
    hub->cmdCopy->Push();
    // The user may decline the copy the second time: the new chapter then stays empty and the
    // notice, which says the questions were copied, is not shown.
    if (!CopyChapter(hub))
        return false;
    Dialogs::MsgBox(QStringLiteral(" Chapter ") + destination + QStringLiteral(" has been created.") + text::CR
                    + QStringLiteral("All ") + source + QStringLiteral(" questions have been copied to ")
                    + destination);
    return true;
}

}  // namespace

bool CopyChapter(frmContents* hub)
{
    const QString source = SourceChapter(hub);
    const QString destination = hub->txtRename->Text();
    if (!Dialogs::MsgBoxYesNo(QStringLiteral("Are you sure you want to copy the questions from ") + source
                              + QStringLiteral(" to ") + destination + QStringLiteral("?")))
        return false;
    if (source.isEmpty()) {
        Dialogs::MsgBox(QStringLiteral("Please select a chapter on the list to copy."));
        return false;
    }
    if (Destination(hub).isEmpty()) {
        Dialogs::MsgBox(QStringLiteral("Please type in your detination chapter."));
        hub->txtRename->SetFocus();
        return false;
    }

    if (!LookUpDestination(hub, kNotCopied))
        return false;
    if (hub->txtCheck->Text().isEmpty())
        return createAndCopy(hub, source, destination);

    if (!copyQuestions(*hub->QRVL2D, source, Destination(hub)))
        return false;
    Dialogs::MsgBox(QStringLiteral("Mission Accomplished") + text::CR + QStringLiteral("All questions have been copied from ")
                    + source + QStringLiteral(" to ") + destination + QStringLiteral("."));
    hub->cmdCancel->Push();
    return true;
}

}  // namespace chapters

void frmContents::CallCopy()
{
    chapters::CopyChapter(this);
}

void frmContents::CallMessage()
{
    Dialogs::MsgBox(QStringLiteral("Cannot Delete Or Rename A Core Chapter"));
}
