/*
 * Holds the whole menu bar model to one table: every title, command and separator, in order, with
 * its name, caption and shortcut. The test walks the model's flat item list and the table side by
 * side, so a row's position is what ties it to an item. Separators and menu titles take rows like
 * commands do. The state checked is that of the one shared instance, which is read here and not
 * changed.
 */
#include "shell/MenuBar2.h"

#include <gtest/gtest.h>

TEST(MenuBar2, ItemsInOrderWithNamesCaptionsAndShortcuts)
{
    // The strings are plain UTF-8 and become QStrings only when compared.
    struct Expected {
        const char* name;
        const char* caption;   // "-": a separator
        const char* shortcut;
    };
    // A menu's title comes just before its own items: FileMenu is row 0, its FileExit row 1, and
    // EditMenu row 2 starts the next menu. An item added to the bar needs its row at the same
    // position, and the count of 64 below raised with it.
    const Expected expected[] = {
        {"FileMenu", "&File", ""},
        {"FileExit", "Exit", ""},
        {"EditMenu", "&Edit", ""},
        {"EditUndo", "&Undo", "Ctrl+Z"},
        {"UntitledMenu1", "-", ""},
        {"EditCut", "Cu&t", "Ctrl+X"},
        {"EditCopy", "&Copy", "Ctrl+C"},
        {"EditPaste", "&Paste", "Ctrl+V"},
        {"EditClear", "&Delete", ""},
        {"UntitledMenu0", "-", ""},
        {"EditSelectAll", "Select &All", "Ctrl+A"},   // shown only: the key is the random test's
        {"UntitledSeparator10", "-", ""},
        {"SpellCheck", "Spell Check", "Ctrl+K"},
        {"UntitledSeparator11", "-", ""},
        {"RenumberDatabase", "Renumber Database", ""},
        {"RenumberQuestions", "Renumber Question Numbers", ""},
        {"mnuOptions", "&Options", ""},
        {"mnuUserAnswerButton", "Use Answer Button", ""},
        {"mnuBipassAnswerButton", "Bypass Answer Button", ""},
        {"OptionsTurboAnswer", "Turbo-Answer", ""},
        {"OptionsDontTell", "Don't Tell Me How I'm Doing", ""},
        {"OptionShowCorrect", "Show Only Correct Answers", ""},
        {"bar3", "-", ""},
        {"OptionsReviewMode", "Review Chapter", ""},
        {"UntitledSeparator3", "-", ""},
        {"ChangeType", "Change Type Face", ""},
        {"UntitledSeparator12", "-", ""},
        {"OptionsStartStopwatch", "Start Stopwatch", ""},
        {"OptionsStopStopwatch", "Stop Stopwatch", ""},
        {"OptionsResetStopwatch", "Reset Stopwatch", ""},
        {"mnuQuestions", "&Questions", ""},
        {"QuestionsLockQuestions", "Lock Questions", "Ctrl+L"},
        {"QuestionsUnlockQuestions", "Unlock Questions", "Ctrl+U"},
        {"UntitledSeparator", "-", ""},
        {"QuestionsDisplayLevel1QuestionsOnly", "Display Level 1 Questions Only", ""},
        {"QuestionsDisplayLevel2QuestionsOnly", "Display Level 2 Questions Only", ""},
        {"QuestionsResetToDisplayBothLevels", "Reset To Display Both Levels", ""},
        {"UntitledSeparator0", "-", ""},
        {"QuestionsDisplayIncorrectlyAnsweredQuestionsThisChapter",
         "Display Incorrectly Answered Questions - This Chapter", "Ctrl+I"},
        {"QuestionsDisplayAllIncorrectlyAnsweredQuestionsEntireDatabase", "Display All Incorrectly Answered Questions",
         ""},
        {"UntitledSeparator1", "-", ""},
        {"QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsThisChapter",
         "Clear Memory Of All Incorrectly Answered Questions - This Chapter", ""},
        {"QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsFullDatabase",
         "Clear Memory Of All Incorrectly  Answered Questions", ""},
        {"UntitledSeparator2", "-", ""},
        {"QuestionsDrillQuestionsSavedInElephantModeCurrentChapter",
         "Drill Questions Saved In Elephant Mode - Current Chapter", ""},
        {"QuestionsAllElephant", "Drill All Questions Saved In Elephant Mode", "Ctrl+E"},
        {"UntitledSeparator4", "-", ""},
        {"ClearElephantChapter", "Clear Elephant Memory - This Chapter", ""},
        {"ClearAllElephantMemory", "Clear All Elephant Memory", ""},
        {"UntitledSeparator5", "-", ""},
        {"RandomFromCurrent", "Create Random Test - Current Chapter", "Ctrl+R"},
        {"RandomMultiple", "Create Random Test - Multiple Chapters", "Ctrl+M"},
        {"RandomAll", "Create Random Test - Entire Test Bank", "Ctrl+A"},
        {"UntitledSeparator6", "-", ""},
        {"QuestionsOrderQuestions", "Order Questions", ""},
        {"QuestionsRamdomizeQuestions", "Ramdomize Questions", ""},
        {"UntitledSeparator9", "-", ""},
        {"ClearMarkers", "Clear Question Markers", ""},
        {"mnuHelp", "&Help", ""},
        {"HelpCovemarkWebsite", "Access Covemark Website", ""},
        {"HelpDownloadCovemarkUserGuide", "Download Covemark User Guide", ""},
        {"Help_Videos", "Access Instruction Videos", ""},
        {"UntitledSeparator7", "-", ""},
        {"HelpAboutTavrelon", "About QRVL 2.0", ""},
    };
    const QList<MenuItem*> items = MenuBar2::instance()->AllItems();
    ASSERT_EQ(items.size(), 64);
    // Must stop the test on a mismatch, because the loop runs to the model's size and would read
    // past the table's end if the model were longer. The cast keeps the comparison between signed
    // numbers.
    ASSERT_EQ(items.size(), static_cast<int>(std::size(expected)));
    int menus = 0;
    for (int i = 0; i < items.size(); ++i) {
        const Expected& e = expected[i];
        // Names the row in any failure inside the loop, which would otherwise show only the
        // differing values.
        SCOPED_TRACE(e.name);
        MenuItem* item = items[i];
        EXPECT_EQ(item->Name(), QString::fromUtf8(e.name));
        // A separator is known by its kind alone; its text is not compared. Other captions must
        // match exactly, the ampersand of the Alt letter included.
        if (QString::fromUtf8(e.caption) == QLatin1String("-")) {
            EXPECT_TRUE(item->IsSeparator());
        } else {
            EXPECT_EQ(item->Text(), QString::fromUtf8(e.caption));
        }
        // An empty string in the table demands that the item has no shortcut, which holds titles
        // and separators to having none too. QString compares null and empty as equal, so either
        // passes.
        EXPECT_EQ(item->Shortcut(), QString::fromUtf8(e.shortcut));
        EXPECT_TRUE(item->AutoEnable());
        EXPECT_TRUE(item->Visible());
        // Since the instance is shared, an item left checked by earlier code in the same process
        // would fail here.
        EXPECT_FALSE(item->Checked());
        // Only the total is checked, so a mismatch shows here as a wrong count without naming the
        // row.
        menus += item->IsMenu() ? 1 : 0;
    }
    EXPECT_EQ(menus, 5);
    EXPECT_EQ(MenuBar2::instance()->Menus().size(), 5);
    // Two calls must give the same object, as the main window's test relies on when it compares
    // its own menu bar with this instance.
    EXPECT_EQ(MenuBar2::instance(), MenuBar2::instance());
}
