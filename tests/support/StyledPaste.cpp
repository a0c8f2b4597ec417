/*
 * Supplies a styled clipboard content, the texts expected from pasting it, and the keystrokes that
 * paste it. PutOnTheClipboard() has to come before PasteInto(), and the expected texts must change
 * along with the clipboard's text.
 */
#include "support/StyledPaste.h"

#include "framework/Control.h"
#include "support/RealInput.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>

namespace styledpaste {

void PutOnTheClipboard()
{
    // The clipboard takes ownership of this object.
    auto* styled = new QMimeData;
    styled->setHtml(QStringLiteral("<html><body><p>Barking <b>cough</b> <img src=\"croup.png\" width=\"40\" height=\"30\"></p>"
                                   "<p><img src=\"child.jpg\"> in <i>young</i> children</p></body></html>"));
    styled->setText(QStringLiteral("Barking cough \uFFFC\n\uFFFC in young children"));
    QApplication::clipboard()->setMimeData(styled);
}

QString KeptInSeveralLines()
{
    return QStringLiteral("Barking cough \r in young children");
}

QString KeptInOneLine()
{
    // Three blanks: the one after "cough", the one for the paragraph break, and the one before
    // "in".
    return QStringLiteral("Barking cough   in young children");
}

void PasteInto(Control* control)
{
    control->SetFocus();
    real::Key(control->widget(), Qt::Key_End, Qt::ControlModifier);
    real::Key(control->widget(), Qt::Key_V, Qt::ControlModifier);
    real::Pump();
}

}  // namespace styledpaste
