#pragma once
// The editor of a text area. Styled text pasted from another program may name pictures by path:
// the area shows a blank in their place and never reads the file.

#include <QTextEdit>

class AreaEditor : public QTextEdit {
public:
    using QTextEdit::QTextEdit;

    QVariant loadResource(int type, const QUrl& name) override;
};
