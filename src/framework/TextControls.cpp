#include "framework/TextControls.h"

#include "data/Text.h"
#include "framework/AreaEditor.h"
#include "framework/EditorText.h"
#include "framework/PlainText.h"
#include "framework/TextFit.h"
#include "framework/Window.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QValidator>

#include <algorithm>
#include <limits>

namespace {

Qt::Alignment toQt(TextAlign align)
{
    switch (align) {
    case TextAlign::Center: return Qt::AlignHCenter;
    case TextAlign::Right: return Qt::AlignRight;
    case TextAlign::Default:
    case TextAlign::Left: break;
    }
    return Qt::AlignLeft;
}

// What the user puts into a one-line field: only text (a paste or drop keeps no object character
// and no line break), and nothing typed or pasted past the limit. A validator, unlike the field's
// maximum length, leaves the text the program sets whole (a stored "A " keeps its blank, a stored
// line break its place) and lets the user shorten it.
class TypedInput : public QValidator {
public:
    explicit TypedInput(QLineEdit* field)
        : QValidator(field)
        , before_(field->text())
    {
        connect(field, &QLineEdit::textChanged, this, [this](const QString& text) { before_ = text; });
    }

    void setProgramText(const QString& text) { programText_ = text; }
    void setLimit(int characters) { characters_ = characters; }   // 0: none

    State validate(QString& input, int& position) const override
    {
        if (input == programText_)
            return Acceptable;
        keepOnlyText(input, position);
        if (characters_ <= 0 || input.size() <= characters_ || input.size() < programText_.size())
            return Acceptable;
        return Invalid;
    }

private:
    // Mends what this edit put in: the part between what it left of the text before.
    void keepOnlyText(QString& input, int& position) const
    {
        const qsizetype shorter = qMin(input.size(), before_.size());
        qsizetype head = 0;
        while (head < shorter && input.at(head) == before_.at(head))
            ++head;
        qsizetype tail = 0;
        while (tail < shorter - head && input.at(input.size() - 1 - tail) == before_.at(before_.size() - 1 - tail))
            ++tail;
        const QString put = input.mid(head, input.size() - head - tail);
        const QString kept = plaintext::OneLine(put);
        if (kept == put)
            return;
        input = input.left(head) + kept + input.right(tail);
        position = int(head + kept.size());
    }

    QString before_;
    QString programText_;
    int characters_ = 0;
};

// Whether every character of the document, the line ends between its paragraphs included, is
// drawn with the brush set as its own foreground: recolouring the whole text with it would then
// change nothing.
bool allTextIn(const QTextDocument& document, const QBrush& brush)
{
    const auto drawnWith = [&brush](const QTextCharFormat& format) {
        return format.hasProperty(QTextFormat::ForegroundBrush) && format.foreground() == brush;
    };
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        // A paragraph's character format is that of the line end before it.
        if (block.previous().isValid() && !drawnWith(block.charFormat()))
            return false;
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            if (!drawnWith(it.fragment().charFormat()))
                return false;
        }
    }
    return true;
}

TypedInput* typedInput(QLineEdit* edit)
{
    return edit ? const_cast<TypedInput*>(dynamic_cast<const TypedInput*>(edit->validator())) : nullptr;
}

}  // namespace

// ---- Label

QWidget* Label::makeWidget()
{
    auto* label = new QLabel();
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setFocusPolicy(Qt::NoFocus);
    return label;
}

QLabel* Label::label() const
{
    return qobject_cast<QLabel*>(widget());
}

void Label::SetText(const QString& text)
{
    // The same text is fitted already: a size or font change fits it again by itself. (The
    // stopwatch writes its time on every millisecond's tick.)
    if (text == text_ && label() && !label()->text().isNull())
        return;
    text_ = text;
    fitText();
}

QString Label::ShownText() const
{
    return label() ? label()->text() : QString();
}

void Label::applyFont()
{
    fitText();
}

void Label::fitText()
{
    QLabel* shown = label();
    if (!shown)
        return;
    const textfit::Lines lines = !multiline_ ? textfit::Lines::One
        : linesKept_                          ? textfit::Lines::Kept
                                              : textfit::Lines::Wrapped;
    const QString whole = text::ToDisplayLines(text_);
    const textfit::Fitted fitted = textfit::Fit(styledFont(), whole, shown->contentsRect().size(), lines);
    shown->setFont(fitted.font);
    shown->setWordWrap(lines == textfit::Lines::Wrapped);
    shown->setText(fitted.shown);
    showWholeTextTip(whole, fitted.shown);
}

void Label::SetAlignment(TextAlign align)
{
    if (label())
        label()->setAlignment(toQt(align) | Qt::AlignTop);
}

void Label::SetMultiline(bool on)
{
    multiline_ = on;
    fitText();
}

void Label::SetLinesKept(bool on)
{
    linesKept_ = on;
    fitText();
}

void Label::SetOpaque(bool on)
{
    opaque_ = on;
    applyBackground();
}

// ---- TextField

QWidget* TextField::makeWidget()
{
    auto* edit = new QLineEdit();
    // A field keeps whatever text it is given, as the window's variables and the bank's columns
    // hold texts of any length: a line edit would cut them at 32,767 characters without a word.
    // What the user may type is limited by SetLimitText.
    edit->setMaxLength(std::numeric_limits<int>::max());
    edit->setValidator(new TypedInput(edit));
    connect(edit, &QLineEdit::textChanged, this, [this] {
        showWholeTextIfCut();
        if (TextChange)
            TextChange();
    });
    // The line edit itself tells the user's edits from the program's setText.
    connect(edit, &QLineEdit::textEdited, this, [this] {
        if (TextEdited)
            TextEdited();
    });
    return edit;
}

void TextField::applyFont()
{
    Control::applyFont();
    showWholeTextIfCut();
}

bool TextField::textCut() const
{
    const QLineEdit* field = edit();
    if (!field)
        return false;
    QStyleOptionFrame frame;
    frame.initFrom(field);
    frame.lineWidth = field->hasFrame() ? field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, field) : 0;
    constexpr int kLineEditMargin = 2;   // QLineEdit's own room on each side of its text
    const QRect contents = field->style()->subElementRect(QStyle::SE_LineEditContents, &frame, field);
    const int room = contents.marginsRemoved(field->textMargins()).width() - 2 * kLineEditMargin;
    const QString text = field->displayText();
    // No character is less than a pixel wide: a longer text need not be measured.
    return text.size() > room || field->fontMetrics().horizontalAdvance(text) > room;
}

void TextField::showWholeTextIfCut()
{
    if (QLineEdit* field = edit())
        showWholeTextTip(field->text(), textCut() ? QString() : field->text());
}

bool TextField::eventFilter(QObject* watched, QEvent* event)
{
    // Left, a field shows its beginning again, where a reader starts; a contextual menu over it
    // is no leaving.
    if (watched == widget() && event->type() == QEvent::FocusOut
        && static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason && textCut())
        edit()->setCursorPosition(0);
    return Control::eventFilter(watched, event);
}

QLineEdit* TextField::edit() const
{
    return qobject_cast<QLineEdit*>(widget());
}

QString TextField::Text() const
{
    return edit() ? edit()->text() : QString();
}

void TextField::SetText(const QString& text)
{
    if (TypedInput* input = typedInput(edit()))
        input->setProgramText(text);
    QLineEdit* field = edit();
    if (!field)
        return;
    // A text too long for the field shows its beginning, as a reader starts there; a field being
    // typed in keeps the caret at the end, where the typing goes on.
    const bool typedIn = field->hasFocus() || field->window()->focusWidget() == field;
    const int caret = typedIn ? int(text.size()) : 0;
    // Setting the text a field holds would only lay it out again once the field is already as
    // setting leaves it: the caret in its place, nothing selected, modified or to undo. (A
    // read-only field hides whether it has anything to undo.)
    const bool asSetAlready = field->text() == text && field->cursorPosition() == caret
        && !field->hasSelectedText() && !field->isModified() && !field->isReadOnly()
        && !field->isUndoAvailable() && !field->isRedoAvailable();
    if (asSetAlready)
        return;
    field->setText(text);
    field->setCursorPosition(caret);
}

QString TextField::TextOnceSet(const QString& text) const
{
    // The line edit keeps what it is given whole.
    return edit() ? text : QString();
}

bool TextField::ReadOnly() const
{
    return edit() && edit()->isReadOnly();
}

void TextField::SetReadOnly(bool on)
{
    if (edit())
        edit()->setReadOnly(on);
}

void TextField::SetPassword(bool on)
{
    if (edit())
        edit()->setEchoMode(on ? QLineEdit::Password : QLineEdit::Normal);
}

void TextField::SetAlignment(TextAlign align)
{
    if (edit())
        edit()->setAlignment(toQt(align) | Qt::AlignVCenter);
}

void TextField::SetBorder(bool on)
{
    if (edit())
        edit()->setFrame(on);
}

void TextField::SetBackColor(const QColor& color)
{
    if (!edit())
        return;
    QPalette palette = edit()->palette();
    palette.setColor(QPalette::Base, color);
    edit()->setPalette(palette);
}

void TextField::SetLimitText(int characters)
{
    if (TypedInput* input = typedInput(edit()))
        input->setLimit(characters);
}

int TextField::SelStart() const
{
    if (!edit())
        return 0;
    return edit()->hasSelectedText() ? edit()->selectionStart() : edit()->cursorPosition();
}

int TextField::SelLength() const
{
    return edit() ? edit()->selectedText().size() : 0;
}

QString TextField::SelText() const
{
    return edit() ? edit()->selectedText() : QString();
}

void TextField::SetSelStart(int position)
{
    if (edit())
        edit()->setCursorPosition(position);
}

void TextField::SetSelLength(int length)
{
    if (edit())
        edit()->setSelection(edit()->cursorPosition(), length);
}

void TextField::SelectAll()
{
    if (edit())
        edit()->selectAll();
}

// ---- TextArea

QTextEdit* TextArea::makeEditor()
{
    return new AreaEditor();
}

QWidget* TextArea::makeWidget()
{
    QTextEdit* edit = makeEditor();
    edit->setAcceptRichText(false);
    edit->setTabChangesFocus(true);
    connect(edit, &QTextEdit::textChanged, this, &TextArea::textChanged);
    return edit;
}

void TextArea::textChanged()
{
    if (TextChange)
        TextChange();
    if (!edit())
        return;
    // A new font or colour changes the document too, but not its words.
    const QString words = edit()->toPlainText();
    if (words == wordsSeen_)
        return;
    wordsSeen_ = words;
    if (!programChanging_ && TextEdited)
        TextEdited();
}

template <class Work>
void TextArea::programChanges(Work work)
{
    const QScopedValueRollback<bool> byTheProgram(programChanging_, true);
    work();
}

void TextArea::SetSingleLine(bool on)
{
    if (auto* editor = dynamic_cast<AreaEditor*>(edit()))
        editor->SetSingleLine(on);
}

QTextEdit* TextArea::edit() const
{
    return qobject_cast<QTextEdit*>(widget());
}

QWidget* TextArea::focusWidget() const
{
    return widget();
}

QString TextArea::Text() const
{
    return edit() ? editortext::Stored(*edit()->document()) : QString();
}

void TextArea::SetText(const QString& text)
{
    if (!edit())
        return;
    programChanges([&] {
        edit()->setPlainText(text::ToDisplayLines(text));
        applyFont();
        applyTextColor();
    });
}

QString TextArea::TextOnceSet(const QString& text) const
{
    return edit() ? editortext::OnceSet(text) : QString();
}

void TextArea::AppendText(const QString& text)
{
    if (edit())
        programChanges([&] { editortext::Append(*edit(), text); });
}

bool TextArea::ReadOnly() const
{
    return edit() && edit()->isReadOnly();
}

void TextArea::SetReadOnly(bool on)
{
    if (edit())
        edit()->setReadOnly(on);
}

void TextArea::SetStyled(bool on)
{
    if (edit())
        edit()->setAcceptRichText(on);
}

void TextArea::SetBorder(bool on)
{
    editortext::ShowFrame(edit(), on);
}

void TextArea::SetScrollbarVertical(bool on)
{
    if (edit())
        edit()->setVerticalScrollBarPolicy(on ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

void TextArea::SetScrollbarHorizontal(bool on)
{
    if (!edit())
        return;
    edit()->setHorizontalScrollBarPolicy(on ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    edit()->setLineWrapMode(on ? QTextEdit::NoWrap : QTextEdit::WidgetWidth);
}

void TextArea::SetAlignment(TextAlign align)
{
    if (edit())
        edit()->setAlignment(toQt(align));
}

void TextArea::SetBackColor(const QColor& color)
{
    editortext::SetBackColor(edit(), color);
}

int TextArea::SelStart() const
{
    return edit() ? edit()->textCursor().selectionStart() : 0;
}

int TextArea::SelLength() const
{
    return edit() ? editortext::SelectedLength(edit()->textCursor()) : 0;
}

QString TextArea::SelText() const
{
    return edit() ? editortext::Selected(edit()->textCursor()) : QString();
}

void TextArea::SetSelStart(int position)
{
    if (!edit())
        return;
    QTextCursor c = edit()->textCursor();
    c.setPosition(qBound(0, position, edit()->document()->characterCount() - 1));
    edit()->setTextCursor(c);
}

void TextArea::SetSelLength(int length)
{
    if (!edit())
        return;
    QTextCursor c = edit()->textCursor();
    const int start = c.selectionStart();
    c.setPosition(start);
    c.setPosition(qBound(0, start + length, edit()->document()->characterCount() - 1), QTextCursor::KeepAnchor);
    edit()->setTextCursor(c);
}

void TextArea::SetSelText(const QString& text)
{
    if (edit())
        programChanges([&] { edit()->textCursor().insertText(text::ToDisplayLines(text)); });
}

void TextArea::Paste()
{
    if (edit())
        edit()->paste();
}

void TextArea::SelectAll()
{
    if (edit())
        edit()->selectAll();
}

int TextArea::ScrollPosition() const
{
    return edit() ? edit()->verticalScrollBar()->value() : 0;
}

void TextArea::SetScrollPosition(int line)
{
    if (edit())
        edit()->verticalScrollBar()->setValue(line);
}

QTextDocument* TextArea::Document() const
{
    return edit() ? edit()->document() : nullptr;
}

void TextArea::applyFont()
{
    Control::applyFont();
    if (!edit())
        return;
    // Setting the font lays the whole text out again even when it is the same font, and every
    // shown question sets it.
    QTextDocument* document = edit()->document();
    const QFont font = edit()->font();
    if (document->defaultFont() != font || document->defaultFont().resolveMask() != font.resolveMask())
        document->setDefaultFont(font);
}

void TextArea::applyTextColor()
{
    Control::applyTextColor();
    if (!edit())
        return;
    // Recolour the existing text too, as a plain area shows one colour. Text set in the colour
    // already is left as it is: recolouring lays it out again.
    QTextDocument* document = edit()->document();
    const QBrush brush(TextColor());
    if (!allTextIn(*document, brush)) {
        QTextCursor c(document);
        c.select(QTextCursor::Document);
        QTextCharFormat format;
        format.setForeground(brush);
        c.mergeCharFormat(format);
    }
    edit()->setTextColor(TextColor());
}
