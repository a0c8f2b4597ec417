// The reloads after editing and the Questions menu's loaders: one level only, both levels
// again, the stored order and a shuffled order of the chapter or of the whole bank. Each runs
// on the window's own connection with the chapter name bound, so a name with an apostrophe
// selects its own questions.

#include "mainwindow/frmMain.h"

#include "data/Text.h"
#include "framework/database/Database.h"
#include "framework/database/RecordSet.h"
#include "questions/QuestionQueries.h"
#include "questions/ReloadSteps.h"

namespace {

// A level is the text of FF: "1" or "2". Anything else is neither.
std::shared_ptr<RecordSet> selectLevel(frmMain& w, const QString& level)
{
    if (!w.QRVL2D)
        return RecordSet::Empty();
    const QString filter = w.txtK->Text();
    if (questions::IsWholeBank(filter))
        return w.QRVL2D->SQLSelect(QStringLiteral("SELECT * FROM Questions WHERE UPPER(FF) = ? ORDER BY ID"), {level});
    return w.QRVL2D->SQLSelect(questions::SelectQuestionsWhere(QStringLiteral("*"),
                                                               QStringLiteral("UPPER(FF) = ? AND UPPER(Chapter) = ?"),
                                                               QStringLiteral("ORDER BY ID")),
                               {level, text::Upper(filter)});
}

// A new order from the engine on every call.
std::shared_ptr<RecordSet> selectShuffled(frmMain& w)
{
    if (!w.QRVL2D)
        return RecordSet::Empty();
    const QString filter = w.txtK->Text();
    if (questions::IsWholeBank(filter))
        return w.QRVL2D->SQLSelect(QStringLiteral("SELECT * FROM Questions ORDER BY random()"));
    return w.QRVL2D->SQLSelect(questions::SelectQuestionsWhere(QStringLiteral("*"), QStringLiteral("UPPER(Chapter) = ?"),
                                                               QStringLiteral("ORDER BY random()")),
                               {text::Upper(filter)});
}

}  // namespace

void frmMain::ReloadDatabase()
{
    questions::ReloadKeepingPosition(*this, questions::SelectFilter(QRVL2D, txtK->Text()));
}

bool frmMain::_QuestionsDisplayLevel1QuestionsOnly_Action()
{
    questions::ReplaceQuestionSet(*this, selectLevel(*this, QStringLiteral("1")),
                                  QStringLiteral("THERE ARE NO LEVEL 1 QUESTIONS."));
    return false;
}

bool frmMain::_QuestionsDisplayLevel2QuestionsOnly_Action()
{
    questions::ReplaceQuestionSet(*this, selectLevel(*this, QStringLiteral("2")),
                                  QStringLiteral("THERE ARE NO LEVEL 2 QUESTIONS."));
    return false;
}

bool frmMain::_QuestionsResetToDisplayBothLevels_Action()
{
    questions::ReplaceQuestionSet(*this, questions::SelectFilter(QRVL2D, txtK->Text()));
    return false;
}

bool frmMain::_QuestionsOrderQuestions_Action()
{
    questions::ReplaceQuestionSet(*this, questions::SelectFilter(QRVL2D, txtK->Text()));
    return false;
}

bool frmMain::_QuestionsRamdomizeQuestions_Action()
{
    questions::ReplaceQuestionSet(*this, selectShuffled(*this));
    return false;
}
