// The two "Terminology" buttons: the hub's and the main window's each show the glossary over
// a window that stays where it is.

#include "terms/GlossaryFixture.h"

#include "contents/frmContents.h"
#include "mainwindow/frmMain.h"

using TerminologyButtonsTest = GlossaryTest;

TEST_F(TerminologyButtonsTest, TheHubShowsTheGlossaryAndStaysOpenBehindIt)
{
    // This call creates the hub as well as returning it, so further down frmTerms::exists() is
    // asserted before frmTerms::instance() is called: asking for the instance first could make the
    // glossary and hide a press that opened nothing.
    frmContents* hub = frmContents::instance();
    QCoreApplication::processEvents();
    hub->cmdTerms->Push();
    ASSERT_TRUE(frmTerms::exists());
    frmTerms* glossary = frmTerms::instance();
    EXPECT_TRUE(glossary->Visible());
    EXPECT_EQ(glossary->txtCount->Text(), QStringLiteral("7"));
    EXPECT_TRUE(hub->Visible());

    hub->cmdTerms->Push();
    EXPECT_EQ(frmTerms::instance(), glossary) << "a second press brings the same window forward";
}

TEST_F(TerminologyButtonsTest, TheMainWindowShowsTheGlossaryAndStaysOpenBehindIt)
{
    frmContents* hub = frmContents::instance();
    QCoreApplication::processEvents();
    // The chapter is chosen before it is loaded. The main window is then asserted to exist, so the
    // pointer kept here is the window that loading opened, and the last two checks look at that
    // one.
    hub->List1->SetListIndex(0);
    hub->cmdLoadChapter->Push();
    ASSERT_TRUE(frmMain::exists());
    frmMain* main = frmMain::instance();

    main->cmdTerms->Push();
    ASSERT_TRUE(frmTerms::exists());
    EXPECT_TRUE(frmTerms::instance()->Visible());
    EXPECT_EQ(RowsOf(frmTerms::instance()->List1), SortedFixtureTerms());
    EXPECT_TRUE(frmMain::exists());
    EXPECT_TRUE(main->Visible());
}
