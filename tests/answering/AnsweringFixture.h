#pragma once
// The main window without its opening, put on a chapter of the answering bank through its own
// connection, record sets and fields, so the answering commands are tested on their own. The
// test reads the bank back over a connection of its own.

#include "answering/AnswerMode.h"
#include "framework/database/Database.h"
#include "framework/database/RecordSet.h"
#include "mainwindow/frmMain.h"
#include "questions/ReloadSteps.h"
#include "support/DeferredTimers.h"
#include "support/BankTest.h"
#include "support/TestBank.h"
#include "support/TestResponder.h"

#include <QCoreApplication>
#include <QTest>
#include <gtest/gtest.h>

class BareMain : public frmMain {
    QV_WINDOW(BareMain)
public:
    void Event_Open() override { SetResizeMode(0); }
};

class AnsweringTest : public BankTest {
protected:
    void SetUp() override { ASSERT_FALSE(InstallFixtureBank(QStringLiteral("answer_bank")).isEmpty()); }

    // The window on the first question of a chapter, counters at zero, in an answer mode.
    BareMain* Open(const QString& mode = answering::kBypassAnswerButton, const QString& chapter = QStringLiteral("Airway"))
    {
        w = BareMain::instance();
        w->QRVL2D = Database::Connect(BankPath());
        EXPECT_TRUE(w->QRVL2D) << "the test bank cannot be opened";
        if (!w->QRVL2D)
            return w;
        w->wq = w->QRVL2D->SQLSelect(QStringLiteral("select ID, Key, XX from Mark"));
        w->rs = w->QRVL2D->SQLSelect(QStringLiteral("SELECT * FROM Questions WHERE Chapter = ? ORDER BY ID"), {chapter});
        for (TextField* counter : {w->txtCount1, w->txtCorrect, w->txtIncorrect, w->txtScore})
            counter->SetText(QStringLiteral("0"));
        w->txtOption->SetText(mode);
        GoTo(1);
        return w;
    }

    // Set, mark cursor and position counter in step on a position, the choice taken back as the
    // moves take it back; the cursor stays on the last mark beyond the table.
    void GoTo(int position)
    {
        questions::ClearChoice(*w);
        w->rs->MoveFirst();
        w->wq->MoveFirst();
        for (int i = 1; i < position; ++i) {
            w->rs->MoveNext();
            if (i < w->wq->RecordCount())
                w->wq->MoveNext();
        }
        w->txtSet->SetText(QString::number(position));
        ShowRow();
    }

    // What the display copies of the current row, as far as answering reads it.
    void ShowRow()
    {
        const std::pair<Control*, const char*> map[] = {
            {w->txtQuestion, "Question"}, {w->txtA, "A"}, {w->txtB, "B"}, {w->txtC, "C"}, {w->txtD, "D"},
            {w->txtAnswer, "Answer"}, {w->txtX, "X"}, {w->txtElephant, "Elephant"}, {w->txtE, "E"},
            {w->txtSnoop, "Snoop"}, {w->txtRemember, "Remember"}, {w->txtQNUM, "QNUM"},
        };
        for (const auto& [control, column] : map)
            control->SetText(w->rs->Field(QString::fromLatin1(column)).StringValue());
        w->ShowPositionMark();
    }

    // Closes the window completely, so the next Open builds a fresh one.
    void CloseWindow()
    {
        w->Close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        w = nullptr;
    }

    // The answer memories X, Elephant, E, Snoop and Remember of a row, as stored.
    static QStringList Memories(const QString& table, int id)
    {
        QStringList values;
        auto db = Bank();
        if (!db)
            return values;
        auto row = db->SQLSelect(QStringLiteral("SELECT X, Elephant, E, Snoop, Remember FROM ") + table
                                     + QStringLiteral(" WHERE ID = ?"),
                                 {id});
        for (const char* column : {"X", "Elephant", "E", "Snoop", "Remember"})
            values << row->Field(QString::fromLatin1(column)).StringValue();
        return values;
    }

    static QStringList MarkColumn() { return Column(QStringLiteral("SELECT XX FROM Mark ORDER BY ID"), QStringLiteral("XX")); }

    // Correct, Incorrect, Count and Score as the score box shows them.
    QStringList Counters() const
    {
        return {w->txtCorrect->Text(), w->txtIncorrect->Text(), w->txtCount1->Text(), w->txtScore->Text()};
    }

    // Replaces ">Next>" by a counter of its presses, so a test sees the verdict step's own work.
    int* CountNextPresses()
    {
        nextPresses = 0;
        w->cmdNext->Action = [this] { ++nextPresses; };
        return &nextPresses;
    }

    BareMain* w = nullptr;
    int nextPresses = 0;
};
