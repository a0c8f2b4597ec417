/*
 * Checks an area's words as it is edited and shows the misspelt ones as extra selections, which
 * leave the document itself unchanged. Edits and caret moves lead to mark(), which replaces the
 * whole set of marks and may spare the word being typed; sparedWord_ remembers that, so leaving
 * the word triggers another check. A right click takes the other path: the editor asks the area to
 * fill a menu with suggestions for the word under the pointer, and the program's handler may add
 * to it.
 */
#include "kits/speller/MagicSpellerTA.h"

#include "framework/AreaEditor.h"
#include "framework/Keys.h"
#include "kits/speller/ContextualMenu.h"
#include "kits/speller/MagicSpeller.h"
#include "kits/speller/SpellChecker.h"
#include "kits/speller/Words.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>
#include <QTextEdit>

using speller::SpellChecker;
using speller::WordSpan;

namespace {

QList<MagicSpellerTA*>& liveAreas()
{
    // Created on first use, so the list exists before the first area enters itself. The
    // constructor and destructor keep its raw pointers valid.
    static QList<MagicSpellerTA*> areas;
    return areas;
}

QTextCharFormat misspeltFormat()
{
    QTextCharFormat format;
    format.setForeground(QColor(Qt::red));
    format.setUnderlineStyle(QTextCharFormat::WaveUnderline);
    format.setUnderlineColor(QColor(Qt::red));
    return format;
}

QTextCursor rangeOf(QTextDocument* document, int start, int end)
{
    QTextCursor range(document);
    range.setPosition(start);
    range.setPosition(end, QTextCursor::KeepAnchor);
    return range;
}

}  // namespace

// The area's editor: raises the kit's key event before a key is applied and builds the
// contextual menu through the area.
class SpellerEditor : public AreaEditor {
public:
    explicit SpellerEditor(MagicSpellerTA* area)
        : area_(area)
    {
    }

protected:
    bool event(QEvent* event) override
    {
        // Here rather than in keyPressEvent, so Tab (which moves the focus) is seen as well.
        if (event->type() == QEvent::KeyPress && area_
            && Control::DeliverKey(area_->MagicSpellerTA_KeyDown, static_cast<QKeyEvent*>(event))) {
            event->accept();
            return true;
        }
        return AreaEditor::event(event);
    }

    void contextMenuEvent(QContextMenuEvent* event) override
    {
        // The QPointer turns null if the area is destroyed before its editor.
        if (!area_) {
            AreaEditor::contextMenuEvent(event);
            return;
        }
        // The event's position is relative to the viewport, while ConstructContextualMenu expects
        // the editor's coordinates and maps them back.
        const QPoint point = viewport()->mapTo(this, event->pos());
        ContextualMenu menu;
        if (area_->ConstructContextualMenu(menu, point.x(), point.y()) && menu.Count() > 0)
            menu.menu()->exec(event->globalPos());
    }

private:
    QPointer<MagicSpellerTA> area_;
};

MagicSpellerTA::MagicSpellerTA()
{
    liveAreas().append(this);
}

MagicSpellerTA::~MagicSpellerTA()
{
    liveAreas().removeAll(this);
}

QTextEdit* MagicSpellerTA::makeEditor()
{
    auto* editor = new SpellerEditor(this);
    connect(editor->document(), &QTextDocument::contentsChanged, this, &MagicSpellerTA::textEdited);
    connect(editor, &QTextEdit::cursorPositionChanged, this, [this] {
        // The caret left the word it spared: that word is finished now.
        if (sparedWord_ && !settingText_)
            mark(true);
    });
    return editor;
}

void MagicSpellerTA::SetText(const QString& text)
{
    // The flag silences the change and caret signals that the new text sets off. Text set by the
    // program thus starts without marks, and storing it in checkedText_ keeps a later restyling
    // from marking it.
    settingText_ = true;
    TextArea::SetText(text);
    settingText_ = false;
    ClearMarks();
    if (edit())
        checkedText_ = edit()->document()->toPlainText();
}

void MagicSpellerTA::textEdited()
{
    if (settingText_ || !edit())
        return;
    // Restyling (a new colour or font) changes the document but not its words.
    if (edit()->document()->toPlainText() == checkedText_)
        return;
    mark(true);
}

void MagicSpellerTA::MarkMisspeltWords()
{
    mark(false);
}

void MagicSpellerTA::mark(bool spareWordAtCaret)
{
    QTextEdit* editor = edit();
    if (!editor)
        return;
    QTextDocument* document = editor->document();
    // toPlainText swaps separators one character for one, so offsets in this string serve as
    // cursor positions in the document.
    const QString text = document->toPlainText();
    checkedText_ = text;
    sparedWord_ = false;

    QList<QTextEdit::ExtraSelection> marks;
    SpellChecker& checker = SpellChecker::instance();
    if (checker.IsActive()) {
        const int caret = spareWordAtCaret ? editor->textCursor().position() : -1;
        for (const WordSpan& word : speller::WordsOf(text)) {
            if (checker.IsCorrect(text.mid(word.start, word.length)))
                continue;
            // For a word from 4 to 9 the caret spares it at 5 to 9, but not at 4, just before it.
            // A caret of -1 spares none.
            if (caret > word.start && caret <= word.end()) {
                sparedWord_ = true;   // still being typed
                continue;
            }
            QTextEdit::ExtraSelection mark;
            mark.cursor = rangeOf(document, word.start, word.end());
            mark.format = misspeltFormat();
            marks.append(mark);
        }
    }
    // Also runs with an empty list, which removes the old marks when nothing is misspelt or the
    // checker is inactive.
    editor->setExtraSelections(marks);
}

void MagicSpellerTA::ClearMarks()
{
    sparedWord_ = false;
    if (edit())
        edit()->setExtraSelections({});
}

QStringList MagicSpellerTA::MarkedWords() const
{
    QStringList words;
    if (!edit())
        return words;
    for (const QTextEdit::ExtraSelection& mark : edit()->extraSelections()) {
        // A mark's cursor follows edits and collapses when its text is deleted, so such a mark has
        // no word to give.
        if (mark.cursor.hasSelection())
            words.append(mark.cursor.selectedText());
    }
    return words;
}

void MagicSpellerTA::RecheckMarkedAreas()
{
    for (MagicSpellerTA* area : std::as_const(liveAreas())) {
        // Only areas that show marks now are checked again; one without marks is left as it is.
        if (area->edit() && !area->edit()->extraSelections().isEmpty())
            area->mark(false);
    }
}

bool MagicSpellerTA::ConstructContextualMenu(ContextualMenu& menu, int x, int y)
{
    QTextEdit* editor = edit();
    if (!editor)
        return false;
    const QPoint inViewport = editor->viewport()->mapFrom(editor, QPoint(x, y));
    // The spelling entries go in first, so the handler finds them in place and adds below them.
    // Its result decides whether the menu opens.
    fillSpellingEntries(menu, editor->cursorForPosition(inViewport).position());
    if (MagicSpeller_ConstructContextualMenu)
        return MagicSpeller_ConstructContextualMenu(menu, x, y);

    // No handler: the area offers the usual edit commands after the spelling entries.
    std::unique_ptr<QMenu> standard(editor->createStandardContextMenu());
    const QList<QAction*> commands = standard->actions();
    for (QAction* command : commands) {
        // The commands belong to the standard menu, which is deleted on return; a new parent keeps
        // them alive as long as this menu.
        command->setParent(menu.menu());
        menu.menu()->addAction(command);
    }
    return true;
}

void MagicSpellerTA::fillSpellingEntries(ContextualMenu& menu, int position)
{
    SpellChecker& checker = SpellChecker::instance();
    if (!checker.IsActive())
        return;
    QTextDocument* document = edit()->document();
    const QString text = document->toPlainText();
    WordSpan span;
    if (!speller::WordAt(text, position, &span))
        return;
    const QString word = text.mid(span.start, span.length);
    if (checker.IsCorrect(word))
        return;

    // A locked area shows what it would suggest, but its text stays as it is.
    const bool editable = !ReadOnly();
    QTextCursor range = rangeOf(document, span.start, span.end());
    for (const QString& suggestion : checker.Suggestions(word, MagicSpeller_maxSuggestions)) {
        QString caption = suggestion;
        // A single ampersand would mark a mnemonic, so "R&D" is captioned "R&&D"; the text
        // inserted is the suggestion itself.
        caption.replace(QLatin1Char('&'), QStringLiteral("&&"));
        // The cursor is captured with the word selected, so insertText replaces the word. The
        // lambda is mutable because insertText changes its copy of the cursor.
        menu.Append(caption, [range, suggestion]() mutable { range.insertText(suggestion); }, editable);
    }
    menu.Append(QStringLiteral("Learn"), [word] {
        SpellChecker::instance().Learn(word);
        // The learned word may be marked in other areas as well, so every marked area is checked
        // again.
        RecheckMarkedAreas();
    });
    // Reached only after entries were added, so the menu never starts with a separator from here.
    menu.AppendSeparator();
}
