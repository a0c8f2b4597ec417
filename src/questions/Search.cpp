// Searching the whole bank from the search field, showing the question the student picked in
// the hub's list of wrongly answered questions, and the sets of tagged questions.
//
// The search text travels as a bound value: quotes in it are only text, while "%" and "_"
// keep their meaning as wildcards, as the field has always offered them.

#include "mainwindow/frmMain.h"

#include "contents/frmContents.h"
#include "data/Text.h"
#include "mainwindow/EditState.h"
#include "framework/Keys.h"
#include "framework/database/Database.h"
#include "framework/database/RecordSet.h"
#include "questions/Position.h"
#include "questions/QuestionQueries.h"
#include "questions/ReloadSteps.h"

#include <QPointer>

#include <algorithm>

namespace {

// Hits from every chapter, in stored order.
std::shared_ptr<RecordSet> selectMatches(frmMain& w, const QString& typed)
{
    if (!w.QRVL2D)
        return RecordSet::Empty();
    const QString pattern = QLatin1Char('%') + typed + QLatin1Char('%');
    return w.QRVL2D->SQLSelect(QStringLiteral("SELECT * FROM Questions WHERE Question LIKE ?1 OR A LIKE ?1 "
                                              "OR B LIKE ?1 OR C LIKE ?1 OR D LIKE ?1 OR Memo LIKE ?1 "
                                              "ORDER BY ID"),
                               {pattern});
}

// Questions whose notes carry the tag.
void showTagged(frmMain& w, const QString& tag)
{
    std::shared_ptr<RecordSet> set = RecordSet::Empty();
    if (w.QRVL2D)
        set = w.QRVL2D->SQLSelect(QStringLiteral("SELECT * FROM Questions WHERE Memo LIKE ? ORDER BY ID"),
                                  {QLatin1Char('%') + tag + QLatin1Char('%')});
    questions::ReplaceQuestionSet(w, set);
}

void closeSearchField(frmMain& w)
{
    w.txtInput->SetVisible(false);
    w.cmdSearch->SetEnabled(true);
}

}  // namespace

void frmMain::cmdSearch_Action()
{
    txtInput->SetVisible(true);
    cmdSearch->SetEnabled(false);
    txtInput->SetFocus();
    // The status bar keeps where the student was.
    lblB->SetText(txtSet->Text());
}

bool frmMain::txtInput_KeyDown(const QString& key)
{
    if (key != keys::Return)
        return false;
    if (mainwindow::RefusedWhileTyping(*this))
        return true;

    // A search that could not be read keeps the set and the typed text.
    auto hits = selectMatches(*this, txtInput->Text());
    if (!questions::WasRead(*this, hits))
        return true;
    rs = std::move(hits);
    UpdateDisplay();
    txtInput->SetText(QString());
    closeSearchField(*this);

    const QPointer<frmMain> alive(this);
    cmdFirst->Push();
    if (!alive || IsClosed())
        return false;
    // The first hit is shown once more when this key is over.
    Timer5->SetMode(Timer::ModeSingle);
    // Nothing found: the chapter or bank comes back, to be shown by that deferred "First".
    // Counting rows, not testing the question text, keeps a hit whose question is empty.
    if (rs->RecordCount() == 0) {
        auto loaded = questions::SelectFilter(QRVL2D, txtK->Text());
        if (questions::WasRead(*this, loaded))
            rs = std::move(loaded);
    }
    return false;
}

void frmMain::txtInput_LostFocus()
{
    closeSearchField(*this);
}

// Finds the question the hub names (capitals aside) from the shown question on and shows it at
// its position, with its mark. A question before the shown one is found by going round from the
// first row; when none matches, the shown question stays. One pass over the rows in memory.
void frmMain::cmdFindFast_Action()
{
    // Showing the question picked would lose typing not stored yet.
    if (mainwindow::RefusedWhileTyping(*this))
        return;
    const QString wanted = frmContents::instance()->txtQuestion->Text();
    RecordSet& set = questions::QuestionSet(*this);
    const qint64 shown = std::max(set.RowNumber(), 1);
    qint64 position = questions::RowWithText(set, QStringLiteral("Question"), wanted, shown, set.RecordCount());
    if (position == 0)
        position = questions::RowWithText(set, QStringLiteral("Question"), wanted, 1, shown - 1);
    if (position == 0) {
        position = shown;
        set.MoveTo(int(shown));
    }
    questions::SetPosition(*this, position);
    ProgressBar1->SetValue(int(position));
    UpdateDisplay();
}

void frmMain::FindNew()
{
    showTagged(*this, QStringLiteral("NTQ"));
}

void frmMain::FindChange()
{
    showTagged(*this, QStringLiteral("CodeRQ"));
}

void frmMain::FindScene()
{
    showTagged(*this, QStringLiteral("SCQ"));
}
