// "Add New Chapter", "Save" and "Delete Chapter".

#include "ChaptersFixture.h"

namespace {

class ChapterToolsAddDelete : public ChaptersTest {};

TEST_F(ChapterToolsAddDelete, AddAndSaveStoreTheTrimmedNameAndListItAsTyped)
{
    frmContents* hub = OpenHub();
    Choose(hub, QStringLiteral("Trauma"));
    hub->cmdNew->Push();

    EXPECT_EQ(hub->txtNewChapter->Text(), QString());
    EXPECT_TRUE(hub->txtNewChapter->Enabled());
    EXPECT_FALSE(hub->cmdNew->Enabled());
    EXPECT_TRUE(hub->cmdSave->Enabled());
    EXPECT_FALSE(hub->cmdDelete->Enabled());
    EXPECT_EQ(hub->lblSource->Text(), QStringLiteral("Enter New Chapter Name Below"));

    hub->txtNewChapter->SetText(QStringLiteral("  Burns "));
    hub->cmdSave->Push();

    EXPECT_EQ(ChapterRows().last(), QStringLiteral("Burns"));
    EXPECT_EQ(Value(QStringLiteral("SELECT Line FROM Chapters WHERE Chapter = 'Burns'"), QStringLiteral("Line")),
              QString());
    EXPECT_EQ(RowsOf(hub->List1).last(), QStringLiteral("  Burns "));
    EXPECT_EQ(hub->List1->Text(), QStringLiteral("Trauma"));   // the new row is not chosen
    EXPECT_EQ(hub->txtK->Text(), QStringLiteral("Trauma"));
    EXPECT_FALSE(hub->cmdSave->Enabled());
    EXPECT_TRUE(hub->cmdNew->Enabled());
    EXPECT_TRUE(hub->cmdDelete->Enabled());
    EXPECT_TRUE(hub->txtNewChapter->Enabled());
    EXPECT_EQ(hub->lblSource->Text(), QStringLiteral("Enter New Chapter Name Below"));
    EXPECT_TRUE(Responder().Texts().isEmpty());
}

TEST_F(ChapterToolsAddDelete, SavingATakenNameAddsASecondRowThatDeleteLeavesWhenTheFirstGoes)
{
    frmContents* hub = OpenHub();
    hub->cmdNew->Push();
    hub->txtNewChapter->SetText(QStringLiteral("AIRWAY"));
    hub->cmdSave->Push();
    ASSERT_EQ(ChapterRows().count(QStringLiteral("AIRWAY")), 1);

    Choose(hub, QStringLiteral("Airway"));
    Responder().QueueYes();
    hub->cmdDelete->Push();

    // Every question of the name, in any case, and the first row of it go; the second row stays.
    EXPECT_EQ(QuestionsOf(QStringLiteral("Airway")), QStringList());
    EXPECT_EQ(QuestionCount(), 3);
    EXPECT_EQ(ChapterRows(), (QStringList{"Trauma", "x' OR '1'='1", "Empty Chapter", "Cardiology", "AIRWAY"}));
    EXPECT_FALSE(RowsOf(hub->List1).contains(QStringLiteral("Airway")));
    EXPECT_TRUE(RowsOf(hub->List1).contains(QStringLiteral("AIRWAY")));
    // No other chapter is chosen in its place: the chapter fields keep the deleted name.
    EXPECT_EQ(hub->List1->ListIndex(), -1);
    EXPECT_EQ(hub->txtChapter->Text(), QStringLiteral("Airway"));
    EXPECT_EQ(hub->txtK->Text(), QStringLiteral("Airway"));
    EXPECT_FALSE(hub->cmdDelete->Enabled());
    EXPECT_EQ(Responder().Texts(),
              QStringList{QStringLiteral("Do you really want to delete chapter Airway? This process will remove not "
                                         "only the chapter, but all the questions associated with this chapter.  "
                                         "This process cannot be undone.")});
}

TEST_F(ChapterToolsAddDelete, DeletingAChapterNamedLikeSqlTouchesNoOtherChapter)
{
    frmContents* hub = OpenHub();
    Choose(hub, QStringLiteral("x' OR '1'='1"));
    Responder().QueueYes();
    hub->cmdDelete->Push();

    EXPECT_EQ(QuestionCount(), 4);
    EXPECT_EQ(QuestionsOf(QStringLiteral("x' OR '1'='1")), QStringList());
    EXPECT_EQ(ChapterRows(), (QStringList{"Airway", "Trauma", "Empty Chapter", "Cardiology"}));
    EXPECT_EQ(RowsOf(hub->List1), ChapterRows());
}

TEST_F(ChapterToolsAddDelete, DeletingAnEmptyChapterRemovesOnlyItsRow)
{
    frmContents* hub = OpenHub();
    Choose(hub, QStringLiteral("Empty Chapter"));
    Responder().QueueYes();
    hub->cmdDelete->Push();

    EXPECT_EQ(QuestionCount(), 5);
    EXPECT_EQ(ChapterRows(), (QStringList{"Airway", "Trauma", "x' OR '1'='1", "Cardiology"}));
    EXPECT_EQ(RowsOf(hub->List1), ChapterRows());
}

TEST_F(ChapterToolsAddDelete, NoToTheQuestionOrNoChosenChapterChangesNothing)
{
    frmContents* hub = OpenHub();
    // Right after opening the filter names the last session's chapter, but no row is chosen.
    ASSERT_EQ(hub->txtK->Text(), QStringLiteral("Trauma"));
    hub->cmdDelete->Push();
    EXPECT_EQ(Responder().Texts(), QStringList{QStringLiteral("Please select a chapter on the list to delete.")});

    Choose(hub, QStringLiteral("Trauma"));
    Responder().QueueNo();
    hub->cmdDelete->Push();

    // Return on the question would have answered No.
    const QStringList safe = Responder().Questions(DefaultAnswer::No);
    ASSERT_EQ(safe.size(), 1);
    EXPECT_TRUE(safe.first().startsWith(QStringLiteral("Do you really want to delete chapter Trauma? ")));
    EXPECT_EQ(QuestionCount(), 5);
    EXPECT_EQ(ChapterRows().size(), 5);
    EXPECT_EQ(hub->List1->ListCount(), 5);
    EXPECT_TRUE(hub->cmdDelete->Enabled());
}

// Delete acts on the highlighted chapter only: after "Find All" none is highlighted, and it asks
// for one instead of deleting the chapter chosen before.
TEST_F(ChapterToolsAddDelete, DeleteActsOnTheHighlightedChapterOnly)
{
    frmContents* hub = OpenHub();
    Choose(hub, QStringLiteral("Cardiology"));
    hub->Reset_MouseDown(0, 0);   // "Find All": the filter and the field now read "All"
    hub->cmdDelete->Push();
    EXPECT_EQ(Responder().Texts(), QStringList{QStringLiteral("Please select a chapter on the list to delete.")});
    EXPECT_EQ(QuestionCount(), 5);

    Choose(hub, QStringLiteral("Cardiology"));
    Responder().QueueYes();
    hub->cmdDelete->Push();
    EXPECT_TRUE(Responder().Texts().last().startsWith(QStringLiteral("Do you really want to delete chapter Cardiology?")));
    EXPECT_EQ(QuestionsOf(QStringLiteral("Cardiology")), QStringList());
    EXPECT_EQ(QuestionCount(), 4);
    EXPECT_FALSE(ChapterRows().contains(QStringLiteral("Cardiology")));
}

TEST_F(ChapterToolsAddDelete, DeleteAndRenameLandWholeOrNotAtAll)
{
    // The chapter row refuses every change: the questions' half of each command must not land either.
    Execute(QStringLiteral("CREATE TRIGGER keep_delete BEFORE DELETE ON Chapters BEGIN SELECT RAISE(ABORT, 'kept'); END"));
    Execute(QStringLiteral("CREATE TRIGGER keep_update BEFORE UPDATE ON Chapters BEGIN SELECT RAISE(ABORT, 'kept'); END"));
    frmContents* hub = OpenHub();
    Choose(hub, QStringLiteral("Airway"));
    Responder().QueueYes();
    hub->cmdDelete->Push();

    EXPECT_EQ(QuestionsOf(QStringLiteral("Airway")).size(), 2);
    EXPECT_EQ(hub->List1->ListCount(), 5);

    StartMode(hub, hub->cmdInput, QStringLiteral("Breathing"));
    Responder().QueueYes();
    hub->cmdRename->Push();

    EXPECT_EQ(QuestionsOf(QStringLiteral("Airway")).size(), 2);
    EXPECT_EQ(QuestionsOf(QStringLiteral("Breathing")), QStringList());
    EXPECT_EQ(ChapterRows().first(), QStringLiteral("Airway"));
}

}  // namespace
