#pragma once
// Data (names, terms, questions, paths) is shown as the user typed it or the bank holds it: never
// read as markup, never a reason to open a file. Qt reads a text whose first tag it knows as rich
// text wherever the text format is left to it; tool tips leave it to it always.

#include <QRect>
#include <QString>

class QPoint;
class QWidget;

namespace plaintext {

// Shows `text` as the tool tip of `widget` at `globalPos`, word for word and line for line.
void ShowTip(const QPoint& globalPos, const QString& text, QWidget* widget, const QRect& rect = QRect(),
             int msecShowTime = -1);

// From now on a rich text of the program's own fetches no picture or style sheet it names: a
// text pasted or read from elsewhere never makes the program open a file.
void FetchNothingATextNames();

}  // namespace plaintext
