// The main window's Help menu: the maker's documents in the browser and the about box, with
// the main window left as it was.

#include "DrillFixture.h"

#include "contents/HubWebPages.h"
#include "framework/platform/Platform.h"
#include "shell/frmAbout.h"
#include "support/NoBrowser.h"
#include "support/RealInput.h"

using OtherWindowsTest = DrillTest;

// The addresses are read from a record of what was opened, so they can be compared with each other
// without being written out here.
TEST_F(OtherWindowsTest, HelpItemsOpenTheMakersDocumentsAndTheAboutBox)
{
    frmMain* w = Launch(QStringLiteral("Airway"));
    ASSERT_TRUE(w);
    // Moving to the second question first makes a jump back to the start visible in the last two
    // checks.
    w->cmdNext->Push();

    for (const char* item : {"HelpCovemarkWebsite", "HelpDownloadCovemarkUserGuide", "Help_Videos"})
        w->ChooseMenuItem(QString::fromLatin1(item));
    const QStringList opened = OpenedAddresses().Addresses();
    ASSERT_EQ(opened.size(), 3);
    EXPECT_EQ(opened.at(0), opened.at(1)) << "the website item opens the user guide too";
    EXPECT_TRUE(opened.at(0).endsWith(QStringLiteral(".pdf")));
    EXPECT_NE(opened.at(2), opened.at(0));

    w->ChooseMenuItem(QStringLiteral("HelpAboutTavrelon"));
    ASSERT_TRUE(frmAbout::exists());
    EXPECT_TRUE(frmAbout::instance()->Visible());

    EXPECT_TRUE(w->Visible());
    EXPECT_EQ(w->txtSet->Text(), QStringLiteral("2"));
    EXPECT_EQ(w->txtCall->Text(), QStringLiteral("3"));
}

// With no browser, each item must show its address in a message instead, and the website item
// again leads to the guide.
TEST_F(OtherWindowsTest, WithoutABrowserTheHelpPagesSaySoAndGiveTheirAddresses)
{
    frmMain* w = Launch(QStringLiteral("Airway"));
    ASSERT_TRUE(w);
    // The object needs a name to last until the end of the test; an unnamed one would be gone
    // after this line.
    const NoBrowser none;
    for (const char* item : {"HelpCovemarkWebsite", "HelpDownloadCovemarkUserGuide", "Help_Videos"})
        real::ChooseFromMenuBar(w, QStringLiteral("mnuHelp"), QString::fromLatin1(item));
    const QString guide = hub::kNoBrowser + QStringLiteral("\r") + hub::kUserGuide;
    EXPECT_EQ(Responder().Texts(DialogKind::Message),
              (QStringList{guide, guide, hub::kNoBrowser + QStringLiteral("\r") + hub::kInstructionVideos}));
    EXPECT_TRUE(w->Visible());
}
