// "Answer" of the question-copy panel: an older judge of its own. In one press it stores the
// shown question through "Update", marks it as asked, judges the choice that is ticked (again,
// since ticking it was judged already), counts and scores every press, and follows the mode.
//
// "Update" finds the question again by its number in the filter's chapter. Where that cannot
// find the answered question (the whole bank, a question of another chapter, a saved
// session) the panel answers without "Update", straight into the shown row; and should the
// question found after "Update" be another one, its memories are not written at all, so no
// other question receives them.
//
// On a bank that takes no more writes the press judges, shows and moves on as the main answer
// path does there, and counts and writes nothing.

#include "mainwindow/frmMain.h"

#include "answering/Scoring.h"
#include "answering/ShownQuestion.h"
#include "answering/Verdict.h"
#include "data/Text.h"
#include "editing/StoreQuestion.h"
#include "framework/database/Database.h"
#include "framework/database/RecordSet.h"
#include "framework/media/Speech.h"
#include "questions/Position.h"
#include "questions/QuestionQueries.h"
#include "shell/BankWrites.h"

#include <QPointer>

#include <vector>

namespace {

const QString kMarked = QStringLiteral("X");
const QString kAnswerNotStored = QStringLiteral("Your answer was not stored.");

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

// The memories of one press, in one edit of the shown row, committed at once. False when the
// bank refused them: then nothing of the answer is written.
using Memories = std::vector<std::pair<QString, QString>>;

bool store(frmMain& w, const Memories& memories)
{
    RecordSet& set = questions::QuestionSet(w);
    set.Edit();
    for (const auto& [column, value] : memories)
        set.Field(column).SetStringValue(value);
    return set.Update() && (!w.QRVL2D || w.QRVL2D->Commit());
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

// What a ticked letter leaves in the memories: a right one clears the wrong-answer memory,
// a wrong one sets all three; the letter itself is kept as the last choice.
Memories verdictMemories(const QString& letter, bool correct)
{
    Memories memories;
    if (correct) {
        memories.push_back({QStringLiteral("X"), QString()});
    } else {
        for (const char* column : {"X", "Elephant", "E"})
            memories.push_back({QString::fromLatin1(column), kMarked});
    }
    memories.push_back({QStringLiteral("Snoop"), letter});
    return memories;
}

// The memories reach the window's mirror fields and the counters only once they are stored.
void judge(frmMain& w, const QString& letter, bool correct)
{
    if (correct) {
        answering::CountOneMore(w.txtCorrect);
        w.txtSA->SetText(QStringLiteral("Correct"));
        w.txtX->SetText(QString());
    } else {
        w.txtSA->SetText(QStringLiteral("Incorrect"));
        answering::CountOneMore(w.txtIncorrect);
        for (TextField* memory : {w.txtX, w.txtElephant, w.txtE})
            memory->SetText(kMarked);
    }
    w.txtSnoop->SetText(letter);
}

// The verdict of the ticked choice, shown and followed as the answer mode says, with nothing
// counted: what the main "Answer" does on a bank that takes no more writes.
void verdictOnly(frmMain& w)
{
    if (!answering::QuestionShown(w))
        return;
    const QString letter = tickedLetter(w);
    if (!letter.isEmpty())
        w.txtSA->SetText(text::SameText(letter, w.txtAnswer->Text()) ? QStringLiteral("Correct")
                                                                     : QStringLiteral("Incorrect"));
    answering::FinishVerdict(w, false);
}

bool writesRefused(const frmMain& w)
{
    return w.QRVL2D && w.QRVL2D->WritesRefused();
}

}  // namespace

void frmMain::cmdAnswer_Action()
{
    Speech::Speak(QStringLiteral(" "), true);
    const QPointer<frmMain> alive(this);
    if (bank::ToldOnceIfReadOnly(QRVL2D.get(), kAnswerNotStored)) {
        if (alive && !IsClosed())
            verdictOnly(*this);
        return;
    }
    const QString markBefore = lblX->Text();
    lblX->SetText(kMarked);

    bool writeMemories = answering::QuestionShown(*this);
    const bool throughUpdate = writeMemories && updateFindsItAgain(*this);
    if (throughUpdate) {
        const ShownRow answered = shownRow(*this);
        cmdSave2->SetEnabled(true);
        // A store the bank refused has been told: the press ends there, counting nothing.
        if (!editing::StoreShownQuestion(*this, editing::ShownRowColumns(*this), cmdSave2, {})) {
            if (!alive || IsClosed())
                return;
            lblX->SetText(markBefore);
            // The store that found the bank read-only: the verdict as on any later press.
            if (writesRefused(*this))
                verdictOnly(*this);
            return;
        }
        if (!alive || IsClosed())
            return;
        const ShownRow found = shownRow(*this);
        writeMemories = found.rowId == answered.rowId && text::SameText(found.table, answered.table);
    }
    cmdSave->SetEnabled(false);

    const QString letter = tickedLetter(*this);
    const bool correct = !letter.isEmpty() && text::SameText(letter, txtAnswer->Text());
    if (writeMemories) {
        Memories memories = {{QStringLiteral("Remember"), kMarked}};
        if (!throughUpdate)
            memories.push_back({QStringLiteral("XX"), kMarked});
        if (!letter.isEmpty()) {
            const Memories verdict = verdictMemories(letter, correct);
            memories.insert(memories.end(), verdict.begin(), verdict.end());
        }
        if (!store(*this, memories)) {
            lblX->SetText(markBefore);
            bank::TellNotDone(kAnswerNotStored, *QRVL2D);
            if (alive && !IsClosed() && writesRefused(*this))
                verdictOnly(*this);
            return;
        }
    }
    txtRemember->SetText(kMarked);
    if (!letter.isEmpty())
        judge(*this, letter, correct);

    // Every press counts, whatever the mark says.
    answering::FinishVerdict(*this, true);
}
