// Opening the hub: connection, chapter list, last session, statistics, skin, high score and
// window-size mode; and the controls as they are built.

#include "HubFixture.h"

#include "mainwindow/frmMain.h"
#include "shell/BundlePictures.h"
#include "framework/WindowHost.h"
#include "shell/MenuBar1.h"
#include "support/Patience.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTest>

namespace {

// Opens the hub on a prepared bank and checks what the opening has put into its lists, fields,
// title, menus and colours. The opening reads the bank as the hub is created, so a test that needs
// other stored values writes them with Execute before it asks for the hub. Tests that loop over
// stored values install the bank again for each case, open, check, close, and deliver the deferred
// delete, so that the next case gets a new hub. The menu bar and the quit state are shared beyond
// a single hub.
class HubOpening : public HubTest {};

TEST_F(HubOpening, ListsTheChaptersInTableOrderAndRestoresTheLastSession)
{
    frmContents* hub = OpenHub();
    EXPECT_TRUE(hub->Visible());
    // Trauma before Airway shows that the rows are not sorted by name. The fourth name holds
    // quotes that would end an SQL string early if it were pasted into a query; it must be listed
    // as plain text.
    EXPECT_EQ(RowsOf(hub->List1), (QStringList{QStringLiteral("Trauma"), QStringLiteral("Airway"),
                                             QStringLiteral("Cardiology"), QStringLiteral("x' OR '1'='1"),
                                             QStringLiteral("Empty Chapter")}));
    // Restoring the last session sets the filter to Airway without choosing Airway's row, so the
    // list has no selection yet.
    EXPECT_EQ(hub->List1->ListIndex(), -1);
    // The last session's chapter becomes the filter; statistics and high score follow it.
    EXPECT_EQ(hub->txtK->Text(), QStringLiteral("Airway"));
    EXPECT_EQ(hub->txtChapter->Text(), QStringLiteral("Airway"));
    EXPECT_TRUE(hub->staCount->Text().startsWith(QStringLiteral("Airway has 4 questions.")));
    EXPECT_EQ(hub->txtN->Text(), QStringLiteral("1"));
    EXPECT_EQ(hub->txtLastScore->Text(), QString());
    EXPECT_EQ(hub->lblScore->Text(), QString());
    EXPECT_FALSE(hub->lblPercent->Visible());
    EXPECT_EQ(hub->txtWz->Text(), QStringLiteral("1"));
    EXPECT_EQ(hub->ResizeMode(), 0);
    EXPECT_TRUE(hub->grpWendlorn->Visible());
}

// A fresh hub begins on the chapter list: Return there opens no window and prints nothing.
TEST_F(HubOpening, BeginsOnTheChapterListWhereReturnLaunchesNothing)
{
    frmContents* hub = OpenHub();
    hub->host()->activateWindow();
    // Key presses go to the focused widget, and focusWidget() is null while no window of the
    // program is active. The test therefore stops here if activation fails.
    ASSERT_TRUE(QTest::qWaitForWindowActive(hub->host(), patience::Ms()));
    ASSERT_TRUE(hub->FocusedControl());
    EXPECT_EQ(hub->FocusedControl()->Name(), QStringLiteral("List1"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_FALSE(frmMain::exists());
    EXPECT_TRUE(Responder().Requests().isEmpty());
}

TEST_F(HubOpening, ControlsAsBuilt)
{
    frmContents* hub = OpenHub();
    EXPECT_EQ(hub->Width(), 1280);
    EXPECT_EQ(hub->Height(), 778);
    EXPECT_EQ(hub->MenuBarModel()->objectName(), QStringLiteral("MenuBar1"));

    QStringList popup;
    for (int i = 0; i < hub->cmbSkin->ListCount(); ++i)
        popup << hub->cmbSkin->List(i);
    // One leading row and then the rows of kSkinPopupRows. Other tests count 19 rows in all, so 18
    // follow the first.
    EXPECT_EQ(popup, QStringList{hub::kSkinPopupFirstRow} + hub::kSkinPopupRows);
    EXPECT_EQ(hub->cmbSkin->ListIndex(), 0);

    // Hidden fields the opening does not write keep their designed texts.
    EXPECT_EQ(hub->txtQuestion->Text(), QStringLiteral("txtQuestion"));
    EXPECT_EQ(hub->StaticText2->Text(), QStringLiteral("User:"));
    // The casts give the braced list a single element type; the loop could not deduce one from
    // pointers to different control classes.
    for (Control* hidden : {static_cast<Control*>(hub->txtK), static_cast<Control*>(hub->cmdGet),
                            static_cast<Control*>(hub->cmdReset), static_cast<Control*>(hub->cmdFindNew),
                            static_cast<Control*>(hub->txtRename), static_cast<Control*>(hub->cmdRename)})
        EXPECT_FALSE(hub->Visible() && hidden->Visible()) << hidden->Name().toStdString();
    // The review button lies below the window's bottom edge.
    const Control* review = hub->cmdReview;
    // Its top, 792, is 14 below the window's height of 778, so the button exists but is out of
    // view at the designed size.
    EXPECT_EQ(QRect(review->Left(), review->Top(), review->Width(), review->Height()), QRect(347, 792, 178, 20));

    EXPECT_FALSE(hub->cmdSave->Enabled());
    EXPECT_FALSE(hub->txtNewChapter->Enabled());
    EXPECT_TRUE(hub->cmdDelete->Enabled());
    EXPECT_TRUE(hub->cmdLoadChapter->Enabled());
    EXPECT_EQ(hub->CancelButton(), hub->cmdExit);
    EXPECT_EQ(hub->cmdExit->HelpTag(), QStringLiteral("Exit Program"));
    EXPECT_EQ(hub->lblScore->TextSize(), hub->lblChapter->TextSize()) << "as its neighbours";
    // These are the four chapter-tool labels and the thirteen others that the skin tests tell
    // apart.
    EXPECT_EQ(hub->SkinColouredLabels().size(), 17);
    // Every control is reached by its name.
    EXPECT_EQ(hub->Find(QStringLiteral("txtDetect")), hub->txtDetect);
    EXPECT_EQ(hub->Find(QStringLiteral("Reset")), hub->Reset);
}

// A plain TEST without the fixture class, so no SetUp runs and no bank is installed. That also
// rules out OpenHub; instance() alone runs the opening, up to the failure message and the quit
// request.
TEST(HubWithoutBank, SaysSoQuitsAndCreatesNothing)
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    frmContents* hub = frmContents::instance();

    EXPECT_EQ(Responder().Texts(), QStringList{CannotOpenMessage(QStringLiteral("The file does not exist."))});
    EXPECT_TRUE(Application::QuitRequested());
    EXPECT_FALSE(hub->Visible());
    // A failed opening must leave the disk as it was: no empty bank in place of the missing one,
    // and no data folder made for it.
    EXPECT_FALSE(QFile::exists(BankPath()));
    EXPECT_FALSE(QDir(documents + QStringLiteral("/Covemark Data")).exists());
}

class BareBank : public HubTest {
protected:
    // Picks the bank without rows in the four tables checked below; SetUp reaches it through the
    // virtual call.
    QString fixture() const override { return QStringLiteral("contents_bare"); }
};

TEST_F(BareBank, OpensWithEmptyValuesAndInventsNoRows)
{
    frmContents* hub = OpenHub();
    EXPECT_TRUE(Responder().Texts().isEmpty());
    EXPECT_EQ(hub->List1->ListCount(), 0);
    // The skin popup does not depend on the bank: it has its 19 rows even here, while the chapter
    // list is empty.
    EXPECT_EQ(hub->cmbSkin->ListCount(), 19);
    // No settings row: no last session, and the filter stays on the whole bank.
    EXPECT_EQ(hub->txtK->Text(), QStringLiteral("All"));
    EXPECT_EQ(hub->txtChapterLook->Text(), QString());
    EXPECT_EQ(hub->txtUser->Text(), QString());
    EXPECT_EQ(hub->txtSkin->Text(), QString());
    EXPECT_EQ(hub->txtDetect->Text(), QString());
    // The separator is added even when there is no mode to follow it, so the title ends in " - ".
    EXPECT_EQ(hub->Title(), hub::kDesignedTitle + QStringLiteral(" - "));
    EXPECT_TRUE(hub->staCount->Text().startsWith(QStringLiteral("ALL has 0 questions.")));
    EXPECT_EQ(hub->txtLastScore->Text(), QString());
    EXPECT_FALSE(hub->Backdrop());

    // Read over the test's own connection, so default rows slipped in by the opening would show up
    // here.
    for (const char* table : {"Settings1", "Recall", "Chapters", "Questions"})
        EXPECT_TRUE(Column(QStringLiteral("SELECT ID FROM ") + QLatin1String(table), QStringLiteral("ID")).isEmpty())
            << table;
}

// ---- Window-size mode at opening

struct ModeCase {
    // Goes into row 1 of Recall before the hub opens. Case does not matter for the effect, but the
    // spelling is kept: "max" maximises the hub and ends the title in " - max".
    const char* stored;
    bool maxOffered, normalOffered;   // automatic enabling after the opening
    bool maximised;
};

TEST_F(HubOpening, WindowSizeModeGoesIntoTitleMenusAndSize)
{
    const ModeCase cases[] = {
        {"Max", false, true, true},
        {"max", false, true, true},
        {"Normal", true, false, false},
        {"NORMAL", true, false, false},
        {"Sideways", true, true, false},   // both items keep what they had (on, below)
        {"", true, true, false},
    };
    for (const ModeCase& c : cases) {
        SCOPED_TRACE(c.stored);
        ASSERT_FALSE(InstallFixtureBank(fixture()).isEmpty());
        Execute(QStringLiteral("UPDATE Recall SET Count = ? WHERE ID = 1"), {QString::fromLatin1(c.stored)});
        // A known state to keep: the bar is shared by every hub of the run.
        MenuBar1::instance()->Item(QStringLiteral("mnuMax"))->SetAutoEnable(true);
        // Without this, a case would inherit the items from the one before it. "NORMAL" leaves
        // mnuNormal off, and "Sideways", which changes neither item, would then find it off where
        // true is expected.
        MenuBar1::instance()->Item(QStringLiteral("mnuNormal"))->SetAutoEnable(true);
        frmContents* hub = OpenHub();
        EXPECT_EQ(hub->txtDetect->Text(), QString::fromLatin1(c.stored));
        EXPECT_EQ(hub->Title(), hub::kDesignedTitle + QStringLiteral(" - ") + QString::fromLatin1(c.stored));
        EXPECT_EQ(hub->mnuMax()->AutoEnable(), c.maxOffered);
        EXPECT_EQ(hub->mnuNormal()->AutoEnable(), c.normalOffered);
        EXPECT_EQ(hub->mnuMax()->Enabled(), c.maxOffered);
        EXPECT_EQ(hub->mnuNormal()->Enabled(), c.normalOffered);
        EXPECT_EQ(hub->IsMaximized(), c.maximised);
        // A maximised hub takes its size from the screen, so the designed size can be checked only
        // in the other cases.
        if (!c.maximised) {
            EXPECT_EQ(hub->Width(), 1280);
            EXPECT_EQ(hub->Height(), 778);
        }
        // Closing and then delivering the deferred delete makes the next OpenHub build a new hub,
        // which reads the next stored mode.
        hub->Close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(HubOpening, MaximisesOnlyAfterTheOpeningHasShownTheHub)
{
    Execute(QStringLiteral("UPDATE Recall SET Count = 'Max' WHERE ID = 1"));
    // OpenHub is not used here because its processEvents call would already maximise the hub. The
    // test needs the moment between: shown, but still at its normal size.
    frmContents* hub = frmContents::instance();
    EXPECT_TRUE(hub->Visible());
    EXPECT_FALSE(hub->IsMaximized());
    QCoreApplication::processEvents();
    EXPECT_TRUE(hub->IsMaximized());
}

// ---- Stored skin

struct SchemeExpectation {
    const char* stored;
    // Holds the accessor and not its picture, so building the table loads nothing; the loop calls
    // it for each case.
    PicturePtr (*picture)();
    QColor labels;                // of the thirteen labels outside the chapter tools
    QColor tools;                 // of lbl4, lblSelect, lblSource, lblDes
};

TEST_F(HubOpening, StoredSkinInAnyCaseGivesItsBackdropAndLabelScheme)
{
    const QColor white(255, 255, 255), black(0, 0, 0);
    // The names are written in mixed case on purpose, as matching ignores case. "breakers" is the
    // one skin here whose tool labels differ from the rest: black against white.
    const SchemeExpectation cases[] = {
        {"Sunset", bundle::_x_sunset, white, white},
        {"beach 1", bundle::_x_beach1, white, white},
        {"BLUE LININ", bundle::_x_back1, white, white},
        {"plasma", bundle::_x_Plasma, white, white},
        {"Bluff", bundle::_x_Bluff, white, white},
        {"apple", bundle::_x_Apple2, black, black},
        {"Tolbeck cherry", bundle::_x_Cherry, white, white},
        {"breakers", bundle::_x_breakers, white, black},
        {"Beach 3", bundle::_x_Beach3, white, white},
        {"beach 2", bundle::_x_Beach22, white, white},
        {"Beach 4", bundle::_x_Beach4, black, black},
        {"BEACH 5", bundle::_x_Beach5, white, white},
        {"dune", bundle::_x_Dune2, black, black},
        {"Gray", bundle::_x_Gray, white, white},
        {"white", bundle::_x_White, black, black},
        {"covemark 1", bundle::_x_Covemark11, black, black},
        {"FIRE", bundle::_x_Fire, white, white},
        {"Covemark 2", bundle::_x_CovemarkNite, white, white},
    };
    ASSERT_TRUE(bundle::_x_sunset()) << "the bundle's pictures have not been built (target bundle_assets)";
    for (const SchemeExpectation& c : cases) {
        SCOPED_TRACE(c.stored);
        ASSERT_FALSE(InstallFixtureBank(fixture()).isEmpty());
        Execute(QStringLiteral("UPDATE Settings1 SET skin = ?"), {QString::fromLatin1(c.stored)});
        frmContents* hub = OpenHub();
        // If the picture were missing, both sides of the next comparison could be null and agree,
        // so this is checked first.
        ASSERT_TRUE(c.picture());
        EXPECT_EQ(hub->Backdrop(), c.picture());
        const QList<Label*> tools = {hub->lbl4, hub->lblSelect, hub->lblSource, hub->lblDes};
        for (Label* label : hub->SkinColouredLabels())
            EXPECT_EQ(label->TextColor(), tools.contains(label) ? c.tools : c.labels) << label->Name().toStdString();
        hub->Close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(HubOpening, UnknownSkinGivesNoBackdropAndKeepsTheDesignedColours)
{
    // "Sunset " has a trailing space: names are matched without trimming, so it is as unknown as
    // "Mauve" or an empty name.
    for (const char* stored : {"", "Sunset ", "Mauve"}) {
        SCOPED_TRACE(stored);
        ASSERT_FALSE(InstallFixtureBank(fixture()).isEmpty());
        Execute(QStringLiteral("UPDATE Settings1 SET skin = ?"), {QString::fromLatin1(stored)});
        frmContents* hub = OpenHub();
        EXPECT_FALSE(hub->Backdrop());
        EXPECT_EQ(hub->staCount->TextColor(), QColor(255, 255, 255));
        // 0x4C is 76 in each channel, a dark grey. The three labels have three different designed
        // colours, so painting them all alike would fail at least two checks.
        EXPECT_EQ(hub->lblChapter->TextColor(), QColor(0x4C, 0x4C, 0x4C));
        EXPECT_EQ(hub->lbl1->TextColor(), QColor(0, 0, 0));
        EXPECT_EQ(hub->cmbSkin->ListCount(), 19);
        hub->Close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(HubOpening, ClosingTheHubAloneEndsTheProgram)
{
    frmContents* hub = OpenHub();
    QCloseEvent closeBox;
    // sendEvent delivers the close at once, so the hub is already gone on the next line. The quit
    // request may need further events, so it is waited for.
    QCoreApplication::sendEvent(hub->host(), &closeBox);
    EXPECT_FALSE(frmContents::exists());
    ASSERT_TRUE(patience::WaitFor([] { return Application::QuitRequested(); }));
}

}  // namespace
