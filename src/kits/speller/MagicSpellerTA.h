#pragma once
// The spell-checking text area: a multi-line styled text area that marks misspelt words
// (red, with a red wavy underline) while the user types, and offers suggestions and "Learn"
// in its contextual menu. The marks are drawn over the text, not stored in it: the text, its
// colours and its printing stay as the program set them.
//
// Text set by the program is not marked until MagicSpeller_hiliteErrors passes over the
// area or the user edits it; the word being typed is left alone until the caret leaves it.
// While the kit has no dictionaries nothing is marked and the menu has no spelling entries.

#include "framework/TextControls.h"

#include <QStringList>
#include <functional>

class ContextualMenu;

class MagicSpellerTA : public TextArea {
    Q_OBJECT
public:
    MagicSpellerTA();
    ~MagicSpellerTA() override;

    void SetText(const QString& text) override;   // drops the marks of the old text

    // Marks every misspelt word of the text and clears the marks of the others.
    void MarkMisspeltWords();
    void ClearMarks();
    // The words marked now, in text order.
    QStringList MarkedWords() const;

    // Builds the contextual menu for a click at (x, y) in the area: the suggestions for the
    // misspelt word there (at most MagicSpeller_maxSuggestions; shown but disabled while
    // the area is read-only) followed by "Learn", then raises MagicSpeller_ConstructContextualMenu.
    // Returns whether the menu is to be shown: the handler's answer; with no handler bound the
    // kit adds the usual edit commands itself and shows the menu.
    bool ConstructContextualMenu(ContextualMenu& menu, int x, int y);

    // Rechecks every area that shows marks, after words were learnt or ignored.
    static void RecheckMarkedAreas();

    // Every key pressed in the area, as text (see framework/Keys.h), before the area applies
    // it; true discards the key.
    std::function<bool(const QString& key)> MagicSpellerTA_KeyDown;
    // The contextual menu holding the kit's entries, and the click in the area; true shows it.
    std::function<bool(ContextualMenu& base, int x, int y)> MagicSpeller_ConstructContextualMenu;

protected:
    QTextEdit* makeEditor() override;

private:
    void textEdited();
    void mark(bool spareWordAtCaret);
    void fillSpellingEntries(ContextualMenu& menu, int position);

    bool settingText_ = false;
    bool sparedWord_ = false;   // a misspelt word left unmarked while the caret is in it
    QString checkedText_;
};
