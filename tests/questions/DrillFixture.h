#pragma once
// A fresh copy of the drill bank for every test, the hub opened on it and the main window
// launched from it as the student does, and reads of the bank over a connection of the
// test's own.

#include "answering/AnswerMode.h"
#include "contents/frmContents.h"
#include "framework/database/Database.h"
#include "framework/database/RecordSet.h"
#include "mainwindow/frmMain.h"
#include "support/DeferredTimers.h"
#include "support/ListRows.h"
#include "support/RealInput.h"
#include "support/BankTest.h"
#include "support/TestBank.h"
#include "support/TestResponder.h"

#include <QCoreApplication>
#include <QTest>
#include <gtest/gtest.h>

class DrillTest : public BankTest {
protected:
    void SetUp() override { ASSERT_FALSE(InstallFixtureBank(QStringLiteral("drill_bank")).isEmpty()); }

public:
    // The bank numbers (Call) and the questions of the window's loaded set, in its order; the
    // set is left on its first row.
    static QStringList LoadedCalls(frmMain* w) { return ColumnOf(*w->rs, QStringLiteral("Call")); }
    static QStringList LoadedQuestions(frmMain* w) { return ColumnOf(*w->rs, QStringLiteral("Question")); }

    // The high score a chapter's row keeps.
    static QString HighScore(const QString& chapter)
    {
        return Value(QStringLiteral("SELECT Line FROM Chapters WHERE Chapter = ?"), QStringLiteral("Line"), {chapter});
    }

    static QStringList MarkColumn() { return Column(QStringLiteral("SELECT XX FROM Mark ORDER BY ID"), "XX"); }
    // The same as one text, a letter per mark row: "X--X" has the first and the fourth marked.
    static QString MarkLetters()
    {
        QString letters;
        for (const QString& mark : MarkColumn())
            letters += mark.isEmpty() ? QStringLiteral("-") : mark;
        return letters;
    }

    // The score box: correct, incorrect, answered and score.
    static QStringList Counters(const frmMain* w)
    {
        return {w->txtCorrect->Text(), w->txtIncorrect->Text(), w->txtCount1->Text(), w->txtScore->Text()};
    }

    static void SetAnswerMode(const QString& mode)
    {
        Execute(QStringLiteral("UPDATE Settings1 SET state = ?"), {mode});
    }

    // The hub, opened, with its first idle pass done.
    static frmContents* OpenHub()
    {
        frmContents* hub = frmContents::instance();
        QCoreApplication::processEvents();
        return hub;
    }

    // Chooses a chapter in the hub's list, as a click does ("All" through "Find All").
    static void Choose(frmContents* hub, const QString& chapter)
    {
        if (chapter == QStringLiteral("All")) {
            hub->Reset->MouseDown(0, 0);
            return;
        }
        ChooseRow(hub->List1, chapter);
    }

    // "Load Chapter" on the chosen chapter ("Load All Chapters" for "All"): the main window
    // opens on it.
    static frmMain* Launch(const QString& chapter)
    {
        frmContents* hub = OpenHub();
        if (chapter == QStringLiteral("All")) {
            hub->cmdLoadAll->Push();
        } else {
            Choose(hub, chapter);
            hub->cmdLoadChapter->Push();
        }
        EXPECT_TRUE(frmMain::exists());
        return frmMain::exists() ? frmMain::instance() : nullptr;
    }

    // The main window, when it is open.
    static frmMain* Shown() { return frmMain::exists() ? frmMain::instance() : nullptr; }

    // "Load Chapter" clicked on the chapter chosen in the hub's list, as the student loads it: the
    // main window, when it opened.
    static frmMain* LoadByClicks(frmContents* hub, const QString& chapter)
    {
        ChooseRow(hub->List1, chapter);
        real::Click(hub->cmdLoadChapter);
        return Shown();
    }

    // A choice clicked, with the verdict asked for where the mode asks for it.
    static void AnswerByClicks(frmMain* w, Control* choice)
    {
        real::Click(choice);
        if (frmMain::exists() && answering::ModeOf(w->txtOption->Text()) == answering::AnswerMode::UseAnswerButton)
            real::Click(w->cmdAnswer2);
    }

    // Lets the short single-shot timers (the deferred clearing of Next, the deferred question
    // about an empty chapter) fire.
    static void RunTimers() { ASSERT_TRUE(RunDeferredTimers()); }
};
