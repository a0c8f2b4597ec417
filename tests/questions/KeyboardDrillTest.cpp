// A drill by keyboard alone: the four choices are one Tab stop that the arrow keys move within,
// Space chooses, the next Tab reaches the button that carries the drill on, and every stop
// shows that it has the focus.

#include "DrillFixture.h"

#include "answering/AnswerMode.h"
#include "framework/WindowHost.h"
#include "support/Patience.h"

#include <QApplication>
#include <QImage>

namespace {

frmMain* launchActive(const QString& mode)
{
    DrillTest::SetAnswerMode(mode);
    frmMain* w = DrillTest::Launch(QStringLiteral("Airway"));
    if (w) {
        w->host()->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w->host(), patience::Ms()));
    }
    return w;
}

// A key as the keyboard sends it: to the focused widget.
void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

QString focused(frmMain* w)
{
    Control* c = w->FocusedControl();
    return c ? c->Name() : QStringLiteral("(none)");
}

QString chosen(frmMain* w)
{
    QString letters;
    for (const auto& [choice, letter] : {std::pair{w->optA, 'A'}, {w->optB, 'B'}, {w->optC, 'C'}, {w->optD, 'D'}}) {
        if (choice->Value())
            letters += QLatin1Char(letter);
    }
    return letters;
}

}  // namespace

TEST_F(DrillTest, TheChoicesAreOneTabStopAndTheNextTabGoesOn)
{
    const struct {
        const QString& mode;
        const char* goesOn;
    } cases[] = {
        {answering::kUseAnswerButton, "cmdAnswer2"},
        {answering::kBypassAnswerButton, "cmdNext"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode.toStdString());
        frmMain* w = launchActive(c.mode);
        ASSERT_TRUE(w);
        // After the chapter pop-up, as the tab order places them; entered at A while none is chosen.
        w->cmb1->SetFocus();
        press(Qt::Key_Tab);
        EXPECT_EQ(focused(w), "optA");
        press(Qt::Key_Tab);
        EXPECT_EQ(focused(w), c.goesOn);
        press(Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(focused(w), "optA");
        press(Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(focused(w), "cmb1");

        // Space chooses; the group is then entered at the chosen one, and left by one Tab.
        press(Qt::Key_Tab);
        press(Qt::Key_Down);
        press(Qt::Key_Down);
        ASSERT_EQ(focused(w), "optC");
        press(Qt::Key_Space);
        EXPECT_EQ(chosen(w), "C");
        EXPECT_EQ(w->txtSnoop->Text(), "C") << "the choice is answered";
        press(Qt::Key_Up);
        EXPECT_EQ(focused(w), "optB");
        press(Qt::Key_Tab);
        EXPECT_EQ(focused(w), c.goesOn);
        press(Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(focused(w), "optC");

        // Once round the whole chain, the choices are met once.
        w->cmdNext->SetFocus();
        int metChoices = 0;
        for (int i = 0; i < 80 && (i == 0 || !w->cmdNext->HasFocus()); ++i) {
            press(Qt::Key_Tab);
            metChoices += focused(w).startsWith(QLatin1String("opt")) ? 1 : 0;
        }
        EXPECT_TRUE(w->cmdNext->HasFocus()) << "Tab comes round";
        EXPECT_EQ(metChoices, 1);
        w->cmdExit->Push();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(DrillTest, ArrowKeysMoveAmongTheChoicesWithoutChoosingOrLeavingThem)
{
    frmMain* w = launchActive(answering::kBypassAnswerButton);
    ASSERT_TRUE(w);
    w->cmb1->SetFocus();
    press(Qt::Key_Tab);
    ASSERT_EQ(focused(w), "optA");
    const struct {
        Qt::Key key;
        const char* lands;
    } steps[] = {
        {Qt::Key_Up, "optA"},    // not out to the chapter pop-up
        {Qt::Key_Left, "optA"},  {Qt::Key_Down, "optB"}, {Qt::Key_Right, "optC"}, {Qt::Key_Down, "optD"},
        {Qt::Key_Down, "optD"},  // not out to the next control
        {Qt::Key_Right, "optD"}, {Qt::Key_Up, "optC"},   {Qt::Key_Left, "optB"},
    };
    for (const auto& step : steps) {
        press(step.key);
        EXPECT_EQ(focused(w), step.lands) << step.key;
    }
    EXPECT_EQ(chosen(w), "") << "looking around answers nothing";
    EXPECT_EQ(Counters(w), QStringList({"0", "0", "0", "0"}));
}

TEST_F(DrillTest, EveryTabStopShowsThatItHasTheFocus)
{
    frmMain* w = launchActive(answering::kUseAnswerButton);
    ASSERT_TRUE(w);
    w->cmdNext->SetFocus();
    press(Qt::Key_Tab);
    press(Qt::Key_Backtab, Qt::ShiftModifier);   // the focus as the keyboard moves it
    QStringList unmarked;
    int stops = 0;
    for (; stops < 80 && (stops == 0 || !w->cmdNext->HasFocus()); ++stops) {
        QWidget* stop = QApplication::focusWidget();
        ASSERT_TRUE(stop);
        const QString name = focused(w);
        const QImage withFocus = stop->grab().toImage();
        press(Qt::Key_Tab);
        ASSERT_NE(QApplication::focusWidget(), stop);
        if (stop->grab().toImage() == withFocus)
            unmarked << name;
    }
    EXPECT_GT(stops, 20);
    EXPECT_EQ(unmarked.join(QLatin1Char(' ')).toStdString(), "");
}
