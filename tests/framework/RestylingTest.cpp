// Setting a text, font or colour that a control already shows: the control ends as setting it
// always leaves it, whatever the user did to it before, even where nothing needs laying out again.

#include "framework/Framework.h"
#include "framework/WindowHost.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLineEdit>
#include <QMimeData>
#include <QTextBlock>
#include <QTextEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const QColor kGrey(51, 51, 51);

class frmRestyle : public Window {
    QV_WINDOW(frmRestyle)
public:
    TextField* txtField = nullptr;
    TextArea* txtArea = nullptr;

protected:
    void Layout() override { ApplyRecord(WindowRecord{QStringLiteral("Restyle"), 400, 300}); }
    void CreateControls() override
    {
        Make(txtField, "txtField", nullptr, 10, 10, 200, 22);
        Make(txtArea, "txtArea", nullptr, 10, 50, 300, 150);
        txtArea->SetStyled(true);
        txtArea->SetTextColor(kGrey);
    }
};

QLineEdit* lineOf(TextField* field)
{
    return qobject_cast<QLineEdit*>(field->widget());
}

QTextEdit* editorOf(TextArea* area)
{
    return qobject_cast<QTextEdit*>(area->widget());
}

// The foreground of every character of the area, paragraph ends included, as it is set.
QList<QColor> colours(TextArea* area)
{
    QList<QColor> found;
    const QTextDocument* document = area->Document();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        if (block.previous().isValid())
            found << block.charFormat().foreground().color();
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it)
            found << it.fragment().charFormat().foreground().color();
    }
    return found;
}

}  // namespace

// The program sets the text a field already holds, after the user typed it or moved about in it:
// the caret goes to the end of the field being typed in, the selection and the typing history go.
TEST(Restyling, SettingTheTextAFieldHoldsLeavesItAsSettingAnyText)
{
    struct Case {
        const char* what;
        std::function<void(QLineEdit*)> userAction;   // on the field holding "abc", caret at its end
        bool lockedMeanwhile;
    };
    const Case cases[] = {
        {"caret moved home", [](QLineEdit* line) { QTest::keyClick(line, Qt::Key_Home); }, false},
        {"all selected", [](QLineEdit* line) { QTest::keyClick(line, Qt::Key_A, Qt::ControlModifier); }, false},
        {"typed on", [](QLineEdit* line) { QTest::keyClicks(line, QStringLiteral("d")); }, false},
        // Typed and undone: the text is as set again, and only the typing is left to redo.
        {"typed and undone, then locked",
         [](QLineEdit* line) {
             QTest::keyClicks(line, QStringLiteral("d"));
             QTest::keyClick(line, Qt::Key_Z, Qt::ControlModifier);
         },
         true},
    };
    frmRestyle* w = frmRestyle::instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QLineEdit* line = lineOf(w->txtField);
        w->txtField->SetText(QStringLiteral("abc"));
        w->txtField->SetFocus();
        c.userAction(line);
        w->txtField->SetReadOnly(c.lockedMeanwhile);

        w->txtField->SetText(QStringLiteral("abc"));
        w->txtField->SetReadOnly(false);
        EXPECT_EQ(w->txtField->Text(), QStringLiteral("abc"));
        EXPECT_EQ(line->cursorPosition(), 3);
        EXPECT_FALSE(line->hasSelectedText());
        EXPECT_FALSE(line->isModified());
        EXPECT_FALSE(line->isUndoAvailable() || line->isRedoAvailable()) << "the typing is forgotten";
    }
}

// An area's colour and font reach text that is not drawn in them yet: pasted styled text, and a
// new size; the colour already in effect recolours text pasted in another.
TEST(Restyling, AnAreasColourAndFontReachTextPastedInAnother)
{
    frmRestyle* w = frmRestyle::instance();
    w->txtArea->SetText(QStringLiteral("plain start"));
    ASSERT_EQ(colours(w->txtArea), QList<QColor>(colours(w->txtArea).size(), kGrey));

    auto* styled = new QMimeData;
    styled->setHtml(QStringLiteral("<p><span style=\"color:#ff0000\">red words</span></p><p>more</p>"));
    QApplication::clipboard()->setMimeData(styled);
    QTextEdit* editor = editorOf(w->txtArea);
    w->txtArea->SetFocus();
    QTest::keyClick(editor, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
    ASSERT_TRUE(colours(w->txtArea).contains(QColor(255, 0, 0))) << "the paste kept its colour";

    w->txtArea->SetTextColor(kGrey);
    EXPECT_EQ(colours(w->txtArea), QList<QColor>(colours(w->txtArea).size(), kGrey));

    w->txtArea->SetTextSize(20);
    EXPECT_EQ(w->txtArea->Document()->defaultFont().pixelSize(), 20);
    w->txtArea->SetTextSize(20);
    EXPECT_EQ(w->txtArea->Document()->defaultFont().pixelSize(), 20);
}

// A text breaks into the same lines in a context that measured other texts in other sizes first
// as in a fresh one: what a context remembers of its words belongs to one font.
TEST(Restyling, TextsBreakAlikeWhateverWasMeasuredBefore)
{
    const QString text = QStringLiteral("the patient airway pressure assessment breathing oxygen the patient airway "
                                        "pressure assessment breathing oxygen the patient");
    const QList<int> sizes = {24, 9, 15, 9, 24};
    QImage used(600, 400, QImage::Format_ARGB32);
    Graphics measured(&used);
    for (int size : sizes) {
        SCOPED_TRACE(size);
        measured.SetTextSize(size);
        QImage fresh(600, 400, QImage::Format_ARGB32);
        Graphics alone(&fresh);
        alone.SetTextSize(size);
        EXPECT_EQ(measured.WrapLines(text, 300), alone.WrapLines(text, 300));
        EXPECT_EQ(measured.WidestLine(text, 300), alone.WidestLine(text, 300));
        measured.WrapLines(text.left(60) + QStringLiteral(" aside"), 120);
    }
}
