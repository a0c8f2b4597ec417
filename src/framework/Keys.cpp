/*
 * Turns a Qt key press into the text handlers compare with, and picks out the keys a window acts
 * on itself.
 */
#include "framework/Keys.h"

#include <QKeyEvent>

namespace keys {

QString KeyText(const QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return Return;
    case Qt::Key_Tab: return Tab;
    case Qt::Key_Backspace: return Backspace;
    case Qt::Key_Delete: return Delete;
    case Qt::Key_Escape: return Escape;
    case Qt::Key_Left: return Left;
    case Qt::Key_Right: return Right;
    case Qt::Key_Up: return Up;
    case Qt::Key_Down: return Down;
    // May be empty, as for Shift pressed alone.
    default: return event->text();
    }
}

bool IsWindowKey(const QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        return true;
    case Qt::Key_Period:
        // On macOS Qt reports Command as ControlModifier, so Command+. counts there.
        return event->modifiers() & Qt::ControlModifier;
    default:
        return false;
    }
}

}  // namespace keys
