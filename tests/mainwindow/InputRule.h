#pragma once
// What the tests of the input rule share: letting a command's deferred work run to its end, and
// closing every window between the rows of a table.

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
