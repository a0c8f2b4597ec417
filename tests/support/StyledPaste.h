#pragma once
// Styled text with pictures and paragraphs, as a web page or a word processor puts it on the
// clipboard, pasted into a control with the user's own Ctrl+V.

#include <QString>

class Control;

namespace styledpaste {

// Two paragraphs, each with a picture; the plain form holds an object character where each
// picture stands, as a copy from a Qt program's styled text does.
void PutOnTheClipboard();

// What a field keeps of it: its text, the paragraphs on lines of their own where the field has
// several lines, one line with a blank between them where it has one.
QString KeptInSeveralLines();
QString KeptInOneLine();

// Gives the control the focus and pastes with Ctrl+V, as the user does; the caret at the end.
void PasteInto(Control* control);

}  // namespace styledpaste
