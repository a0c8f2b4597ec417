// Clearing the answer memories and the question markers: the three "Clear" buttons of the
// memories panel and five items of the Questions menu. Each clear is one update of the bank in
// one transaction, so it lands whole or not at all; a clear the bank refuses says so and
// changes nothing else. The clears of one chapter, and the marker reset, then show the chapter
// (or the bank) afresh; the others leave the window as it is, and the hub shows the change once
// the student has left the main window.

#include "data/Text.h"
#include "framework/database/Database.h"
#include "framework/database/RecordSet.h"
#include "mainwindow/EditState.h"
#include "mainwindow/frmMain.h"
#include "questions/QuestionQueries.h"
#include "questions/ReloadSteps.h"
#include "shell/BankWrites.h"

#include <QPointer>

namespace {

const QString kExitToSeeChanges = QStringLiteral("Please exit out of chapter for changes to take effect.");
const QString kChooseAChapterFirst = QStringLiteral(
    "Choose a chapter first: all the questions are loaded, and this command clears one chapter only.");

const QString kQuestionMemoryExplained = QStringLiteral(
    "The Question Memory remembers all the questions you incorrectly answered and displays the statitics on the "
    "Table Of Content Window.  Deleting it will reset your questions statistics to 0.");
const QString kElephantMemoryExplained = QStringLiteral(
    "The Elephant Memory remembers all the questions you incorrectly answered no matter if you reset the Standard "
    "Question Memory.");
const QString kSnoopMemoryExplained =
    QStringLiteral("The Snoop Memory keeps track of your answer choices for each question.");

// The columns each clear sets in the question rows.
const QString kQuestionMemory = QStringLiteral("X = '', Remember = 'R'");
const QString kElephantMemory = QStringLiteral("Elephant = ''");
const QString kSnoopMemory = QStringLiteral("Snoop = ''");
const QString kMarkers = QStringLiteral("Remember = 'R'");

enum class Reach {
    Bank,          // every question; the window is left as it is
    Chapter,       // the questions of the window's chapter, which is then shown from its start
    BankShown,     // every question, and the whole bank is then shown from its start
};

struct Clearing {
    QString question;            // asked first (Yes goes on); none for the marker reset
    QString explanation;
    QString assignments;         // SET clause of the question rows
    Reach reach;
    bool highScores = false;     // also empties every chapter's high score
};

// The clear lands whole, or not at all and the user is told.
bool write(frmMain& w, const Clearing& clearing)
{
    if (!w.QRVL2D)
        return true;
    QString update = QStringLiteral("UPDATE Questions SET ") + clearing.assignments;
    QVariantList chapter;
    if (clearing.reach == Reach::Chapter) {
        update += QStringLiteral(" WHERE UPPER(Chapter) = ?");
        chapter << text::Upper(w.txtK->Text());
    }

    Transaction bulk(w.QRVL2D);
    const bool cleared = bulk.IsActive() && w.QRVL2D->SQLExecute(update, chapter)
                         && (!clearing.highScores || w.QRVL2D->SQLExecute(QStringLiteral("UPDATE Chapters SET Line = ''")))
                         && bulk.Commit();
    if (cleared)
        return true;
    bulk.Rollback();
    return bank::TellNotDone(QStringLiteral("Nothing was cleared."), *w.QRVL2D);
}

void clear(frmMain& w, const Clearing& clearing)
{
    if (bank::RefusedBeforeStoring(w.QRVL2D.get()))
        return;
    // The filter "All" names no chapter; clearing every question is the entire database's command.
    if (clearing.reach == Reach::Chapter && questions::IsWholeBank(w.txtK->Text())) {
        Dialogs::MsgBox(kChooseAChapterFirst);
        return;
    }
    // A clear that shows the set again waits for typing not stored yet.
    if (clearing.reach != Reach::Bank && mainwindow::RefusedWhileTyping(w))
        return;
    const bool asks = !clearing.question.isEmpty();
    if (asks && !Dialogs::MsgBoxYesNo(clearing.question + QStringLiteral("\r\r") + clearing.explanation, DefaultAnswer::No))
        return;

    // The marker reset acts at once and keeps the pointer as it is.
    if (asks)
        w.SetMouseCursor(Window::Cursor::Wait);
    const QPointer<frmMain> alive(&w);
    const bool cleared = write(w, clearing);
    if (!alive || w.IsClosed())
        return;
    if (cleared && clearing.reach != Reach::Bank) {
        questions::ReplaceQuestionSet(w, clearing.reach == Reach::Chapter
                                              ? questions::SelectChapter(w.QRVL2D, w.txtK->Text())
                                              : questions::SelectWholeBank(w.QRVL2D));
    }
    if (asks)
        w.SetMouseCursor(Window::Cursor::Arrow);
    if (cleared)
        Dialogs::MsgBox(kExitToSeeChanges);
}

const Clearing kQuestionMemoryOfBank{
    QStringLiteral("Are you sure you want to delete the Question Memory For The Entire Database? "),
    kQuestionMemoryExplained, kQuestionMemory, Reach::Bank};

const Clearing kElephantMemoryOfBank{
    QStringLiteral("Are you sure you want to delete the Elephant Memory For The Entire Database? "),
    kElephantMemoryExplained, kElephantMemory, Reach::Bank};

}  // namespace

// ---- The memories panel.

void frmMain::cmdClearMemory_Action()
{
    // The panel's clear also forgets every chapter's high score; the menu's keeps them.
    Clearing withHighScores = kQuestionMemoryOfBank;
    withHighScores.highScores = true;
    clear(*this, withHighScores);
}

void frmMain::cmdClearElephant_Action()
{
    clear(*this, kElephantMemoryOfBank);
}

void frmMain::cmdClearSnoop_Action()
{
    clear(*this, {QStringLiteral("Are you sure you want to reset the Snoop Memory? "), kSnoopMemoryExplained,
                  kSnoopMemory, Reach::Bank});
}

// ---- The Questions menu.

bool frmMain::_QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsFullDatabase_Action()
{
    clear(*this, kQuestionMemoryOfBank);
    return false;
}

bool frmMain::_ClearAllElephantMemory_Action()
{
    clear(*this, kElephantMemoryOfBank);
    return false;
}

bool frmMain::_QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsThisChapter_Action()
{
    clear(*this, {QStringLiteral("Are you sure you want to delete the Question Memory For This Chapter? "),
                  kQuestionMemoryExplained, kQuestionMemory, Reach::Chapter});
    return false;
}

bool frmMain::_ClearElephantChapter_Action()
{
    clear(*this, {QStringLiteral("Are you sure you want to delete the Elephant Memory For This Chapter? "),
                  kElephantMemoryExplained, kElephantMemory, Reach::Chapter});
    return false;
}

bool frmMain::_ClearMarkers_Action()
{
    clear(*this, {QString(), QString(), kMarkers, Reach::BankShown});
    return false;
}
