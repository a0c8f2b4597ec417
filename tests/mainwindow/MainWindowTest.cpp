// The main window as a window: its record and menu bar, its shared instance, its menu
// handlers and the rescaling of its controls.

#include "DesignedMain.h"

#include "framework/WindowHost.h"
#include "framework/database/Database.h"
#include "kits/speller/ContextualMenu.h"
#include "shell/frmAbout.h"
#include "support/RealInput.h"
#include "support/TestBank.h"
#include "support/Patience.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

void runDeferredDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// The menu items with a handler of the window, in the order they are registered.
const char* const kHandledItems[] = {
    "mnuBipassAnswerButton",
    "OptionsStartStopwatch",
    "mnuUserAnswerButton",
    "OptionsStopStopwatch",
    "OptionsResetStopwatch",
    "OptionsTurboAnswer",
    "OptionsDontTell",
    "QuestionsUnlockQuestions",
    "QuestionsLockQuestions",
    "QuestionsDisplayAllIncorrectlyAnsweredQuestionsEntireDatabase",
    "QuestionsDisplayIncorrectlyAnsweredQuestionsThisChapter",
    "QuestionsDrillQuestionsSavedInElephantModeCurrentChapter",
    "QuestionsAllElephant",
    "QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsThisChapter",
    "QuestionsDisplayLevel1QuestionsOnly",
    "QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsFullDatabase",
    "ClearElephantChapter",
    "ClearAllElephantMemory",
    "RandomMultiple",
    "RandomFromCurrent",
    "RandomAll",
    "QuestionsRamdomizeQuestions",
    "QuestionsOrderQuestions",
    "QuestionsDisplayLevel2QuestionsOnly",
    "QuestionsResetToDisplayBothLevels",
    "ClearMarkers",
    "RenumberQuestions",
    "RenumberDatabase",
    "SpellCheck",
    "ChangeType",
    "HelpAboutTavrelon",
    "HelpCovemarkWebsite",
    "FileExit",
    "OptionShowCorrect",
    "OptionsReviewMode",
    "Help_Videos",
    "HelpDownloadCovemarkUserGuide",
    "EditSelectAll",
};

}  // namespace

// The shared instance opens on the bank the program finds, as the hub leaves it.
class MainWindow : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_FALSE(InstallSampleBank().isEmpty()); }
};

TEST_F(MainWindow, WindowRecordAndMenuBar)
{
    DesignedMain* w = DesignedMain::instance();
    EXPECT_EQ(w->Title(), QStringLiteral("Quorvel Tamsique Version 2.0 - Apple Version"));
    EXPECT_EQ(w->Width(), 1277);
    EXPECT_EQ(w->Height(), 765);
    EXPECT_TRUE(w->Resizable());
    EXPECT_TRUE(w->Visible()) << "shown as soon as it is created";
    const Qt::WindowFlags flags = w->host()->windowFlags();
    EXPECT_FALSE(flags & Qt::WindowCloseButtonHint) << "left through Exit only";
    EXPECT_TRUE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);

    ASSERT_EQ(w->MenuBarModel(), MenuBar2::instance());
    QStringList titles;
    for (QAction* menu : w->host()->menuBar()->actions())
        titles << menu->text();
    EXPECT_EQ(titles, QStringList({"&File", "&Edit", "&Options", "&Questions", "&Help"}));

    // Every item is reached through its accessor, separators included.
    EXPECT_EQ(w->FileExit(), MenuBar2::instance()->Item(QStringLiteral("FileExit")));
    EXPECT_EQ(w->RandomAll()->Shortcut(), QStringLiteral("Ctrl+A"));
    ASSERT_NE(w->bar3(), nullptr);
    EXPECT_TRUE(w->bar3()->IsSeparator());
    ASSERT_NE(w->UntitledSeparator7(), nullptr);
    EXPECT_EQ(w->HelpAboutTavrelon()->Text(), QStringLiteral("About QRVL 2.0"));
}

TEST_F(MainWindow, RegistersOneHandlerPerCommand)
{
    DesignedMain* w = DesignedMain::instance();
    QStringList handled;
    for (const char* name : kHandledItems)
        handled << QString::fromUtf8(name);
    EXPECT_EQ(handled.size(), 38);
    EXPECT_EQ(handled.removeDuplicates(), 0);

    for (MenuItem* item : MenuBar2::instance()->AllItems()) {
        const bool expected = handled.contains(item->Name());
        EXPECT_EQ(w->HasMenuHandler(item->Name()), expected) << item->Name().toStdString();
        if (!item->IsMenu() && !item->IsSeparator()) {
            EXPECT_TRUE(item->Enabled()) << item->Name().toStdString() << ": handled or a standard Edit command";
        }
    }
}

TEST_F(MainWindow, ChoosingAnItemRunsTheWindowsHandler)
{
    DesignedMain* w = DesignedMain::instance();
    ASSERT_FALSE(frmAbout::exists());
    w->ChooseMenuItem(QStringLiteral("HelpAboutTavrelon"));
    ASSERT_TRUE(frmAbout::exists());
    EXPECT_TRUE(frmAbout::instance()->Visible());
}

TEST_F(MainWindow, SelectAllIsClaimedAndDoesNothing)
{
    DesignedMain* w = DesignedMain::instance();
    EXPECT_TRUE(w->_EditSelectAll_Action());

    // Chosen with no text control focused, it reaches the handler and changes nothing.
    w->cmdNext->SetFocus();
    w->txtQuestion->SetText(QStringLiteral("Which vessel carries blood away from the heart?"));
    w->ChooseMenuItem(QStringLiteral("EditSelectAll"));
    EXPECT_EQ(w->txtQuestion->SelLength(), 0);
    EXPECT_FALSE(frmAbout::exists());

    // Every other handler passes its command on.
    EXPECT_FALSE(w->_FileExit_Action());
    EXPECT_FALSE(w->_RandomAll_Action());
}

TEST_F(MainWindow, SharedInstanceUntilClosed)
{
    DesignedMain* first = DesignedMain::instance();
    EXPECT_EQ(DesignedMain::instance(), first);
    EXPECT_TRUE(DesignedMain::exists());
    first->txtK->SetText(QStringLiteral("Airway"));
    first->elapsedTime = 42;
    first->QRVL2D = Database::Connect(BankPath());
    ASSERT_NE(first->QRVL2D, nullptr);
    first->rs = first->QRVL2D->SQLSelect(QStringLiteral("SELECT * FROM Chapters"));
    const std::weak_ptr<Database> connection = first->QRVL2D;
    const std::weak_ptr<RecordSet> questionSet = first->rs;

    QPointer<DesignedMain> closed(first);
    first->Close();
    EXPECT_FALSE(DesignedMain::exists());
    // A use after Close builds a fresh window from the designed state, even while the closed
    // one waits to be deleted. (The designed window: the real opening fills txtK from the hub.)
    DesignedMain* fresh = DesignedMain::instance();
    EXPECT_NE(fresh, first);
    EXPECT_EQ(fresh->txtK->Text(), QString());
    EXPECT_NE(fresh->elapsedTime, 42);   // not carried over (the running stopwatch may have ticked)
    runDeferredDeletes();
    EXPECT_TRUE(closed.isNull());
    EXPECT_TRUE(connection.expired()) << "the connection goes with its window";
    EXPECT_TRUE(questionSet.expired());
    EXPECT_EQ(DesignedMain::instance(), fresh);
}

TEST_F(MainWindow, ResizingRescalesEveryControlFromItsDesign)
{
    DesignedMain* w = DesignedMain::instance();
    EXPECT_EQ(w->ResizeMode(), 0);
    EXPECT_EQ(w->DesignedWidth(), 1277);
    EXPECT_EQ(w->DesignedHeight(), 765);

    // Twice as wide: lefts and widths double, tops, heights and text sizes stay.
    w->SetSize(2554, 765);
    QCoreApplication::processEvents();
    ASSERT_EQ(w->Width(), 2554);
    ASSERT_EQ(w->Height(), 765);
    EXPECT_EQ(w->cmdNext->Left(), 340);
    EXPECT_EQ(w->cmdNext->Width(), 138);
    EXPECT_EQ(w->cmdNext->Top(), 686);
    EXPECT_EQ(w->cmdNext->Height(), 20);
    EXPECT_EQ(w->lblA->TextSize(), 20);
    // Hidden controls and those outside the window follow too.
    EXPECT_EQ(w->txtK->Left(), -252);
    EXPECT_EQ(w->txtN->Left(), 2640);
    EXPECT_EQ(w->radA->Left(), 66);
    EXPECT_EQ(w->txtCloneTell->Top(), -28);

    // 1000 x 600: pw = 78, ph = 78; text by the smaller ratio.
    w->SetSize(1000, 600);
    QCoreApplication::processEvents();
    ASSERT_EQ(w->Width(), 1000);
    EXPECT_EQ(w->txtQuestion->Left(), 36);      // 47 * 78 / 100
    EXPECT_EQ(w->txtQuestion->Top(), 70);       // 90 * 78 / 100
    EXPECT_EQ(w->txtQuestion->Width(), 605);    // 776 * 78 / 100
    EXPECT_EQ(w->txtQuestion->Height(), 82);    // 106 * 78 / 100
    EXPECT_EQ(w->lblA->TextSize(), 15);         // 20 * 78 / 100
    EXPECT_EQ(w->lblState->TextSize(), 0) << "the platform's size stays the platform's";
    EXPECT_EQ(w->txtCloneTell->Top(), -21);     // -28 * 78 / 100

    // Back at the designed size every control has exactly its designed geometry again.
    w->SetSize(1277, 765);
    QCoreApplication::processEvents();
    EXPECT_EQ(w->txtQuestion->Left(), 47);
    EXPECT_EQ(w->txtQuestion->Width(), 776);
    EXPECT_EQ(w->lblA->TextSize(), 20);
    EXPECT_EQ(w->cmdNext->Left(), 170);
    EXPECT_EQ(w->txtK->Left(), -126);
}

TEST_F(MainWindow, CtrlAIsTheRandomTestOfTheWholeBankOutsideTextFields)
{
    DesignedMain* w = DesignedMain::instance();
    w->host()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w->host(), patience::Ms()));
    QSignalSpy randomAll(w->RandomAll()->action(), &QAction::triggered);
    QSignalSpy selectAll(w->EditSelectAll()->action(), &QAction::triggered);

    w->cmdNext->SetFocus();
    QTest::keyClick(w->cmdNext->widget(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(randomAll.count(), 1);
    EXPECT_EQ(selectAll.count(), 0);

    // A focused text area being edited keeps Ctrl+A for selecting its text.
    w->txtQuestion->SetReadOnly(false);
    w->txtQuestion->SetText(QStringLiteral("Which vessel carries blood away from the heart?"));
    // The random test asks for its count in a modal window: the student cancels it first.
    QWidget* count = QApplication::activeModalWidget();
    ASSERT_TRUE(count);
    real::Key(count, Qt::Key_Escape);
    ASSERT_EQ(QApplication::activeModalWidget(), nullptr);
    w->txtQuestion->SetFocus();
    real::Key(w->host(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(randomAll.count(), 1);
    EXPECT_EQ(w->txtQuestion->SelText(), w->txtQuestion->Text());
}

// Every menu title has its own Alt key: Alt and the underlined letter open that menu.
TEST_F(MainWindow, AltAndTheUnderlinedLetterOpenEachMenu)
{
    DesignedMain* w = DesignedMain::instance();
    w->host()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w->host(), patience::Ms()));
    QMenuBar* bar = w->host()->menuBar();
    ASSERT_TRUE(bar);
    QSet<QChar> letters;
    for (QAction* title : bar->actions()) {
        SCOPED_TRACE(title->text().toStdString());
        const qsizetype amp = title->text().indexOf(u'&');
        ASSERT_GE(amp, 0) << "no underlined letter";
        const QChar letter = title->text().at(amp + 1).toUpper();
        EXPECT_FALSE(letters.contains(letter)) << "the letter is another title's";
        letters.insert(letter);
        w->cmdNext->SetFocus();
        QTest::keyClick(w->cmdNext->widget(), Qt::Key(letter.unicode()), Qt::AltModifier);
        QCoreApplication::processEvents();
        auto* open = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_TRUE(open) << "no menu opened";
        EXPECT_EQ(open, title->menu());
        open->close();
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(letters.size(), 5);
}

TEST_F(MainWindow, TheNotesContextualMenuEndsWithTheEditCommands)
{
    DesignedMain* w = DesignedMain::instance();
    ContextualMenu menu;
    EXPECT_TRUE(w->txtNotes->ConstructContextualMenu(menu, 5, 5)) << "the menu is shown, read-only or not";
    const QStringList texts = menu.Texts();
    ASSERT_GE(texts.size(), 3);
    EXPECT_EQ(texts.mid(texts.size() - 3), QStringList({"&Copy", "&Paste", "Cu&t"}));
}

TEST_F(MainWindow, TheWindowManagerCannotCloseIt)
{
    DesignedMain* w = DesignedMain::instance();
    QCloseEvent request;   // Alt+F4 or a task bar's Close
    QCoreApplication::sendEvent(w->host(), &request);
    EXPECT_TRUE(DesignedMain::exists());
    EXPECT_TRUE(w->Visible());
    QCoreApplication::processEvents();
    EXPECT_FALSE(Application::QuitRequested());
}

TEST_F(MainWindow, TabFollowsTheDesignedTabIndexes)
{
    DesignedMain* w = DesignedMain::instance();
    w->host()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w->host(), patience::Ms()));
    // The choices are one stop, from which Tab goes on to ">Next>" ("Answer" is hidden here).
    const QList<QList<Control*>> runs = {
        {w->cmb1, w->optA, w->cmdNext, w->txtA, w->txtB, w->txtC, w->txtD, w->txtQuestion},
        {w->txtChapter, w->txtQNUM, w->txtCall, w->txtLevel, w->txtCount, w->txtSqlCall},
        {w->cmdFirst, w->cmdPrevious, w->cmdLast},
    };
    for (const QList<Control*>& run : runs) {
        run.first()->SetFocus();
        for (int i = 1; i < run.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            EXPECT_TRUE(run[i]->HasFocus()) << run[i - 1]->Name().toStdString() << " then "
                                            << run[i]->Name().toStdString();
        }
    }
}
