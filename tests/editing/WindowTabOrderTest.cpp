// Tab walks every window's controls in its designed order: the hub and the glossary in creation
// order, the others by their tab indexes, counted within each group box or canvas.

#include "MediaFixture.h"

#include "framework/WindowHost.h"
#include "review/frmRead.h"
#include "terms/frmReview.h"
#include "terms/frmTerms.h"
#include "support/Patience.h"

#include <QApplication>

namespace {

struct TabWalk {
    const char* window;
    std::function<Window*(frmMain*)> open;
    QStringList order;   // designed order; controls hidden or disabled now are passed over
};

// The names of the focused controls, from the first control of the order on, one Tab at a time.
// The window system delivers each key to the focused widget, so a Tab's release lands in the
// control it moved to, as it does from a keyboard.
QStringList walkWithTab(Window* window, const QList<Control*>& stops)
{
    window->host()->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window->host(), patience::Ms()));
    stops.first()->SetFocus();
    QStringList walked;
    for (int i = 0; i < stops.size(); ++i) {
        if (i > 0)
            QTest::keyClick(window->host()->windowHandle(), Qt::Key_Tab);   // as the keyboard sends it
        Control* focused = window->FocusedControl();
        walked << (focused ? focused->Name() : QStringLiteral("(none)"));
    }
    return walked;
}

}  // namespace

TEST_F(MediaTest, TabWalksEachWindowInItsDesignedOrder)
{
    frmContents* hub = OpenHub();
    frmMain* main = nullptr;
    const TabWalk walks[] = {
        {"frmContents", [hub](frmMain*) { return hub; },
         {"cmdReport2", "chkQuestions", "cmdReLoad", "cmdPrint", "cmbSkin", "cmdTerms", "cmdExit", "PushButton1",
          "cmdLoadChapter", "cmdLoadAll", "PushButton2", "List2", "txtChapter", "List1", "cmdCancel", "cmdCopy",
          "cmdMerge", "cmdRename", "cmdSave", "cmdNew", "txtNewChapter", "txtRename", "cmdDelete", "cmdInput",
          "cmdMistakes"}},
        {"frmTeach", [](frmMain* w) { return OpenTeachEditor(w); },
         {"cmdRead", "cmdSave", "cmdCancel", "cmdPaste", "txtTeach"}},
        {"frmImage", [](frmMain* w) { return OpenMediaWindow(w); },
         {"txtImage", "cmdLoad", "cmdDelete", "cmdLoadVideo", "txtVideo", "mov1", "cmdDeleteVideo", "cmdRead",
          "cmdExit"}},
        {"frmRead", [](frmMain* w) {
             Click(w->cmdReview1);
             return frmRead::exists() ? frmRead::instance() : nullptr;
         },
         {"cmdExit", "cmdRead", "cmdPrint", "cmdStop", "cmdNo", "txtRead", "txtV", "cmdYes", "PushButton1",
          "txtGuide"}},
        {"frmTerms", [](frmMain* w) {
             Click(w->cmdTerms);
             return frmTerms::exists() ? frmTerms::instance() : nullptr;
         },
         {"txtSearch", "txtTerm", "List1", "txtDef", "cmdExit", "cmdUnlock", "cmdNew", "cmdSave", "cmdDelete",
          "cmdCreate", "txtCount", "cmdRead"}},
        {"frmReview", [hub](frmMain*) {
             hub->cmdReview->Push();   // a command of the hub: it has no visible button
             return frmReview::exists() ? frmReview::instance() : nullptr;
         },
         {"txtDef", "txtTerm", "List1", "cmdUnlock", "cmdNew", "cmdSave", "cmdDelete", "PushButton1", "cmdExit",
          "txtCount", "cmdRead"}},
    };
    for (const TabWalk& walk : walks) {
        SCOPED_TRACE(walk.window);
        Window* window = walk.open(main);
        ASSERT_TRUE(window);
        QList<Control*> stops;
        QStringList expected;
        for (const QString& name : walk.order) {
            Control* control = window->Find(name);
            ASSERT_TRUE(control) << name.toStdString();
            if (control->widget()->isVisible() && control->widget()->isEnabled()) {
                stops << control;
                expected << name;
            }
        }
        EXPECT_EQ(walkWithTab(window, stops).join(QLatin1Char(' ')).toStdString(),
                  expected.join(QLatin1Char(' ')).toStdString());
        if (!main) {
            main = OpenChapter();
            ASSERT_TRUE(main);
        }
    }
}
