/*
 * Presents a QPlainTextEdit as a control. The getters and most setters reach it through edit() and
 * test for null, so without a widget the getters give an empty string, zero or false. Text goes in
 * by way of text::ToDisplayLines and comes out through editortext::Stored, so callers do not meet
 * the editor's own line ends.
 */
#include "framework/ReadingArea.h"

#include "framework/EditorText.h"

#include <QPlainTextEdit>

QWidget* ReadingArea::makeWidget()
{
    auto* edit = new QPlainTextEdit();
    // Tab moves on to the next control instead of being taken as text.
    edit->setTabChangesFocus(true);
    return edit;
}

QPlainTextEdit* ReadingArea::edit() const
{
    return qobject_cast<QPlainTextEdit*>(widget());
}

QString ReadingArea::Text() const
{
    return edit() ? editortext::Stored(*edit()->document()) : QString();
}

void ReadingArea::SetText(const QString& text)
{
    if (edit())
        edit()->setPlainText(text::ToDisplayLines(text));
}

QString ReadingArea::TextOnceSet(const QString& text) const
{
    return edit() ? editortext::OnceSet(text) : QString();
}

void ReadingArea::AppendText(const QString& text)
{
    if (edit())
        editortext::Append(*edit(), text);
}

bool ReadingArea::ReadOnly() const
{
    return edit() && edit()->isReadOnly();
}

void ReadingArea::SetReadOnly(bool on)
{
    if (edit())
        edit()->setReadOnly(on);
}

void ReadingArea::SetBorder(bool on)
{
    editortext::ShowFrame(edit(), on);
}

void ReadingArea::SetScrollbarVertical(bool on)
{
    if (edit())
        edit()->setVerticalScrollBarPolicy(on ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

void ReadingArea::SetScrollbarHorizontal(bool on)
{
    if (!edit())
        return;
    edit()->setHorizontalScrollBarPolicy(on ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    // Wrapping goes with the bar: unwrapped lines can be scrolled sideways, and without a bar they
    // wrap at the widget's width so that no line end is out of reach.
    edit()->setLineWrapMode(on ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
}

void ReadingArea::SetBackColor(const QColor& color)
{
    editortext::SetBackColor(edit(), color);
}

int ReadingArea::SelStart() const
{
    // With nothing selected this is the caret's position.
    return edit() ? edit()->textCursor().selectionStart() : 0;
}

int ReadingArea::SelLength() const
{
    return edit() ? editortext::SelectedLength(edit()->textCursor()) : 0;
}

QString ReadingArea::SelText() const
{
    return edit() ? editortext::Selected(edit()->textCursor()) : QString();
}

int ReadingArea::ScrollPosition() const
{
    // A plain text edit's vertical bar counts lines, not pixels.
    return edit() ? edit()->verticalScrollBar()->value() : 0;
}
