// "Answer" of the question-copy panel: an older judge of its own. In one press it stores the
// shown question through "Update", marks it as asked, judges the choice that is ticked (again,
// since ticking it was judged already), counts and scores every press, and follows the mode.
//
// "Update" finds the question again by its number in the filter's chapter. Where that cannot
// find the answered question (the whole bank, a question of another chapter, a saved
// session) the panel answers without "Update", straight into the shown row; and should the
// question found after "Update" be another one, its memories are not written at all, so no
// other question receives them.

#include "mainwindow/frmMain.h"

#include "answering/AnswerMode.h"
#include "answering/Scoring.h"
#include "answering/ShownQuestion.h"
#include "data/Text.h"
#include "framework/database/Database.h"
#include "framework/database/RecordSet.h"
#include "framework/media/Speech.h"
#include "questions/Position.h"
#include "questions/QuestionQueries.h"

#include <QPointer>

using answering::AnswerMode;

namespace {

const QString kMarked = QStringLiteral("X");

struct ShownRow {
    QString table;
    qint64 rowId = 0;
};

ShownRow shownRow(frmMain& w)
{
    RecordSet& set = questions::QuestionSet(w);
    return {set.TableName(), set.RowID()};
}

// "Update" comes back to this question: a question of the filter's own chapter.
bool updateFindsItAgain(frmMain& w)
{
    RecordSet& set = questions::QuestionSet(w);
    return !questions::IsWholeBank(w.txtK->Text())
           && text::SameText(set.TableName(), QStringLiteral("Questions"))
           && text::SameText(set.Field(QStringLiteral("Chapter")).StringValue(), w.txtK->Text());
}

// One edit of the shown row: each column from its mirror field, trimmed; committed at once.
void store(frmMain& w, std::initializer_list<std::pair<const char*, const Control*>> columns)
{
    RecordSet& set = questions::QuestionSet(w);
    set.Edit();
    for (const auto& [column, field] : columns)
        set.Field(QString::fromLatin1(column)).SetStringValue(text::Trim(field->Text()));
    set.Update();
    if (w.QRVL2D)
        w.QRVL2D->Commit();
}

// The ticked choice, or nothing.
QString tickedLetter(const frmMain& w)
{
    const std::pair<RadioButton*, const char*> choices[] = {
        {w.optA, "A"}, {w.optB, "B"}, {w.optC, "C"}, {w.optD, "D"}};
    for (const auto& [choice, letter] : choices) {
        if (choice->Value())
            return QString::fromLatin1(letter);
    }
    return QString();
}

void judge(frmMain& w, const QString& letter, bool writeMemories)
{
    if (text::SameText(letter, w.txtAnswer->Text())) {
        answering::CountOneMore(w.txtCorrect);
        w.txtSA->SetText(QStringLiteral("Correct"));
        w.txtX->SetText(QString());
        if (writeMemories)
            store(w, {{"X", w.txtX}});
    } else {
        w.txtSA->SetText(QStringLiteral("Incorrect"));
        answering::CountOneMore(w.txtIncorrect);
        for (TextField* memory : {w.txtX, w.txtElephant, w.txtE})
            memory->SetText(kMarked);
        if (writeMemories)
            store(w, {{"X", w.txtX}, {"Elephant", w.txtElephant}, {"E", w.txtE}});
    }
    w.txtSnoop->SetText(letter);
    if (writeMemories)
        store(w, {{"Snoop", w.txtSnoop}});
}

}  // namespace

void frmMain::cmdAnswer_Action()
{
    Speech::Speak(QStringLiteral(" "), true);
    lblX->SetText(kMarked);

    const QPointer<frmMain> alive(this);
    bool writeMemories = answering::QuestionShown(*this);
    const bool throughUpdate = writeMemories && updateFindsItAgain(*this);
    if (throughUpdate) {
        const ShownRow answered = shownRow(*this);
        cmdSave2->SetEnabled(true);
        cmdSave2->Push();
        if (!alive || IsClosed())
            return;
        const ShownRow found = shownRow(*this);
        writeMemories = found.rowId == answered.rowId && text::SameText(found.table, answered.table);
    }
    cmdSave->SetEnabled(false);

    txtRemember->SetText(kMarked);
    if (writeMemories) {
        if (throughUpdate)
            store(*this, {{"Remember", txtRemember}});
        else
            store(*this, {{"Remember", txtRemember}, {"XX", lblX}});
    }

    const QString letter = tickedLetter(*this);
    if (!letter.isEmpty())
        judge(*this, letter, writeMemories);

    const AnswerMode mode = answering::ModeOf(txtOption->Text());
    if (mode == AnswerMode::UseAnswerButton || mode == AnswerMode::BypassAnswerButton) {
        txtAnswer->SetVisible(true);
        txtSA->SetVisible(true);
    }

    answering::CountOneMore(txtCount1);
    txtScore->SetText(QString::number(answering::Score(answering::CounterValue(txtCorrect->Text()),
                                                       answering::CounterValue(txtIncorrect->Text()))));

    // The verdict names the question answered, so it is spoken before the window moves on.
    if (chkSpeak->Value())
        CallSpeak();
    if (mode == AnswerMode::TurboAnswer) {
        txtSA->SetVisible(true);
        cmdNext->Push();
    } else if (mode == AnswerMode::DontTell) {
        cmdNext->Push();
    }
}
