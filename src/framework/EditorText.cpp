#include "framework/EditorText.h"

#include "framework/FocusRing.h"

#include <QAbstractScrollArea>

#include <algorithm>

void editortext::ShowFrame(QAbstractScrollArea* edit, bool on)
{
    if (!edit)
        return;
    edit->setFrameShape(on ? QFrame::StyledPanel : QFrame::NoFrame);
    focusring::Show(edit, !on);
}

void editortext::SetBackColor(QAbstractScrollArea* edit, const QColor& color)
{
    if (!edit)
        return;
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Base, color);
    edit->setPalette(palette);
}

QString editortext::Stored(const QTextDocument& document)
{
    QString raw = document.toRawText();
    for (QChar& c : raw) {
        if (c == QChar::ParagraphSeparator || c == QChar(0xfdd0) || c == QChar(0xfdd1))
            c = u'\r';
    }
    return raw;
}

QString editortext::OnceSet(const QString& text)
{
    // As the document takes plain text and gives it back, in the stored form: every line end
    // (a return, a line feed, the pair of them), paragraph or frame break reads as a return. Most
    // texts have none of them.
    const auto changed = [](QChar c) {
        switch (c.unicode()) {
        case u'\r':
        case u'\n':
        case QChar::ParagraphSeparator:
        case 0xfdd0:   // a frame's beginning
        case 0xfdd1:   // a frame's end
            return true;
        default:
            return false;
        }
    };
    if (std::none_of(text.cbegin(), text.cend(), changed))
        return text;
    QString stored;
    stored.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (!changed(c)) {
            stored += c;
        } else {
            stored += u'\r';
            if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n')
                ++i;
        }
    }
    return stored;
}
