// The memory drills: the unanswered questions, the wrongly answered ones (Question Memory) or
// the Elephant Memory, of one chapter or of the whole bank, become the main window's question
// set. The hub presses the three hidden buttons; the Questions menu offers four more. A drill
// only reads the bank.

#include "contents/frmContents.h"
#include "data/Text.h"
#include "framework/database/Database.h"
#include "framework/database/RecordSet.h"
#include "mainwindow/frmMain.h"
#include "questions/QuestionQueries.h"
#include "questions/ReloadSteps.h"

#include <QPointer>

namespace {

const QString kNoUnanswered = QStringLiteral("You have no unanswered questions currently stored.");
const QString kNoIncorrect = QStringLiteral("You have no incorrectly answered questions currently stored.");
const QString kNoElephant = QStringLiteral("You have no Elephant Memory questions currently stored.\r\r"
                                           "Question Database Resetting.");

// Which answer memory a drill gathers.
const QString kUnanswered = QStringLiteral("UPPER(Remember) = 'R'");
const QString kAnsweredWrongly = QStringLiteral("UPPER(X) = 'X'");
const QString kElephant = QStringLiteral("UPPER(Elephant) = 'X'");

// Whose filter decides between one chapter and the whole bank. The hub's hidden buttons follow
// the hub's filter; the chapter named is always the main window's own.
enum class Scope { HubFilter, WindowFilter, WholeBank };

// What an empty drill does: close the window and show the hub, or reload the chapter (or bank)
// and keep the window open.
enum class WhenEmpty { Close, Reload };

struct Drill {
    QString memory;
    Scope scope;
    QString emptyMessage;
    WhenEmpty whenEmpty = WhenEmpty::Close;
};

// "All" in either filter means the whole bank: no chapter is called "All".
bool drillsWholeBank(const frmMain& w, Scope scope)
{
    switch (scope) {
    case Scope::WholeBank:
        return true;
    case Scope::HubFilter:
        return questions::IsWholeBank(frmContents::instance()->txtK->Text())
               || questions::IsWholeBank(w.txtK->Text());
    case Scope::WindowFilter:
        return questions::IsWholeBank(w.txtK->Text());
    }
    return true;
}

std::shared_ptr<RecordSet> selectDrill(const frmMain& w, const Drill& drill)
{
    if (!w.QRVL2D)
        return RecordSet::Empty();
    const QString all = QStringLiteral("*");
    const QString ordered = QStringLiteral("ORDER BY ID");
    if (drillsWholeBank(w, drill.scope))
        return w.QRVL2D->SQLSelect(questions::SelectQuestionsWhere(all, drill.memory, ordered));
    return w.QRVL2D->SQLSelect(
        questions::SelectQuestionsWhere(all, drill.memory + QStringLiteral(" AND UPPER(Chapter) = ?"), ordered),
        {text::Upper(w.txtK->Text())});
}

// The Elephant drill from the hub keeps the window open on what the hub's filter names.
void reloadEmpty(frmMain& w, const QString& message)
{
    const QPointer<frmMain> alive(&w);
    Dialogs::MsgBox(message);
    if (!alive || w.IsClosed())
        return;
    const bool wholeBank = drillsWholeBank(w, Scope::HubFilter);
    questions::ReplaceQuestionSet(w, wholeBank ? questions::SelectWholeBank(w.QRVL2D)
                                             : questions::SelectChapter(w.QRVL2D, w.txtK->Text()));
    frmContents::instance()->Show();
}

void runDrill(frmMain& w, const Drill& drill)
{
    // Nothing to drill closes the window back to the hub. The session is not stored, but the
    // marks are emptied as leaving empties them, so the next session counts every position.
    if (drill.whenEmpty == WhenEmpty::Close) {
        questions::ReplaceQuestionSet(w, selectDrill(w, drill), drill.emptyMessage);
        return;
    }
    if (questions::ReplaceQuestionSet(w, selectDrill(w, drill)) && w.rs->RecordCount() == 0)
        reloadEmpty(w, drill.emptyMessage);
}

}  // namespace

// ---- Pressed by the hub's launchers.

void frmMain::cmdUnanswered_Action()
{
    runDrill(*this, {kUnanswered, Scope::HubFilter, kNoUnanswered});
}

void frmMain::cmdResume3_Action()
{
    runDrill(*this, {kAnsweredWrongly, Scope::HubFilter, kNoIncorrect});
}

void frmMain::cmdElephant_Action()
{
    runDrill(*this, {kElephant, Scope::HubFilter, kNoElephant, WhenEmpty::Reload});
}

// ---- The Questions menu. Every empty result here speaks of incorrectly answered questions.

bool frmMain::_QuestionsDisplayIncorrectlyAnsweredQuestionsThisChapter_Action()
{
    runDrill(*this, {kAnsweredWrongly, Scope::WindowFilter, kNoIncorrect});
    return false;
}

bool frmMain::_QuestionsDisplayAllIncorrectlyAnsweredQuestionsEntireDatabase_Action()
{
    runDrill(*this, {kAnsweredWrongly, Scope::WholeBank, kNoIncorrect});
    return false;
}

bool frmMain::_QuestionsDrillQuestionsSavedInElephantModeCurrentChapter_Action()
{
    runDrill(*this, {kElephant, Scope::WindowFilter, kNoIncorrect});
    return false;
}

bool frmMain::_QuestionsAllElephant_Action()
{
    runDrill(*this, {kElephant, Scope::WholeBank, kNoIncorrect});
    return false;
}
