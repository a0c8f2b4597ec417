#pragma once
// What the tests of the input rule share: letting a command's deferred work run to its end,
// closing every window between the rows of a table, and the drill beside the hub.

#include "mainwindow/EditState.h"
#include "questions/DrillFixture.h"

#include <QCoreApplication>

inline void RuleSettle()
{
    DrillTest::RunTimers();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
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
