#include "framework/AreaEditor.h"

#include "framework/PlainText.h"

#include <QMimeData>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>

namespace {

// The styled text with every embedded object (a picture) taken out.
QTextDocumentFragment withoutObjects(const QTextDocumentFragment& styled)
{
    QTextDocument scratch;
    QTextCursor(&scratch).insertFragment(styled);
    const QString object(QChar::ObjectReplacementCharacter);
    for (QTextCursor found = scratch.find(object); !found.isNull(); found = scratch.find(object, found))
        found.removeSelectedText();
    return QTextDocumentFragment(&scratch);
}

}  // namespace

QVariant AreaEditor::loadResource(int, const QUrl&)
{
    return plaintext::NothingFetched();
}

bool AreaEditor::canInsertFromMimeData(const QMimeData* source) const
{
    return source->hasText() || source->hasHtml();
}

void AreaEditor::insertFromMimeData(const QMimeData* source)
{
    if (isReadOnly() || !canInsertFromMimeData(source))
        return;
    // The document answers any picture or style sheet the text names with a blank.
    if (acceptRichText() && !singleLine_ && source->hasHtml()) {
        textCursor().insertFragment(withoutObjects(QTextDocumentFragment::fromHtml(source->html(), document())));
    } else {
        const QString text = source->hasText() ? source->text()
                                               : QTextDocumentFragment::fromHtml(source->html(), document()).toPlainText();
        // An empty clipboard pastes nothing: the selection stays.
        if (text.isEmpty())
            return;
        textCursor().insertText(singleLine_ ? plaintext::OneLine(text) : plaintext::WithoutObjects(text));
    }
    ensureCursorVisible();
}
