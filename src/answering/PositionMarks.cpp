// Position marks: one Mark row per position of the question set, "X" in XX once the position
// has been counted in this pass. The cursor wq stands on the row of the shown position, reached
// directly by its number, so marking costs the same at every position.
//
// The cursor holds the rows of the positions the set had when its pass began, and room for
// questions added since. A set can be larger than the Mark table (the whole bank of a grown bank)
// or than that room. Positions beyond the cursor's last row keep their marks in the window instead
// (countedInWindow), so they too count once per pass; the cursor never leaves its rows for them.
// A pass on a bank that would not empty its marks holds no rows at all: all its marks are kept in
// the window, and none of an earlier pass is shown as counted in this one.

#include "mainwindow/frmMain.h"

#include "answering/Scoring.h"
#include "answering/ShownQuestion.h"
#include "data/Text.h"
#include "framework/database/Database.h"
#include "framework/database/RecordSet.h"
#include "questions/Position.h"
#include "questions/QuestionQueries.h"
#include "questions/ReloadSteps.h"
#include "shell/BankWrites.h"

namespace {

const QString kMarked = QStringLiteral("X");

}  // namespace

bool frmMain::PositionHasMarkRow() const
{
    if (!wq || wq->EOF() || wq->BOF())
        return false;
    const qint64 position = answering::CounterValue(txtSet->Text());
    return position >= 1 && position <= wq->RecordCount();
}

void frmMain::ShowPositionMark()
{
    // Whatever moved the position, the mark shown and written is the position's own.
    questions::MarksTo(*this, answering::CounterValue(txtSet->Text()));
    if (PositionHasMarkRow()) {
        lblX->SetText(wq->Field(QStringLiteral("XX")).StringValue());
        txtKey->SetText(wq->Field(QStringLiteral("ID")).StringValue());
        return;
    }
    const qint64 position = answering::CounterValue(txtSet->Text());
    lblX->SetText(countedInWindow.contains(position) ? kMarked : QString());
    txtKey->SetText(QString());
}

bool frmMain::EmptyPositionMarks()
{
    countedInWindow.clear();
    if (!QRVL2D)
        return true;
    // Marks already empty need no write, so a bank busy elsewhere keeps no one waiting here.
    const auto counted = QRVL2D->SQLSelect(QStringLiteral("SELECT ID FROM Mark WHERE XX <> '' LIMIT 1"));
    if (QRVL2D->Error())
        return false;
    return counted->EOF() || QRVL2D->SQLExecute(QStringLiteral("update Mark set XX=''"));
}

void frmMain::StartNewPass()
{
    // The cursor holds the marks as they were read: read them again, as far as the set reaches
    // and the questions a session may add to it. Marks the bank would not empty are an earlier
    // pass's: this pass keeps its own in the window (a bank that refuses writes counts nothing).
    constexpr qint64 kRoomForAddedQuestions = 1000;
    const int failedReads = QRVL2D ? QRVL2D->FailedReads() : 0;
    const bool emptied = EmptyPositionMarks();
    wq = emptied ? questions::SelectMarks(QRVL2D, (rs ? rs->RecordCount() : 0) + kRoomForAddedQuestions)
                 : RecordSet::Empty();
    lblX->SetText(QString());
    // The user asked for a set, not for this store: a bank its write found taking no more writes
    // is told here, or every answer after would go uncounted without a word. A read that failed
    // is told by the reads of the command (or by the next answer), with what could not be read.
    if (!emptied && QRVL2D && QRVL2D->FailedReads() == failedReads)
        bank::ToldOnceIfReadOnly(QRVL2D.get());
}

// However the window goes (leaving, a drill that found nothing, quitting from the hub), the
// next drill must not find this one's marks.
void frmMain::Event_Close()
{
    EmptyPositionMarks();
}

bool frmMain::UpDateMark()
{
    questions::MarksTo(*this, answering::CounterValue(txtSet->Text()));
    if (!PositionHasMarkRow() || !QRVL2D) {
        lblX->SetText(kMarked);
        countedInWindow.insert(answering::CounterValue(txtSet->Text()));
        return true;
    }
    // A position already marked needs no second write.
    if (text::SameText(wq->Field(QStringLiteral("XX")).StringValue(), kMarked)) {
        lblX->SetText(kMarked);
        return true;
    }

    txtIDKey->SetText(txtKey->Text());
    wq->Edit();
    wq->Field(QStringLiteral("XX")).SetStringValue(kMarked);
    if (!wq->Update()) {
        wq->Edit();   // drops the value the bank refused
        return false;
    }
    // The cursor's row now holds what the table holds: the marks need not be read again.
    lblX->SetText(kMarked);
    return true;
}

// Marks the shown question itself (its own XX column, not its position), then reloads the
// chapter and shows the question again, found by its number.
void frmMain::UpDateXX()
{
    if (!answering::QuestionShown(*this))
        return;
    lblB->SetText(txtQNUM->Text());
    rs->Edit();
    lblX->SetText(kMarked);
    rs->Field(QStringLiteral("XX")).SetStringValue(text::Trim(lblX->Text()));
    if (!QRVL2D || !bank::Checked(rs->Update() && QRVL2D->Commit(), QStringLiteral("The mark was not stored."), *QRVL2D)) {
        rs->Edit();   // drops the value the bank refused
        return;
    }

    if (!questions::TakeSetIfRead(*this, questions::SelectFilter(QRVL2D, txtK->Text())))
        return;
    for (rs->MoveFirst(); !rs->EOF(); rs->MoveNext()) {
        if (text::SameText(rs->Field(QStringLiteral("QNUM")).StringValue(), lblB->Text()))
            break;
    }
    if (rs->EOF())
        rs->MoveFirst();
    UpdateDisplay();
}
