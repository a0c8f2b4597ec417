/*
 * Holds the menu bar to a written table: each row gives an item's name, caption and shortcut, and
 * is compared with the item at the same index of AllItems(), before lookups by name check one
 * separator and the quit item.
 */
#include "shell/MenuBar1.h"

#include <gtest/gtest.h>

TEST(MenuBar1, ItemsInOrderWithNamesCaptionsAndShortcuts)
{
    struct Expected {
        const char* name;
        const char* caption;
        const char* shortcut;
    };
    // Order counts as much as content, so a new item needs its row at its own place, menu headings
    // and separators included. Captions are compared with the ampersand still in them.
    const Expected expected[] = {
        {"FileMenu", "&File", ""},
        {"FileQuit", "&Quit", "Ctrl+Q"},
        {"FileEnd", "End", ""},
        {"OptionsMenu", "&Options", ""},
        {"mnuMax", "Maximize Window", ""},
        {"mnuNormal", "Normal Window Size", ""},
        {"UntitledSeparator1", "-", ""},
        {"Options_Upgrade", "Replace Datebase With New Copy", ""},
        {"mnuHelp", "&Help", ""},
        {"AccessC", "Access Covemark Website", ""},
        {"Help_User_Guide", "Download Covemark User Guide", ""},
        {"HelpAccessInstructionVideos", "Access Instruction Videos", ""},
        {"UntitledSeparator", "-", ""},
        {"HelpAboutHalvercrest", "About QRVL 2.0", ""},
    };
    const QList<MenuItem*> items = MenuBar1::instance()->AllItems();
    // An assertion, as the loop below indexes this table by the size of the other list.
    ASSERT_EQ(items.size(), static_cast<int>(std::size(expected)));
    for (int i = 0; i < items.size(); ++i) {
        EXPECT_EQ(items[i]->Name(), QString::fromUtf8(expected[i].name)) << i;
        EXPECT_EQ(items[i]->Text(), QString::fromUtf8(expected[i].caption)) << expected[i].name;
        EXPECT_EQ(items[i]->Shortcut(), QString::fromUtf8(expected[i].shortcut)) << expected[i].name;
    }
    EXPECT_TRUE(MenuBar1::instance()->Item(QStringLiteral("UntitledSeparator1"))->IsSeparator());
    EXPECT_TRUE(MenuBar1::instance()->Item(QStringLiteral("FileQuit"))->IsQuitItem());
    EXPECT_EQ(MenuBar1::instance(), MenuBar1::instance());
}
