// The hub's menu handlers: quitting, the about box, the help pages and the window-size mode.

#include "HubFixture.h"

#include "shell/frmAbout.h"

#include "contents/HubWebPages.h"
#include "framework/platform/Platform.h"
#include "support/NoBrowser.h"
#include "support/RealInput.h"

namespace {

// Chooses the hub's menu items, mostly by name through ChooseMenuItem and once through the menu
// bar itself, then checks the hub, the bank and the application's quit state. SetUp installs a new
// bank before each test, so a mode stored by one test does not reach the next. The bank is read
// over the test's own connection, which shows what was really written and not just what the hub
// holds. A test that needs a second hub closes the first and delivers its deferred delete before
// it opens another.
class HubMenus : public HubTest {
protected:
    // Sorted by ID so that the size mode, kept in row 1, comes first. The second value, "note",
    // belongs to another row and has to come through each size command unchanged.
    static QStringList RecallCounts()
    {
        return Column(QStringLiteral("SELECT Count FROM Recall ORDER BY ID"), QStringLiteral("Count"));
    }
};

TEST_F(HubMenus, RegistersItsTwelveHandlersAndEnablesTheBarsItems)
{
    frmContents* hub = OpenHub();
    for (const char* name : {"Quit", "AboutC", "AccessC", "ClearClearChpterScoreMemory", "HelpAccessInstructionVideos",
                             "Help_User_Guide", "mnuMax", "mnuNormal", "FileQuit", "FileEnd", "Options_Upgrade",
                             "HelpAboutHalvercrest"})
        EXPECT_TRUE(hub->HasMenuHandler(QString::fromLatin1(name))) << name;
    EXPECT_TRUE(hub->FileEnd()->Enabled());
    EXPECT_TRUE(hub->AccessC()->Enabled());
    EXPECT_TRUE(hub->UntitledSeparator()->IsSeparator());
    EXPECT_TRUE(hub->FileQuit()->IsQuitItem());
}

TEST_F(HubMenus, MaximizeAndNormalSizeStoreTheModeRetitleAndFlipTheItems)
{
    frmContents* hub = OpenHub();   // stored mode "Normal"
    // The item for the mode already in force is disabled, so at each moment one of the two size
    // items can be chosen.
    EXPECT_FALSE(hub->mnuNormal()->Enabled());

    hub->ChooseMenuItem(QStringLiteral("mnuMax"));
    EXPECT_EQ(RecallCounts(), (QStringList{QStringLiteral("Max"), QStringLiteral("note")}));
    EXPECT_EQ(hub->txtDetect->Text(), QStringLiteral("Max"));
    // The title is spelled out in full, double spaces included, so a change in its wording or
    // spacing fails here.
    EXPECT_EQ(hub->Title(), QStringLiteral("Table Of Contents - Quorvel Tamsique Version 2.0  - Apple Version  - Max"));
    EXPECT_TRUE(hub->IsMaximized());
    EXPECT_FALSE(hub->mnuMax()->Enabled());
    EXPECT_TRUE(hub->mnuNormal()->Enabled());

    hub->ChooseMenuItem(QStringLiteral("mnuNormal"));
    EXPECT_EQ(RecallCounts(), (QStringList{QStringLiteral("Normal"), QStringLiteral("note")}));
    EXPECT_EQ(hub->txtDetect->Text(), QStringLiteral("Normal"));
    EXPECT_EQ(hub->Title(),
              QStringLiteral("Table Of Contents - Quorvel Tamsique Version 2.0  - Apple Version  - Normal"));
    EXPECT_FALSE(hub->IsMaximized());
    EXPECT_TRUE(hub->mnuMax()->Enabled());
    EXPECT_FALSE(hub->mnuNormal()->Enabled());
}

TEST_F(HubMenus, StoredModeLastsIntoTheNextHub)
{
    frmContents::instance()->ChooseMenuItem(QStringLiteral("mnuMax"));
    frmContents::instance()->Close();
    // Called outside an event loop, processEvents does not deliver deferred deletes, so they are
    // sent by hand. The next hub must take its mode from the bank, not from a closed hub that is
    // still alive.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    frmContents* hub = OpenHub();
    EXPECT_EQ(hub->Title(), hub::kDesignedTitle + QStringLiteral(" - Max"));
    EXPECT_TRUE(hub->IsMaximized());
}

TEST_F(HubMenus, QuitAndEndQuit)
{
    for (const char* item : {"FileQuit", "FileEnd"}) {
        SCOPED_TRACE(item);
        // The quit state belongs to the application and outlives a hub. Without the reset, FileEnd
        // would pass on the request that FileQuit left behind.
        Application::ResetQuitState();
        frmContents* hub = OpenHub();
        hub->ChooseMenuItem(QString::fromLatin1(item));
        EXPECT_TRUE(Application::QuitRequested());
        EXPECT_EQ(Application::QuitStatus(), 0);
        EXPECT_TRUE(hub->IsClosed());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(HubMenus, AboutShowsTheAboutBoxAndLeavesTheHubAsItWas)
{
    frmContents* hub = OpenHub();
    const QString title = hub->Title();
    hub->ChooseMenuItem(QStringLiteral("HelpAboutHalvercrest"));
    ASSERT_TRUE(frmAbout::exists());
    EXPECT_TRUE(frmAbout::instance()->Visible());
    EXPECT_TRUE(hub->Visible());
    EXPECT_EQ(hub->Title(), title);
}

TEST_F(HubMenus, HelpPagesOpenInTheBrowser)
{
    // Has to exist before the first choice, as it catches the addresses in place of a browser.
    // They are kept in the order opened, which is the order of the three choices.
    Platform::UrlRecorder browser;
    frmContents* hub = OpenHub();
    hub->ChooseMenuItem(QStringLiteral("AccessC"));
    hub->ChooseMenuItem(QStringLiteral("Help_User_Guide"));
    hub->ChooseMenuItem(QStringLiteral("HelpAccessInstructionVideos"));
    EXPECT_EQ(browser.Addresses(), (QStringList{QStringLiteral("https://covemark.example.org/"),
                                           QStringLiteral("https://covemark.example.org/downloads/QRVL2-User-Guide.pdf"),
                                           QStringLiteral("https://covemark.example.org/videos/")}));
}

TEST_F(HubMenus, WithoutABrowserEachHelpPageSaysSoAndGivesItsAddress)
{
    frmContents* hub = OpenHub();
    const NoBrowser none;
    for (const char* item : {"AccessC", "Help_User_Guide", "HelpAccessInstructionVideos"})
        real::ChooseFromMenuBar(hub, QStringLiteral("mnuHelp"), QString::fromLatin1(item));
    // Each message is the same sentence, a carriage return and the page's address, so the user can
    // still copy down where to go.
    EXPECT_EQ(Responder().Texts(DialogKind::Message),
              (QStringList{hub::kNoBrowser + QStringLiteral("\r") + hub::kHomePage,
                           hub::kNoBrowser + QStringLiteral("\r") + hub::kUserGuide,
                           hub::kNoBrowser + QStringLiteral("\r") + hub::kInstructionVideos}));
    EXPECT_TRUE(hub->Visible());
}

class BareBankMenus : public HubTest {
protected:
    // SetUp calls fixture() after construction, so this override already decides which bank is
    // installed.
    QString fixture() const override { return QStringLiteral("contents_bare"); }
};

TEST_F(BareBankMenus, SizeCommandsWithoutARecallRowApplyForThisRunOnly)
{
    frmContents* hub = OpenHub();
    hub->ChooseMenuItem(QStringLiteral("mnuMax"));
    EXPECT_EQ(hub->txtDetect->Text(), QStringLiteral("Max"));
    EXPECT_TRUE(hub->IsMaximized());
    // With no row to update, the command must not insert one; the mode then lives only in the hub.
    EXPECT_TRUE(Column(QStringLiteral("SELECT ID FROM Recall"), QStringLiteral("ID")).isEmpty());
}

}  // namespace
