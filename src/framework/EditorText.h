#pragma once
// Framework use only: the text of a multi-line editor in the stored form, for the text areas
// whatever editor shows them (a styled one, or a plain one for long texts).

#include "data/Text.h"

#include <QColor>
#include <QScrollBar>
#include <QString>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>

class QAbstractScrollArea;

namespace editortext {

// A frame round the editor, or none: without its frame the editor shows a focus ring of its own.
void ShowFrame(QAbstractScrollArea* edit, bool on);
// The colour behind the text.
void SetBackColor(QAbstractScrollArea* edit, const QColor& color);

// The document's own characters: its plain text would turn a line separator into a line end and
// a no-break space into a blank. Only the ends of its paragraphs are line ends.
QString Stored(const QTextDocument& document);

// What the document gives back after taking the text as plain text, in the stored form.
QString OnceSet(const QString& text);

// Appends the text, leaving the view and the insertion point where the reader left them: a caret
// at the end would otherwise be carried along and scroll the view to the last line.
template <class Editor>
void Append(Editor& edit, const QString& text)
{
    const int caret = edit.textCursor().position();
    const int scrolled = edit.verticalScrollBar()->value();
    QTextCursor cursor(edit.document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(text::ToDisplayLines(text));
    QTextCursor kept = edit.textCursor();
    kept.setPosition(caret);
    edit.setTextCursor(kept);
    edit.verticalScrollBar()->setValue(scrolled);
}

inline QString Selected(const QTextCursor& cursor)
{
    return text::ToStoredLines(cursor.selection().toPlainText());
}

inline int SelectedLength(const QTextCursor& cursor)
{
    return cursor.selectionEnd() - cursor.selectionStart();
}

}  // namespace editortext
