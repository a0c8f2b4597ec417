#include "editing/StoreQuestion.h"

#include "data/Text.h"
#include "mainwindow/EditState.h"
#include "mainwindow/ShownRow.h"
#include "framework/database/Database.h"
#include "framework/database/DatabaseRecord.h"
#include "framework/database/RecordSet.h"
#include "mainwindow/frmMain.h"
#include "questions/Position.h"
#include "questions/QuestionQueries.h"
#include "questions/ReloadSteps.h"
#include "shell/BankWrites.h"

namespace editing {
namespace {

const QString kQuestionNotStored = QStringLiteral("The question was not stored.");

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

QString storedText(const QString& shown)
{
    return text::Trim(shown);
}

QString storedText(const Control* field)
{
    return storedText(field->Text());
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

QStringList ColumnNames(const ColumnFields& columns)
{
    QStringList names;
    for (const auto& column : columns)
        names << column.first;
    return names;
}

QVariantList StoredValues(const ColumnFields& columns, const mainwindow::ShownRow& shown)
{
    QVariantList values;
    values.reserve(qsizetype(columns.size()));
    for (const auto& column : columns)
        values << storedText(shown.Text(column.second));
    return values;
}

bool StoreShownQuestion(frmMain& w, const ColumnFields& columns, PushButton* pressed, StoreOptions options)
{
    if (bank::RefusedBeforeStoring(w.QRVL2D.get()) || mainwindow::RefusedWhileAdding(w))
        return false;

    // The shown row may be a question or, while a saved session is loaded, one of its rows.
    RecordSet& shown = questions::QuestionSet(w);
    const bool wholeBankQuestion = questions::IsWholeBank(w.txtK->Text())
                                   && text::SameText(shown.TableName(), QStringLiteral("Questions"));
    const QString rowId = shown.Field(QStringLiteral("ID")).StringValue();
    shown.Edit();
    for (const auto& [column, field] : columns)
        shown.Field(column).SetStringValue(storedText(field));
    // Not stored: the fields keep what the user typed and "Update" stays offered.
    if (!(shown.Update() && w.QRVL2D && w.QRVL2D->Commit()))
        return w.QRVL2D ? bank::TellNotDone(kQuestionNotStored, *w.QRVL2D) : false;

    if (options.carryNotes)
        w.txtTemp->SetText(w.txtNotes->Text());
    const QString number = text::FormatWhole(text::Val(w.txtQNUM->Text()));
    w.lblB->SetText(number);

    // Read again so that the set shows what the bank holds. Unread (and told), the set stays on
    // the stored question, which it holds as stored.
    if (questions::TakeSetIfRead(w, questions::SelectFilter(w.QRVL2D, w.txtK->Text()))) {
        if (pressed && options.waitCursor)
            pressed->SetMouseCursor(MouseCursor::Wait);
        // The position counter and the mark cursor follow the question found, so moving on from
        // it counts and marks the right places; a number no longer in the chapter shows its first
        // question. Numbers repeat across chapters, so in the whole bank the row is found by its key.
        if (wholeBankQuestion)
            questions::SeekQuestion(w, QStringLiteral("ID"), rowId, questions::ProgressFollows::Yes);
        else
            questions::SeekQuestion(w, QStringLiteral("QNUM"), w.lblB->Text(), questions::ProgressFollows::Yes);
        w.UpdateDisplay();
        if (pressed)
            pressed->SetMouseCursor(MouseCursor::Arrow);
    }

    w.lblB->SetText(number);
    w.UnlockStuff();
    w.cmdSave2->SetEnabled(false);
    w.cmdNext->SetVisible(true);
    return true;
}

}  // namespace editing
