// Keys as the user presses them: what a field's key handler acted on goes no further, the tab
// order follows the designed indexes, and a field's length limit holds for typing only.

#include "framework/TestWindows.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace {

frmKeys* OpenKeys()
{
    frmKeys* w = frmKeys::instance();
    QApplication::setActiveWindow(w->host());
    return w;
}

}  // namespace

TEST(Keys, ReturnThatAFieldHandlerActedOnDoesNotAlsoPressTheDefaultButton)
{
    const struct {
        const char* field;
        Qt::Key key;
        QStringList expected;
    } cases[] = {
        {"txtActs", Qt::Key_Return, {QStringLiteral("apply")}},
        {"txtActs", Qt::Key_Enter, {QStringLiteral("apply")}},
        {"txtPlain", Qt::Key_Return, {QStringLiteral("default")}},   // no handler acted: Return goes on
    };
    frmKeys* w = OpenKeys();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        w->log.clear();
        Control* field = w->Find(QString::fromLatin1(c.field));
        field->SetFocus();
        QTest::keyClick(field->widget(), c.key);
        EXPECT_EQ(w->log, c.expected);
    }
    // Typing still reaches the field whose handler looks at every key.
    w->txtActs->SetText(QString());
    QTest::keyClicks(w->txtActs->widget(), QStringLiteral("ab"));
    EXPECT_EQ(w->txtActs->Text(), QStringLiteral("ab"));
}

TEST(Keys, AFocusedButtonTakesReturnEnterAndSpaceItselfAndAFieldPassesEnterOnAsReturn)
{
    const struct {
        const char* control;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* pressed;
    } cases[] = {
        {"cmdApply", Qt::Key_Return, Qt::NoModifier, "apply"},
        {"cmdApply", Qt::Key_Enter, Qt::KeypadModifier, "apply"},
        {"cmdApply", Qt::Key_Space, Qt::NoModifier, "apply"},
        {"txtPlain", Qt::Key_Enter, Qt::KeypadModifier, "default"},
    };
    frmKeys* w = OpenKeys();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.control) + " " + std::to_string(c.key));
        w->log.clear();
        Control* control = w->Find(QString::fromLatin1(c.control));
        control->SetFocus();
        QTest::keyClick(control->widget(), c.key, c.modifiers);
        EXPECT_EQ(w->log, QStringList{QString::fromLatin1(c.pressed)});
    }
}

TEST(Keys, TabMovesThroughAContainerInTabIndexOrder)
{
    frmKeys* w = OpenKeys();
    w->txtFirst->SetFocus();
    ASSERT_TRUE(w->txtFirst->HasFocus());
    // Created third, second, first; tabbed first, second, third.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_TRUE(w->txtSecond->HasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_TRUE(w->txtThird->HasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(w->txtSecond->HasFocus());
}

TEST(Keys, OneCharacterFieldLimitsTypingButKeepsWhatTheProgramSets)
{
    frmKeys* w = OpenKeys();
    w->txtLetter->SetText(QStringLiteral("A "));
    EXPECT_EQ(w->txtLetter->Text(), QStringLiteral("A "));

    // Typing cannot lengthen it; shortening it is allowed.
    w->txtLetter->SetFocus();
    QTest::keyClick(w->txtLetter->widget(), Qt::Key_End);
    QTest::keyClicks(w->txtLetter->widget(), QStringLiteral("B"));
    EXPECT_EQ(w->txtLetter->Text(), QStringLiteral("A "));
    QTest::keyClick(w->txtLetter->widget(), Qt::Key_Backspace);
    EXPECT_EQ(w->txtLetter->Text(), QStringLiteral("A"));

    w->txtLetter->SetText(QString());
    QTest::keyClicks(w->txtLetter->widget(), QStringLiteral("CD"));
    EXPECT_EQ(w->txtLetter->Text(), QStringLiteral("C"));
}
