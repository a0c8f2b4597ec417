#include "editing/StoreQuestion.h"

#include "data/Text.h"
#include "editing/LockState.h"
#include "framework/Application.h"
#include "framework/database/Database.h"
#include "framework/database/DatabaseRecord.h"
#include "framework/database/RecordSet.h"
#include "mainwindow/frmMain.h"
#include "questions/Position.h"
#include "questions/QuestionQueries.h"

#include <QPointer>

namespace editing {
namespace {

// The columns every store writes, in the order the stores have always written them.
ColumnFields commonColumns(const frmMain& w)
{
    return {
        {QStringLiteral("Question"), w.txtQuestion}, {QStringLiteral("Answer"), w.txtAnswer},
        {QStringLiteral("QNUM"), w.txtQNUM},         {QStringLiteral("Call"), w.txtCall},
        {QStringLiteral("A"), w.txtA},               {QStringLiteral("B"), w.txtB},
        {QStringLiteral("C"), w.txtC},               {QStringLiteral("D"), w.txtD},
        {QStringLiteral("Chapter"), w.txtChapter},   {QStringLiteral("Memo"), w.txtNotes},
    };
}

QString storedText(const Control* field)
{
    return text::Trim(field->Text());
}

// Walks the reloaded set from its first row to the row whose number reads as the text given
// (ignoring case, so "7" does not find "07"), yielding between rows. Gives its 1-based place,
// or 0 when no row has it (or another command replaced the set meanwhile). alive turns false
// when the window closed during a yield.
qint64 seekNumber(frmMain& w, const QString& number, bool* alive)
{
    const QPointer<frmMain> window(&w);
    const std::shared_ptr<RecordSet> set = w.rs;
    if (!set)
        return 0;
    qint64 place = 1;
    for (set->MoveFirst(); !set->EOF(); set->MoveNext(), ++place) {
        if (text::SameText(set->Field(QStringLiteral("QNUM")).StringValue(), number))
            return place;
        Application::Yield();
        if (!window || w.IsClosed()) {
            *alive = false;
            return 0;
        }
        if (w.rs != set)
            return 0;
    }
    return 0;
}

// The position counter and the mark cursor follow the question found, so moving on from it
// counts and marks the right places. When the number is not in the chapter the window shows
// the chapter's first question rather than a set run past its end.
bool standOn(frmMain& w, qint64 place)
{
    if (place == 0) {
        place = 1;
        questions::QuestionSet(w).MoveFirst();
    }
    questions::SetPosition(w, place);
    w.ProgressBar1->SetMaximum(int(questions::SetSize(w)));
    w.ProgressBar1->SetValue(int(place));
    return questions::WalkMarksTo(w, place);
}

}  // namespace

ColumnFields NewRowColumns(const frmMain& w)
{
    ColumnFields columns = commonColumns(w);
    columns.insert(columns.end(), {{QStringLiteral("FF"), w.txtLevel}, {QStringLiteral("Remember"), w.txtRemember}});
    return columns;
}

ColumnFields ShownRowColumns(const frmMain& w)
{
    ColumnFields columns = commonColumns(w);
    columns.insert(columns.end(), {{QStringLiteral("Teach"), w.txtTeach},
                                   {QStringLiteral("XX"), w.lblX},
                                   {QStringLiteral("Picture"), w.txtImage},
                                   {QStringLiteral("FF"), w.txtLevel}});
    return columns;
}

ColumnFields FontPanelColumns(const frmMain& w)
{
    ColumnFields columns = commonColumns(w);
    columns.push_back({QStringLiteral("Remember"), w.txtRemember});
    return columns;
}

DatabaseRecord RecordOf(const ColumnFields& columns)
{
    DatabaseRecord record;
    for (const auto& [column, field] : columns)
        record.Column(column, storedText(field));
    return record;
}

void ReloadFilterChapter(frmMain& w)
{
    w.rs = questions::SelectChapter(w.QRVL2D, w.txtK->Text());
}

bool StoreShownQuestion(frmMain& w, const ColumnFields& columns, PushButton* pressed, StoreOptions options)
{
    if (InState(w, kNewQuestion))
        return false;

    if (options.carryNotes)
        w.txtTemp->SetText(w.txtNotes->Text());
    const QString number = text::FormatWhole(text::Val(w.txtQNUM->Text()));
    w.lblB->SetText(number);

    // The shown row may be a question or, while a saved session is loaded, one of its rows.
    RecordSet& shown = questions::QuestionSet(w);
    shown.Edit();
    for (const auto& [column, field] : columns)
        shown.Field(column).SetStringValue(storedText(field));
    shown.Update();
    if (w.QRVL2D)
        w.QRVL2D->Commit();

    ReloadFilterChapter(w);
    if (pressed && options.waitCursor)
        pressed->SetMouseCursor(MouseCursor::Wait);
    bool alive = true;
    const qint64 place = seekNumber(w, w.lblB->Text(), &alive);
    if (!alive || !standOn(w, place))
        return false;
    w.UpdateDisplay();
    if (pressed)
        pressed->SetMouseCursor(MouseCursor::Arrow);

    w.lblB->SetText(number);
    w.UnlockStuff();
    w.cmdSave2->SetEnabled(false);
    w.cmdNext->SetVisible(true);
    return true;
}

}  // namespace editing
