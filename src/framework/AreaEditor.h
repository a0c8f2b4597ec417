#pragma once
// The editor of a text area. Styled text pasted from another program may name pictures by path:
// the area shows a blank in their place and never reads the file. What is pasted or dropped
// keeps only its text (its styles too where the area takes styled text): no picture, no object
// character in their place, and no line break in a one-line area.

#include <QTextEdit>

class AreaEditor : public QTextEdit {
public:
    using QTextEdit::QTextEdit;

    void SetSingleLine(bool on) { singleLine_ = on; }

    QVariant loadResource(int type, const QUrl& name) override;

protected:
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    bool singleLine_ = false;
};
