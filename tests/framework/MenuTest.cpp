/*
 * Checks a menu bar whose items are found by name: how they are built, which are enabled, and how
 * a trigger, a shortcut or a call by name reaches them. One bar, made on first use, serves all the
 * tests here; frmMenus puts it up in Layout and registers handlers for two of its items. Those
 * handlers write to the window's log, which the tests compare exactly, so each test needs a window
 * whose log starts empty.
 */
#include "framework/Framework.h"
#include "framework/WindowHost.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

MenuBar& testBar()
{
    // The lambda runs on the first call only, so later calls hand out the same bar and items.
    // Nothing here deletes it, which keeps the returned reference valid until the process ends.
    static MenuBar* bar = [] {
        auto* b = new MenuBar(QStringLiteral("MenuBarTest"));
        MenuItem* file = b->AddMenu(QStringLiteral("FileMenu"), QStringLiteral("File"));
        b->AddItem(file, QStringLiteral("FileQuit"), QStringLiteral("Quit"), QStringLiteral("Ctrl+Q"));
        b->AddSeparator(file);
        // frmMenus registers no handler for this item, which makes it the disabled one in the
        // tests.
        b->AddItem(file, QStringLiteral("FileUnused"), QStringLiteral("Unused"));
        MenuItem* edit = b->AddMenu(QStringLiteral("EditMenu"), QStringLiteral("Edit"));
        // Select All shows no shortcut: Ctrl+A belongs to the random test.
        b->AddItem(edit, QStringLiteral("EditSelectAll"), QStringLiteral("Select All"));
        MenuItem* questions = b->AddMenu(QStringLiteral("QuestionsMenu"), QStringLiteral("Questions"));
        b->AddItem(questions, QStringLiteral("RandomAll"), QStringLiteral("Random Test"), QStringLiteral("Ctrl+A"));
        return b;
    }();
    return *bar;
}

class frmMenus : public Window {
    QV_WINDOW(frmMenus)
public:
    TextField* txtInput = nullptr;
    PushButton* cmdOther = nullptr;
    QStringList log;

protected:
    void Layout() override
    {
        SetMenuBar(&testBar());
        SetSize(300, 200);
    }
    void CreateControls() override
    {
        txtInput = Add<TextField>(QStringLiteral("txtInput"), nullptr, 10, 10, 200, 22);
        cmdOther = Add<PushButton>(QStringLiteral("cmdOther"), nullptr, 10, 50, 80, 20);
    }
    void AddMenuHandlers() override
    {
        AddMenuHandler(QStringLiteral("FileQuit"), [this] {
            log << QStringLiteral("quit");
            return true;
        });
        AddMenuHandler(QStringLiteral("RandomAll"), [this] {
            log << QStringLiteral("random");
            return false;
        });
    }
};

}  // namespace

TEST(Menus, ItemsCarryNamesCaptionsAndShortcuts)
{
    MenuBar& bar = testBar();
    ASSERT_NE(bar.Item(QStringLiteral("FileQuit")), nullptr);
    EXPECT_EQ(bar.Item(QStringLiteral("FileQuit"))->Text(), QStringLiteral("Quit"));
    EXPECT_EQ(bar.Item(QStringLiteral("FileQuit"))->Shortcut(), QStringLiteral("Ctrl+Q"));
    // The separator counts as an item: Quit is 0, the separator 1, Unused 2.
    EXPECT_EQ(bar.Item(QStringLiteral("FileMenu"))->Count(), 3);
    const MenuItem* separator = bar.Item(QStringLiteral("FileMenu"))->Item(1);
    EXPECT_TRUE(separator->IsSeparator());
    // Drawn as a line only: no caption for a style to show beside it.
    EXPECT_TRUE(separator->action()->isSeparator());
    EXPECT_TRUE(separator->action()->text().isEmpty());
    EXPECT_EQ(bar.Item(QStringLiteral("nothing")), nullptr);
}

TEST(Menus, RegisteredHandlerRunsAndEnablesItsItem)
{
    // The window comes first: FileQuit is expected to be enabled because frmMenus registered a
    // handler for it.
    frmMenus* w = frmMenus::instance();
    ASSERT_NE(w->host()->menuBar(), nullptr);
    EXPECT_TRUE(testBar().Item(QStringLiteral("FileQuit"))->Enabled());
    EXPECT_FALSE(testBar().Item(QStringLiteral("FileUnused"))->Enabled());

    // QAction::trigger() calls its receivers directly, so the log can be read without running the
    // event loop.
    testBar().Item(QStringLiteral("FileQuit"))->action()->trigger();
    EXPECT_EQ(w->log, QStringList{QStringLiteral("quit")});
    w->ChooseMenuItem(QStringLiteral("FileUnused"));   // no handler: nothing happens
    EXPECT_EQ(w->log.size(), 1);
}

TEST(Menus, CtrlARunsTheRandomTestUnlessATextFieldHasFocus)
{
    frmMenus* w = frmMenus::instance();
    // Qt gives keyboard focus and matches window shortcuts in the active window, so this precedes
    // SetFocus and the key clicks.
    QApplication::setActiveWindow(w->host());

    // With a button focused, no text field is there to claim Ctrl+A, and the key goes to the
    // menu's shortcut.
    w->cmdOther->SetFocus();
    QTest::keyClick(w->host(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(w->log, QStringList{QStringLiteral("random")});

    w->txtInput->SetText(QStringLiteral("some text"));
    w->txtInput->SetFocus();
    auto* edit = qobject_cast<QLineEdit*>(w->txtInput->widget());
    // Clears whatever selection setting the text or the focus left, so that a selection found
    // below can only come from the key.
    edit->deselect();
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(edit->selectedText(), QStringLiteral("some text"));
    // Still the one entry from the first half: the field took the key and the menu command did not
    // run again.
    EXPECT_EQ(w->log.size(), 1);
}

TEST(Menus, SelectAllFromTheMenuActsOnTheFocusedField)
{
    frmMenus* w = frmMenus::instance();
    QApplication::setActiveWindow(w->host());
    w->txtInput->SetText(QStringLiteral("abc"));
    w->txtInput->SetFocus();
    // frmMenus has no handler for this item either, yet choosing it must select all 3 characters
    // of "abc" in the focused field.
    w->ChooseMenuItem(QStringLiteral("EditSelectAll"));
    EXPECT_EQ(w->txtInput->SelLength(), 3);
}
