// A chapter's name changes only while no main window holds the questions of it: rename, merge and
// delete refuse while one is open, and afterwards the hub's chosen chapter follows the change, so
// nothing loads, adds to or writes a chapter name that has vanished.

#include "EditFixture.h"

#include "support/ListRows.h"

#include <functional>

namespace {

const QString kLeaveFirst =
    QStringLiteral("Please leave the question window with Exit before you rename, merge or delete a chapter.");

class ChapterRenamedWhileDrilledTest : public EditTest {
public:
    static QStringList ChapterNames() { return Column(QStringLiteral("SELECT Chapter FROM Chapters ORDER BY ID"), "Chapter"); }

    // The chapter tool's mode entered on Airway with the name typed, and "Commit" (Yes to its
    // question, when it asks).
    static void Commit(frmContents* hub, PushButton* mode, const QString& name)
    {
        ChooseRow(hub->List1, QStringLiteral("Airway"));
        Click(mode);
        hub->txtRename->SetText(name);
        Responder().QueueYes();
        Click(hub->cmdRename);
    }
    static void Delete(frmContents* hub)
    {
        ChooseRow(hub->List1, QStringLiteral("Airway"));
        Responder().QueueYes();
        Click(hub->cmdDelete);
    }
};

}  // namespace

TEST_F(ChapterRenamedWhileDrilledTest, RenameMergeAndDeleteWaitForTheMainWindowAndTheHubFollowsThem)
{
    const struct {
        const char* tool;
        std::function<void(frmContents*)> give;
        QString followed;   // the hub's chapter afterwards
        QStringList chapters;
    } tools[] = {
        {"Rename", [](frmContents* hub) { Commit(hub, hub->cmdInput, QStringLiteral("Breathing")); },
         QStringLiteral("Breathing"), {"Breathing", "Trauma", "x' OR '1'='1"}},
        {"Merge", [](frmContents* hub) { Commit(hub, hub->cmdMerge, QStringLiteral("Trauma")); }, QStringLiteral("Trauma"),
         {"Airway", "Trauma", "x' OR '1'='1"}},
        {"Delete", Delete, QStringLiteral("All"), {"Trauma", "x' OR '1'='1"}},
    };
    for (const auto& t : tools) {
        SCOPED_TRACE(t.tool);
        ASSERT_FALSE(InstallFixtureBank(QStringLiteral("edit_bank")).isEmpty());
        frmMain* w = Launch(QStringLiteral("Airway"));
        ASSERT_TRUE(w);
        frmContents* hub = frmContents::instance();
        hub->Show();   // as the launchers that leave it behind the main window do
        const QStringList rows = AllRows();
        Responder().Clear();

        t.give(hub);
        EXPECT_EQ(Responder().Texts(), QStringList({kLeaveFirst}));
        EXPECT_EQ(AllRows(), rows);
        EXPECT_EQ(ChapterNames(), QStringList({"Airway", "Trauma", "x' OR '1'='1"}));

        // An edit stored afterwards is stored under the chapter that still exists.
        Unlock(w);
        Type(w->txtB, QStringLiteral("!"));
        Click(w->cmdSave2);
        EXPECT_EQ(Value(QStringLiteral("SELECT Chapter FROM Questions WHERE ID = 1"), "Chapter"), QStringLiteral("Airway"));

        // Left, the tool works, and the hub's chapter follows it.
        Click(w->cmdExit);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_FALSE(frmMain::exists());
        Responder().Clear();
        t.give(hub);
        EXPECT_EQ(ChapterNames(), t.chapters);
        EXPECT_EQ(hub->txtK->Text(), t.followed);
        EXPECT_EQ(hub->txtChapter->Text(), t.followed);

        // "Load Chapter" opens what the hub now names.
        if (t.followed != QStringLiteral("All")) {
            Click(hub->cmdLoadChapter);
            ASSERT_TRUE(frmMain::exists());
            EXPECT_EQ(frmMain::instance()->txtK->Text(), t.followed);
            EXPECT_NE(frmMain::instance()->txtCount->Text(), QStringLiteral("0"));
        }
        Window::CloseAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
