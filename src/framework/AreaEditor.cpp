#include "framework/AreaEditor.h"

#include "framework/PlainText.h"

QVariant AreaEditor::loadResource(int, const QUrl&)
{
    return plaintext::NothingFetched();
}
