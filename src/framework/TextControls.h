#pragma once
// Labels, one-line text fields and multi-line text areas. Their texts keep the bank's
// carriage returns: a carriage return shows as a line break.

#include "framework/Control.h"

class QLabel;
class QLineEdit;
class QTextEdit;
class QTextDocument;

enum class TextAlign { Default, Left, Center, Right };

// A label's text fits its box (see TextFit.h): a one-line label never wraps, a multi-line one
// wraps its long lines, unless its lines are kept as the text gives them.
class Label : public Control {
    Q_OBJECT
public:
    QString Text() const override { return text_; }
    void SetText(const QString& text) override;
    QString TextOnceSet(const QString& text) const override { return text; }
    void SetAlignment(TextAlign align);
    void SetMultiline(bool on);
    // Several lines that belong line by line to another label's: a long line is cut short
    // rather than wrapped, so the lines below stay beside their partners.
    void SetLinesKept(bool on);
    // An opaque label backs its text with its window's colour (see Control::fillBox), hiding
    // what lies under the text; other labels show the window's pictures through.
    bool Opaque() const { return opaque_; }
    void SetOpaque(bool on);
    // The text as drawn: the whole text, or with lines cut short to fit the box.
    QString ShownText() const;

protected:
    QWidget* makeWidget() override;
    void applyFont() override;
    void applyBackground() override { fillBox(opaque_); }
    void boxResized() override { fitText(); }

private:
    QLabel* label() const;
    void fitText();
    QString text_;
    bool multiline_ = false;
    bool linesKept_ = false;
    bool opaque_ = false;
};

class TextField : public Control {
    Q_OBJECT
public:
    QString Text() const override;
    void SetText(const QString& text) override;   // raises TextChange
    QString TextOnceSet(const QString& text) const override;
    bool ReadOnly() const;
    void SetReadOnly(bool on);
    void SetPassword(bool on);
    void SetAlignment(TextAlign align);
    void SetBorder(bool on);
    void SetBackColor(const QColor& color);
    void SetLimitText(int characters);   // what the user types; 0: no limit
    int SelStart() const;
    int SelLength() const;
    QString SelText() const;
    void SetSelStart(int position);
    void SetSelLength(int length);
    void SelectAll();

    std::function<void()> TextChange;
    // The user changed the text: typed, pasted (by key or menu), cut, dropped, undid. Never
    // raised for the text the program sets.
    std::function<void()> TextEdited;

protected:
    QWidget* makeWidget() override;
    void applyFont() override;
    void boxResized() override { showWholeTextIfCut(); }
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* edit() const;
    // A text wider than the field is never cut or shortened: the field shows its beginning
    // whenever it is not being typed in, and the whole text as its tip.
    bool textCut() const;
    void showWholeTextIfCut();
};

class TextArea : public Control {
    Q_OBJECT
public:
    QString Text() const override;
    void SetText(const QString& text) override;   // raises TextChange
    QString TextOnceSet(const QString& text) const override;
    void AppendText(const QString& text);
    bool ReadOnly() const;
    void SetReadOnly(bool on);
    void SetStyled(bool on);
    // One line: what is pasted or dropped into it keeps no line break.
    void SetSingleLine(bool on);
    void SetBorder(bool on);
    void SetScrollbarVertical(bool on);
    void SetScrollbarHorizontal(bool on);
    void SetAlignment(TextAlign align);
    void SetBackColor(const QColor& color);
    int SelStart() const;
    int SelLength() const;
    QString SelText() const;
    void SetSelStart(int position);
    void SetSelLength(int length);
    void SetSelText(const QString& text);
    // Pastes the clipboard as Ctrl+V does, keeping only what the area takes.
    void Paste();
    void SelectAll();
    int ScrollPosition() const;
    void SetScrollPosition(int line);

    // The styled contents, for printing them as they show.
    QTextDocument* Document() const;

    std::function<void()> TextChange;
    // The user changed the words: typed, pasted (by key, menu or button), cut, dropped, undid,
    // took a spelling suggestion. Never raised for the text the program sets or appends, nor for
    // a restyling that leaves the words as they were.
    std::function<void()> TextEdited;

protected:
    QWidget* makeWidget() override;
    QWidget* focusWidget() const override;
    void applyFont() override;
    void applyTextColor() override;
    QTextEdit* edit() const;
    // Kits that subclass the area supply their own editor widget.
    virtual QTextEdit* makeEditor();

private:
    void textChanged();
    // Runs a change of the program's own to the words, which is no edit of the user's.
    template <class Work>
    void programChanges(Work work);

    bool programChanging_ = false;
    QString wordsSeen_;   // the words after the last change, to tell a restyling from an edit
};
