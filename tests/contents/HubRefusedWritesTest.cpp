// The hub's writes when the bank refuses them: the chapter tools, the Question Memory reset, the
// window-size mode and the skin chooser. Each says once what was not done and why, leaves the bank
// as it was and shows nothing as done; the tools keep what the user typed.

#include "ChaptersFixture.h"

#include "shell/BankWrites.h"
#include "support/BankFaults.h"

#include <QTest>

#include <functional>
#include <memory>

namespace {

const QString kRefused = QStringLiteral("The question bank refused the change (refused by test).");
const QString kBusy = QStringLiteral("The question bank is in use by another program. Close it there and try again.");

class HubRefusedWrites : public ChaptersTest {
public:
    static void Click(PushButton* button)
    {
        ASSERT_TRUE(button->Enabled()) << button->Text().toStdString();
        QTest::mouseClick(button->widget(), Qt::LeftButton);
    }

    // Every row of both tables the tools change, as a second program reads them.
    static QStringList Tables()
    {
        return Column(QStringLiteral("SELECT 'C|' || ID || '|' || Chapter || '|' || IFNULL(Line, '') AS r FROM Chapters "
                                     "UNION ALL SELECT 'Q|' || ID || '|' || Chapter || '|' || Question || '|' || "
                                     "IFNULL(X, '') || '|' || IFNULL(Remember, '') FROM Questions ORDER BY r"),
                      QStringLiteral("r"));
    }
};

struct RefusedTool {
    const char* name;
    QString table;                                    // refuses writes; empty: another program holds the lock
    std::function<void(frmContents*)> prepare;        // the user's choices and typing before the click
    PushButton* frmContents::*button;
    QList<bool> answers;                              // the user's replies, in order
    QString notDone;                                  // the one sentence the user is told
    QString typed;                                    // what txtRename (or txtNewChapter) still holds
    bool noReads = false;                             // the other program holds the exclusive lock
};

void chooseAndType(frmContents* hub, PushButton* modeButton, const QString& destination)
{
    HubTest::Choose(hub, QStringLiteral("Airway"));
    modeButton->Push();
    hub->txtRename->SetText(destination);
}

}  // namespace

TEST_F(HubRefusedWrites, ARefusedChapterToolChangesNothingAndSaysSoOnce)
{
    const QList<RefusedTool> cases = {
        {"save", "Chapters", [](frmContents* hub) { hub->cmdNew->Push(); hub->txtNewChapter->SetText("Burns"); },
         &frmContents::cmdSave, {}, "The chapter was not added.", "Burns"},
        {"delete, questions refused", "Questions", [](frmContents* hub) { Choose(hub, "Airway"); },
         &frmContents::cmdDelete, {true}, "The chapter was not deleted.", "Airway"},
        // The questions go first: the refused chapter row takes them back with it.
        {"delete, chapter row refused", "Chapters", [](frmContents* hub) { Choose(hub, "Airway"); },
         &frmContents::cmdDelete, {true}, "The chapter was not deleted.", "Airway"},
        {"delete, bank busy", "", [](frmContents* hub) { Choose(hub, "Airway"); },
         &frmContents::cmdDelete, {true}, "The chapter was not deleted.", "Airway"},
        // Another program in the middle of writing, so that even reads fail: each tool names what
        // it did not do, not the read that failed, and the program goes on.
        {"save, no reads", "", [](frmContents* hub) { hub->cmdNew->Push(); hub->txtNewChapter->SetText("Burns"); },
         &frmContents::cmdSave, {}, "The chapter was not added.", "Burns", true},
        {"rename, no reads", "", [](frmContents* hub) { chooseAndType(hub, hub->cmdInput, "Breathing"); },
         &frmContents::cmdRename, {true}, "The chapter was not renamed.", "Breathing", true},
        {"merge, no reads", "", [](frmContents* hub) { chooseAndType(hub, hub->cmdMerge, "Trauma"); },
         &frmContents::cmdRename, {true}, "The questions were not moved.", "Trauma", true},
        {"copy, no reads", "", [](frmContents* hub) { chooseAndType(hub, hub->cmdCopy, "Trauma"); },
         &frmContents::cmdRename, {true}, "The questions were not copied.", "Trauma", true},
        {"rename, chapter row refused", "Chapters",
         [](frmContents* hub) { chooseAndType(hub, hub->cmdInput, "Breathing"); },
         &frmContents::cmdRename, {true}, "The chapter was not renamed.", "Breathing"},
        {"merge", "Questions", [](frmContents* hub) { chooseAndType(hub, hub->cmdMerge, "Trauma"); },
         &frmContents::cmdRename, {true}, "The questions were not moved.", "Trauma"},
        {"copy", "Questions", [](frmContents* hub) { chooseAndType(hub, hub->cmdCopy, "Trauma"); },
         &frmContents::cmdRename, {true}, "The questions were not copied.", "Trauma"},
        // A destination that could not be made: no second question, no notice.
        {"copy into a chapter not made", "Chapters", [](frmContents* hub) { chooseAndType(hub, hub->cmdCopy, "Burns"); },
         &frmContents::cmdRename, {true, true}, "The chapter was not added.", "Burns"},
        {"merge into a chapter not made", "Chapters",
         [](frmContents* hub) { chooseAndType(hub, hub->cmdMerge, "Burns"); },
         &frmContents::cmdRename, {true}, "The chapter was not added.", "Burns"},
    };

    for (const RefusedTool& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_FALSE(InstallFixtureBank(fixture()).isEmpty());
        frmContents* hub = OpenHub();
        c.prepare(hub);
        const QStringList tablesBefore = Tables();
        const QStringList listBefore = RowsOf(hub->List1);
        const QString mode = hub->lblSelect->Text();
        Responder().Clear();
        for (bool answer : c.answers)
            Responder().QueueAccepted(answer);

        {
            std::unique_ptr<WriteLockHolder> writing(c.table.isEmpty() && !c.noReads ? new WriteLockHolder : nullptr);
            std::unique_ptr<ExclusiveLockHolder> writingNow(c.noReads ? new ExclusiveLockHolder : nullptr);
            if (!c.table.isEmpty())
                RefuseWrites(c.table);
            Click(hub->*c.button);
            writing.reset();
            writingNow.reset();
            if (!c.table.isEmpty())
                AllowWrites(c.table);
        }

        const QStringList texts = Responder().Texts();
        ASSERT_FALSE(texts.isEmpty());
        EXPECT_EQ(texts.last(), c.notDone + CR + (c.table.isEmpty() ? kBusy : kRefused))
            << texts.join(QStringLiteral(" | ")).toStdString();
        EXPECT_EQ(texts.filter(c.notDone).size(), 1);
        EXPECT_FALSE(texts.join(CR).contains(QStringLiteral("has been created")));
        EXPECT_FALSE(texts.join(CR).contains(QStringLiteral("Mission Accomplished")));
        EXPECT_EQ(Tables(), tablesBefore);
        EXPECT_EQ(RowsOf(hub->List1), listBefore);
        // Still in the mode, or still adding, with the typing where it was.
        EXPECT_EQ(hub->lblSelect->Text(), mode);
        if (!mode.isEmpty()) {
            EXPECT_TRUE(hub->txtRename->Visible());
            EXPECT_TRUE(hub->cmdRename->Enabled());
            EXPECT_EQ(hub->txtRename->Text(), c.typed);
        } else {
            EXPECT_EQ(hub->txtNewChapter->Text(), c.typed);
            EXPECT_TRUE((hub->*c.button)->Enabled()) << "the command can be tried again";
        }
        Window::CloseAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(HubRefusedWrites, ARefusedMemoryResetLeavesTheMemoryAndSaysSo)
{
    frmContents* hub = OpenHub();
    Choose(hub, QStringLiteral("Airway"));
    const QStringList before = Tables();
    Responder().QueueYes();
    RefuseWrites(QStringLiteral("Questions"));
    Click(hub->cmdReset);

    EXPECT_EQ(Responder().Texts().last(), QStringLiteral("The Question Memory was not cleared.") + CR + kRefused);
    EXPECT_EQ(Tables(), before);
}

TEST_F(HubRefusedWrites, ARefusedWindowSizeModeIsNotWorn)
{
    frmContents* hub = OpenHub();
    const QString title = hub->Title();
    RefuseWrites(QStringLiteral("Recall"));
    hub->ChooseMenuItem(QStringLiteral("mnuMax"));

    EXPECT_EQ(Responder().Texts(), QStringList{QStringLiteral("The window size was not stored.") + CR + kRefused});
    EXPECT_EQ(hub->txtDetect->Text(), hub::kModeNormal);
    EXPECT_EQ(hub->Title(), title);
    EXPECT_FALSE(hub->IsMaximized());
    EXPECT_TRUE(hub->mnuMax()->Enabled());
    EXPECT_EQ(Value(QStringLiteral("SELECT Count FROM Recall ORDER BY ID"), QStringLiteral("Count")), hub::kModeNormal);
}

TEST_F(HubRefusedWrites, ARefusedSkinIsNotWornAndThePopupReturnsToItsHeading)
{
    const struct {
        const char* name;
        std::function<void()> refuse;
        QString reason;
    } cases[] = {
        {"the bank refuses", [] { RefuseWrites(QStringLiteral("Settings1")); }, kRefused},
        {"no settings row", [] { Execute(QStringLiteral("DELETE FROM Settings1")); }, bank::kNoSettingsRow},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        frmContents* hub = OpenHub();
        const QString worn = hub->txtSkin->Text();
        const QStringList stored = Column(QStringLiteral("SELECT skin FROM Settings1"), QStringLiteral("skin"));
        c.refuse();
        Responder().Clear();
        hub->cmbSkin->SetText(QStringLiteral("Fire"));

        EXPECT_EQ(Responder().Texts(), QStringList{QStringLiteral("Your skin choice was not stored.") + CR + c.reason});
        EXPECT_EQ(hub->txtSkin->Text(), worn);
        EXPECT_EQ(hub->cmbSkin->Text(), hub::kSkinPopupFirstRow);
        EXPECT_EQ(Column(QStringLiteral("SELECT skin FROM Settings1"), QStringLiteral("skin")),
                  c.reason == kRefused ? stored : QStringList());
        AllowWrites(QStringLiteral("Settings1"));
    }
}
