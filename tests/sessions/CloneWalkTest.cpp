// "CL" saves the set as it stood when the save began. A press that is no input event (an
// assistive technology's "press", which Qt serves as an animated click on a timer of the button's
// own) given while the save walks the rows waits for the save and then acts as it would after it;
// the walk neither skips nor repeats a row.

#include "framework/Application.h"
#include "questions/DrillFixture.h"
#include "support/InputAtYield.h"
#include "support/RealInput.h"
#include "support/Patience.h"

#include <QAccessible>
#include <QApplication>
#include <QThread>

namespace {

const QString kChapter = QStringLiteral("Shock");

// A press as an assistive technology gives it, through the control's accessible interface.
void assistivePress(Control* control)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control->widget());
    ASSERT_TRUE(accessible && accessible->actionInterface());
    accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

class CloneWalkTest : public DrillTest {
protected:
    void SetUp() override { ASSERT_FALSE(InstallFixtureBank(QStringLiteral("chapter30_bank")).isEmpty()); }

    // The chapter grown to `count` questions, with a position mark for each.
    static void GrowTo(int count)
    {
        Execute(QStringLiteral(
                    "WITH RECURSIVE n(i) AS (SELECT (SELECT MAX(ID) FROM Questions) + 1 UNION ALL SELECT i + 1 FROM n "
                    "WHERE i < ?) "
                    "INSERT INTO Questions (ID, Question, A, B, C, D, Answer, QNUM, Call, Chapter, FF, X, Elephant, E, "
                    "Snoop, Remember) "
                    "SELECT i, 'Shock question ' || i || '?', 'Right', 'Wrong', 'Also wrong', 'Never', 'A', '1', i, "
                    "'Shock', '1', '', '', '', '', 'R' FROM n"),
                {count});
        Execute(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT (SELECT MAX(ID) FROM Mark) + 1 UNION ALL SELECT i + 1 "
                               "FROM n WHERE i < ?) INSERT INTO Mark (ID, Key, XX) SELECT i, '', '' FROM n"),
                {count});
    }

    static QStringList SavedCalls()
    {
        return Column(QStringLiteral("SELECT Call FROM Clone ORDER BY ID"), "Call");
    }
};

}  // namespace

TEST_F(CloneWalkTest, AnAssistivePressDuringTheSaveWaitsAndEveryRowIsSaved)
{
    const struct {
        const char* name;
        Control* (*target)(frmMain*);
        std::function<void(frmMain*)> afterwards;   // what the press did once the save was over
    } cases[] = {
        {">Next>", [](frmMain* w) -> Control* { return w->cmdNext; },
         [](frmMain* w) { EXPECT_EQ(w->txtCall->Text(), QStringLiteral("2")); }},
        {"choice B", [](frmMain* w) -> Control* { return w->optB; },
         [](frmMain* w) {
             EXPECT_EQ(w->txtCall->Text(), QStringLiteral("1"));
             EXPECT_EQ(w->txtIncorrect->Text(), QStringLiteral("1")) << "question 1 answered, after the save";
         }},
    };
    int questions = 5000;
    GrowTo(questions);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Execute(QStringLiteral("DELETE FROM Clone"));
        frmMain* w = Launch(kChapter);
        ASSERT_TRUE(w);
        ASSERT_EQ(w->rs->RecordCount(), questions);
        Control* target = c.target(w);
        // The press is given at the walk's first yield; at a later one its click is overdue, so Qt
        // serves it while the walk works. A walk too short for a second yield is given more rows.
        bool heldThrough = false;
        for (int attempt = 0; attempt < 4 && !heldThrough; ++attempt) {
            InputAtYield press([&] { assistivePress(target); });
            press.Then([] { return true; }, [] { QThread::msleep(QApplication::doubleClickInterval()); });
            real::Click(w->cmdClone);
            heldThrough = press.SentAll();
            if (!heldThrough) {
                ASSERT_TRUE(patience::WaitFor([target] { return !target->widget()->property("down").toBool(); }));
                Execute(QStringLiteral("DELETE FROM Clone"));
                questions *= 2;
                GrowTo(questions);
                Window::CloseAll();
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                w = Launch(kChapter);
                ASSERT_TRUE(w);
                target = c.target(w);
            }
        }
        ASSERT_TRUE(heldThrough) << "no save yielded twice";
        ASSERT_TRUE(patience::WaitFor([target] { return !target->widget()->property("down").toBool(); }));
        real::Pump();

        QStringList expected;
        for (int call = 1; call <= questions; ++call)
            expected << QString::number(call);
        EXPECT_EQ(SavedCalls(), expected);
        EXPECT_EQ(Responder().Texts().count(QStringLiteral("Cloning Operation Completed")), 1);
        c.afterwards(w);
        Responder().Clear();
        Window::CloseAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
