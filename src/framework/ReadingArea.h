#pragma once
// A read-only text of any length, such as a whole chapter written out: its plain-text view lays
// out only the lines it shows, so a click, a scroll or each move of a drag across it costs the same
// over a hundred thousand entries as over one. A styled text area lays its whole text out to know
// its height, and a drag across it pays for every line. The text keeps the bank's carriage
// returns: a carriage return shows as a line break.

#include "framework/Control.h"

class QPlainTextEdit;

class ReadingArea : public Control {
    Q_OBJECT
public:
    QString Text() const override;
    void SetText(const QString& text) override;
    QString TextOnceSet(const QString& text) const override;
    void AppendText(const QString& text);
    bool ReadOnly() const;
    void SetReadOnly(bool on);
    void SetBorder(bool on);
    void SetScrollbarVertical(bool on);
    void SetScrollbarHorizontal(bool on);
    void SetBackColor(const QColor& color);
    int SelStart() const;
    int SelLength() const;
    QString SelText() const;
    int ScrollPosition() const;

protected:
    QWidget* makeWidget() override;

private:
    QPlainTextEdit* edit() const;
};
