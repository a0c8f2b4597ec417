#pragma once
// A click into a text field followed at once by a few characters typed to its window, as the
// window system sends them: the characters reach whatever has the focus when Qt routes them. When
// nothing else was going on (no command working, no dialog or popup, no window shown or closed,
// no other input, the field shown, enabled, editable and focused by the click), each character
// typed while the field kept the focus must reach the field; one that reaches another widget ends
// the session (TypedElsewhere). Typing while a command works is not judged: the gate may hold or
// drop it, and only the checks every input gets apply.

#include <QPoint>
#include <QString>

class QWidget;

namespace trial {

// The control's widget when it is a one-line field or a text area; null otherwise.
QWidget* EditorIn(QWidget* widget);
// Whether a user can type into the editor: it is not read-only.
bool Editable(const QWidget* editor);

// Installs the watch on where typed characters go; once, before the program starts.
void WatchTyping();
// Clicks at `at` in `widget` (a control holding an editor) and types `text`; logs what was judged.
void ClickAndType(QWidget* widget, QPoint at, const QString& text);

}  // namespace trial
