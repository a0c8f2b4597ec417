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

// Walks from the shown question to the one the hub names (capitals aside) and shows it at its
// position, with the mark cursor in step. A question before the shown one is found by going
// round from the first row; when none matches, the shown question stays.
void frmMain::cmdFindFast_Action()
{
    // Showing the question picked would lose typing not stored yet.
    if (mainwindow::RefusedWhileTyping(*this))
        return;
    const QString wanted = frmContents::instance()->txtQuestion->Text();
    const std::shared_ptr<RecordSet> set = rs ? rs : (rs = RecordSet::Empty());
    const QPointer<frmMain> alive(this);
    auto stillHere = [&] { return alive && !IsClosed() && rs == set; };

    qint64 start = set->RowNumber();
    if (start == 0) {
        set->MoveFirst();
        start = 1;
    }
    qint64 position = start;
    bool found = false;
    // From the shown row to the end, then from the first row up to the shown one.
    for (int round = 0; round < 2 && !found; ++round) {
        const qint64 end = round == 0 ? set->RecordCount() + 1 : start;
        if (round == 1) {
            set->MoveFirst();
            position = 1;
        }
        while (position < end && !set->EOF()) {
            if (text::SameText(set->Field(QStringLiteral("Question")).StringValue(), wanted)) {
                found = true;
                break;
            }
            set->MoveNext();
            ++position;
            Application::Yield();
            if (!stillHere())
                return;
        }
    }
    if (!found) {
        position = start;
        set->MoveFirst();
        for (qint64 row = 1; row < start; ++row)
            set->MoveNext();
    }

    questions::SetPosition(*this, position);
    ProgressBar1->SetValue(int(position));
    if (!questions::WalkMarksTo(*this, position) || !stillHere())
        return;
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
