/*
 * Holds the content of a whole menu bar as one macro list, with the class that builds the bar from
 * it. QV_MENUBAR2 takes the name of another macro and applies it to each row, so the same rows can
 * give a table of strings in one place and a set of declarations in another. The constructor reads
 * the rows from top to bottom: a Menu row opens a menu, and the Item and Separator rows after it
 * go into that menu until the next Menu row. Moving a row therefore moves its entry, with no
 * second table to keep in step.
 */
#pragma once
// The menu bar of the main window: File, Edit, Options, Questions, Help. It is built once and
// every main window shows the same bar, so item states carry over from one window to the next.
//
// Ctrl+A is given to both "Select All" and "Create Random Test - Entire Test Bank"; the key
// belongs to the random test ("Select All" only shows it), and a focused text field still
// selects all its text with Ctrl+A.

#include "framework/Menu.h"

// The bar in display order: kind (Menu, Item or Separator), name, caption, shortcut.
// The main window derives one accessor per name from this list.
#define QV_MENUBAR2(X)                                                                                          \
    X(Menu, FileMenu, "&File", "")                                                                              \
    X(Item, FileExit, "Exit", "")                                                                               \
    X(Menu, EditMenu, "&Edit", "")                                                                              \
    X(Item, EditUndo, "&Undo", "Ctrl+Z")                                                                        \
    X(Separator, UntitledMenu1, "-", "")                                                                        \
    X(Item, EditCut, "Cu&t", "Ctrl+X")                                                                          \
    X(Item, EditCopy, "&Copy", "Ctrl+C")                                                                        \
    X(Item, EditPaste, "&Paste", "Ctrl+V")                                                                      \
    X(Item, EditClear, "&Delete", "")                                                                           \
    X(Separator, UntitledMenu0, "-", "")                                                                        \
    X(Item, EditSelectAll, "Select &All", "Ctrl+A")                                                             \
    X(Separator, UntitledSeparator10, "-", "")                                                                  \
    X(Item, SpellCheck, "Spell Check", "Ctrl+K")                                                                \
    X(Separator, UntitledSeparator11, "-", "")                                                                  \
    X(Item, RenumberDatabase, "Renumber Database", "")                                                          \
    X(Item, RenumberQuestions, "Renumber Question Numbers", "")                                                 \
    X(Menu, mnuOptions, "&Options", "")                                                                         \
    X(Item, mnuUserAnswerButton, "Use Answer Button", "")                                                       \
    X(Item, mnuBipassAnswerButton, "Bypass Answer Button", "")                                                  \
    X(Item, OptionsTurboAnswer, "Turbo-Answer", "")                                                             \
    X(Item, OptionsDontTell, "Don't Tell Me How I'm Doing", "")                                                 \
    X(Item, OptionShowCorrect, "Show Only Correct Answers", "")                                                 \
    X(Separator, bar3, "-", "")                                                                                 \
    X(Item, OptionsReviewMode, "Review Chapter", "")                                                            \
    X(Separator, UntitledSeparator3, "-", "")                                                                   \
    X(Item, ChangeType, "Change Type Face", "")                                                                 \
    X(Separator, UntitledSeparator12, "-", "")                                                                  \
    X(Item, OptionsStartStopwatch, "Start Stopwatch", "")                                                       \
    X(Item, OptionsStopStopwatch, "Stop Stopwatch", "")                                                         \
    X(Item, OptionsResetStopwatch, "Reset Stopwatch", "")                                                       \
    X(Menu, mnuQuestions, "&Questions", "")                                                                     \
    X(Item, QuestionsLockQuestions, "Lock Questions", "Ctrl+L")                                                 \
    X(Item, QuestionsUnlockQuestions, "Unlock Questions", "Ctrl+U")                                             \
    X(Separator, UntitledSeparator, "-", "")                                                                    \
    X(Item, QuestionsDisplayLevel1QuestionsOnly, "Display Level 1 Questions Only", "")                          \
    X(Item, QuestionsDisplayLevel2QuestionsOnly, "Display Level 2 Questions Only", "")                          \
    X(Item, QuestionsResetToDisplayBothLevels, "Reset To Display Both Levels", "")                              \
    X(Separator, UntitledSeparator0, "-", "")                                                                   \
    X(Item, QuestionsDisplayIncorrectlyAnsweredQuestionsThisChapter,                                            \
      "Display Incorrectly Answered Questions - This Chapter", "Ctrl+I")                                        \
    X(Item, QuestionsDisplayAllIncorrectlyAnsweredQuestionsEntireDatabase,                                      \
      "Display All Incorrectly Answered Questions", "")                                                         \
    X(Separator, UntitledSeparator1, "-", "")                                                                   \
    X(Item, QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsThisChapter,                                   \
      "Clear Memory Of All Incorrectly Answered Questions - This Chapter", "")                                  \
    X(Item, QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsFullDatabase,                                  \
      "Clear Memory Of All Incorrectly  Answered Questions", "")                                                \
    X(Separator, UntitledSeparator2, "-", "")                                                                   \
    X(Item, QuestionsDrillQuestionsSavedInElephantModeCurrentChapter,                                           \
      "Drill Questions Saved In Elephant Mode - Current Chapter", "")                                           \
    X(Item, QuestionsAllElephant, "Drill All Questions Saved In Elephant Mode", "Ctrl+E")                       \
    X(Separator, UntitledSeparator4, "-", "")                                                                   \
    X(Item, ClearElephantChapter, "Clear Elephant Memory - This Chapter", "")                                   \
    X(Item, ClearAllElephantMemory, "Clear All Elephant Memory", "")                                            \
    X(Separator, UntitledSeparator5, "-", "")                                                                   \
    X(Item, RandomFromCurrent, "Create Random Test - Current Chapter", "Ctrl+R")                                \
    X(Item, RandomMultiple, "Create Random Test - Multiple Chapters", "Ctrl+M")                                 \
    X(Item, RandomAll, "Create Random Test - Entire Test Bank", "Ctrl+A")                                       \
    X(Separator, UntitledSeparator6, "-", "")                                                                   \
    X(Item, QuestionsOrderQuestions, "Order Questions", "")                                                     \
    X(Item, QuestionsRamdomizeQuestions, "Ramdomize Questions", "")                                             \
    X(Separator, UntitledSeparator9, "-", "")                                                                   \
    X(Item, ClearMarkers, "Clear Question Markers", "")                                                         \
    X(Menu, mnuHelp, "&Help", "")                                                                               \
    X(Item, HelpCovemarkWebsite, "Access Covemark Website", "")                                                 \
    X(Item, HelpDownloadCovemarkUserGuide, "Download Covemark User Guide", "")                                  \
    X(Item, Help_Videos, "Access Instruction Videos", "")                                                       \
    X(Separator, UntitledSeparator7, "-", "")                                                                   \
    X(Item, HelpAboutTavrelon, "About QRVL 2.0", "")

// The first row has to be a Menu, because the constructor has no menu to add to until it meets
// one. A row's kind is pasted after Kind::, so a word that is not in that enum does not compile.
// For example, X(Item, EditCut, "Cu&t", "Ctrl+X") becomes {Kind::Item, "EditCut", "Cu&t",
// "Ctrl+X"} and goes into EditMenu, the nearest Menu row above it. The caption and shortcut of a
// Separator row are not used when the bar is built, but both must be written, since the macro
// takes four arguments.
class MenuBar2 : public MenuBar {
    Q_OBJECT
public:
    // The one bar of the program, built on first use.
    static MenuBar2* instance();

private:
    // Private, so code outside the class gets its bar from instance() and cannot make a second one
    // with the same item names. The row EditSelectAll has to stay in the list under that name:
    // once the rows are added, the constructor asks for the item by that string and calls a method
    // on the result at once. Renaming the row alone would still compile, and the mismatch would
    // show only when the bar is built. A row without a shortcut, such as FileExit, passes an empty
    // string on to AddItem.
    MenuBar2();
};
