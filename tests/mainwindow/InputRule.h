#pragma once
// What the tests of the input rule share: letting a command's deferred work run to its end,
// closing every window between the rows of a table, the drill beside the hub, input given while
// the hub works and the spots of a text area.

#include "framework/CommandGate.h"
#include "mainwindow/EditState.h"
#include "questions/DrillFixture.h"
#include "support/InputAtYield.h"
#include "support/RealInput.h"

#include <QCoreApplication>
#include <QTextEdit>

#include <functional>

// Until nothing is held: what the window system says in answer to the last piece given back (the
// pointer entering the window a close uncovered, the window manager's activation) may come in the
// last pass and wait its turn behind that piece.
inline void RuleSettle()
{
    do {
        DrillTest::RunTimers();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    } while (commands::HeldInputWaits() && !::testing::Test::HasFatalFailure());
}

inline void RuleCloseAll()
{
    Window::CloseAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    Responder().Clear();
}

// A fresh drill bank, the main window on the drill beside the hub: on the whole bank, or unlocked
// on a chapter of its own (the whole bank cannot be unlocked).
inline frmMain* DrillBesideTheHub(bool unlocked)
{
    EXPECT_FALSE(InstallFixtureBank(QStringLiteral("drill_bank")).isEmpty());
    frmMain* w = DrillTest::Launch(unlocked ? QStringLiteral("Trauma") : QStringLiteral("All"));
    if (!w)
        return nullptr;
    if (unlocked) {
        w->ChooseMenuItem(QStringLiteral("QuestionsUnlockQuestions"));
        EXPECT_TRUE(mainwindow::InState(*w, mainwindow::EditState::Unlocked));
    }
    frmContents::instance()->Show();
    w->Show();
    RuleSettle();
    return w;
}

// A press on the hub's chapter Airway works out its statistics, which yield (Airway has a wrong
// answer to list). The user lets the button up and gives `input` while they work (`held`), or
// once they are done.
inline void GiveBesideTheHubsStatistics(bool held, const std::function<void()>& input)
{
    ListBox* list = frmContents::instance()->List1;
    const QPoint row = ListRowPoint(list, QStringLiteral("Airway"));
    if (!held) {
        real::Click(ListViewport(list), real::kOnItsOwn, row);
        RuleSettle();
        input();
        return;
    }
    const InputAtYield atYield([&] {
        real::Release(ListViewport(list), row);
        input();
    });
    real::Press(ListViewport(list), real::kOnItsOwn, row);
    EXPECT_TRUE(atYield.Sent()) << "the statistics yielded";
}

inline QTextEdit* EditorOf(Control* control)
{
    auto* edit = qobject_cast<QTextEdit*>(control->widget());
    return edit ? edit : control->widget()->findChild<QTextEdit*>();
}

// Where a click puts the caret before the character at `position`, in the editor's viewport.
inline QPoint BeforeCharacter(QTextEdit* edit, int position)
{
    QTextCursor cursor(edit->document());
    cursor.setPosition(position);
    return edit->cursorRect(cursor).center();
}
