// The modes of the chapter tools, "Cancel", and "Commit" for Rename and Merge.

#include "ChaptersFixture.h"

namespace {

// Covers entering and leaving the three modes, and what Commit does in Rename and Merge. cmdInput
// enters Rename mode, while cmdRename is the Commit button of whichever mode is on. Rename asks
// its question and then refuses a name that is taken; Merge first looks for the destination and
// offers to create it, then asks whether to merge. Answers are therefore queued in the order of
// the questions, before the push. Afterwards the tests compare the dialogs, both tables, the list
// and the state of the mode.
class ChapterToolsRenameMerge : public ChaptersTest {};

TEST_F(ChapterToolsRenameMerge, EachModeButtonEntersItsModeAndCancelLeavesIt)
{
    // Pointers to members let the table be written before the hub is opened; hub->*mode.button
    // picks the button later.
    const struct {
        PushButton* frmContents::*button;
        const char* word;
    } modes[] = {{&frmContents::cmdCopy, "Copy"}, {&frmContents::cmdMerge, "Merge"}, {&frmContents::cmdInput, "Rename"}};
    frmContents* hub = OpenHub();
    Choose(hub, QStringLiteral("Trauma"));
    for (const auto& mode : modes) {
        SCOPED_TRACE(mode.word);
        StartMode(hub, hub->*mode.button, QStringLiteral("Somewhere"));
        ExpectMode(hub, QString::fromLatin1(mode.word));
        // Cancel must enable the mode buttons again, or the next pass could not enter its mode.
        hub->cmdCancel->Push();
        ExpectNoMode(hub);
        EXPECT_TRUE(hub->List1->HasFocus());
    }
    EXPECT_EQ(QuestionsOf(QStringLiteral("Trauma")).size(), 1);
}

TEST_F(ChapterToolsRenameMerge, RenameMovesTheQuestionsAndTheRowAndKeepsTheHighScore)
{
    frmContents* hub = OpenHub();
    Choose(hub, QStringLiteral("Airway"));
    StartMode(hub, hub->cmdInput, QStringLiteral(" Breathing "));
    Responder().QueueYes();
    hub->cmdRename->Push();

    // The question quotes the name as typed, so the blanks around " Breathing " show up in it,
    // although the stored name is trimmed.
    EXPECT_EQ(Responder().Texts(), QStringList{QStringLiteral("Do you really want to rename chapter Airway to  Breathing ? ")});
    EXPECT_EQ(QuestionsOf(QStringLiteral("Breathing")).size(), 2);
    // Reads the exact spelling, which QuestionsOf would hide by ignoring case. DISTINCT gives a
    // single row only if both questions carry the same name.
    EXPECT_EQ(Column(QStringLiteral("SELECT DISTINCT Chapter FROM Questions WHERE ID IN (1, 2)"), QStringLiteral("Chapter")),
              QStringList{QStringLiteral("Breathing")});
    EXPECT_EQ(ChapterRows().first(), QStringLiteral("Breathing"));
    // Looked up by ID: the row must be changed in place. Deleting it and adding a new one would
    // lose its Line value of 90.
    EXPECT_EQ(Value(QStringLiteral("SELECT Line FROM Chapters WHERE ID = 1"), QStringLiteral("Line")), QStringLiteral("90"));
    EXPECT_EQ(RowsOf(hub->List1), ChapterRows());   // refilled from the table
    ExpectNoMode(hub);
}

TEST_F(ChapterToolsRenameMerge, RenameToATakenNameIsRefusedAlsoInOtherCaseAndWithBlanks)
{
    const struct {
        const char* source;
        const char* newName;
        const char* found;
    } cases[] = {{"Trauma", "cardiology", "Cardiology"}, {"Trauma", "TRAUMA", "Trauma"}, {"Trauma", " Airway ", "Airway"}};
    frmContents* hub = OpenHub();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.newName);
        // Drops the dialogs of the pass before, so that the count of two below means this pass's
        // question and its refusal.
        Responder().Clear();
        Choose(hub, QString::fromLatin1(c.source));
        StartMode(hub, hub->cmdInput, QString::fromLatin1(c.newName));
        Responder().QueueYes();
        hub->cmdRename->Push();

        ASSERT_EQ(Responder().Texts().size(), 2);
        EXPECT_EQ(Responder().Texts().last(), QStringLiteral("You have a chapter named  ") + QString::fromLatin1(c.found)
                                                  + QStringLiteral(" If you would like to merge these chapters, please "
                                                                   "click on the Merge Button."));
        EXPECT_EQ(ChapterRows(), (QStringList{"Airway", "Trauma", "x' OR '1'='1", "Empty Chapter", "Cardiology"}));
        EXPECT_EQ(QuestionsOf(QString::fromLatin1(c.source)).size(), 1);
        // Unlike a missing field, a taken name ends the mode, which also lets the next pass push
        // cmdInput again.
        ExpectNoMode(hub);
    }
}

TEST_F(ChapterToolsRenameMerge, CommitWithAFieldMissingSaysSoAndStaysInTheMode)
{
    frmContents* hub = OpenHub();
    // No chapter chosen yet.
    StartMode(hub, hub->cmdInput, QStringLiteral("New"));
    // No answer is queued: in Rename and Merge the check for missing fields comes before any
    // question, so the three messages are the only dialogs expected.
    hub->cmdRename->Push();
    hub->cmdCancel->Push();
    StartMode(hub, hub->cmdMerge, QStringLiteral("New"));
    hub->cmdRename->Push();
    ExpectMode(hub, QStringLiteral("Merge"));
    hub->cmdCancel->Push();

    // A chapter chosen, but no name (or blanks only) typed.
    Choose(hub, QStringLiteral("Trauma"));
    // Blanks alone count as no name, since the name is trimmed before use.
    StartMode(hub, hub->cmdInput, QStringLiteral("   "));
    hub->cmdRename->Push();
    ExpectMode(hub, QStringLiteral("Rename"));
    EXPECT_TRUE(hub->txtRename->HasFocus());

    EXPECT_EQ(Responder().Texts(), (QStringList{QStringLiteral("Please select a chapter on the list to rename."),
                                                QStringLiteral("Please select a chapter from the list to move questions from"),
                                                QStringLiteral("Please type your new chapter name in the box.")}));
    EXPECT_EQ(ChapterRows().size(), 5);
    EXPECT_EQ(QuestionsOf(QStringLiteral("Trauma")).size(), 1);
}

TEST_F(ChapterToolsRenameMerge, NoToRenameWritesNothing)
{
    frmContents* hub = OpenHub();
    Choose(hub, QStringLiteral("Trauma"));
    StartMode(hub, hub->cmdInput, QStringLiteral("Injuries"));
    Responder().QueueNo();
    hub->cmdRename->Push();

    EXPECT_EQ(ChapterRows().at(1), QStringLiteral("Trauma"));
    EXPECT_EQ(QuestionsOf(QStringLiteral("Trauma")).size(), 1);
    // Answering No ends Rename mode, whereas declining a copy leaves Copy mode on.
    ExpectNoMode(hub);
    EXPECT_FALSE(hub->cmdRename->Enabled());   // hidden and disabled until the next mode
}

TEST_F(ChapterToolsRenameMerge, MergeMovesTheQuestionsAndLeavesBothRows)
{
    frmContents* hub = OpenHub();
    Choose(hub, QStringLiteral("x' OR '1'='1"));
    StartMode(hub, hub->cmdMerge, QStringLiteral("cardiology "));
    // One answer is enough: "cardiology " matches the row Cardiology despite its case and blank,
    // so no offer to create a chapter comes first.
    Responder().QueueYes();
    hub->cmdRename->Push();

    EXPECT_EQ(Responder().Texts(),
              QStringList{QStringLiteral("Do you really want to merge chapter x' OR '1'='1 with cardiology ? ")});
    // Question 4 moved in and keeps its ID, so it is listed ahead of Cardiology's own question.
    EXPECT_EQ(QuestionsOf(QStringLiteral("Cardiology")),
              (QStringList{"Does this chapter stay apart?", "Which rhythm is shockable?"}));
    // The moved question gets the typed name, trimmed, and not the spelling of the existing row.
    EXPECT_EQ(Value(QStringLiteral("SELECT Chapter FROM Questions WHERE ID = 4"), QStringLiteral("Chapter")),
              QStringLiteral("cardiology"));
    // The source name contains quotes and an OR. Were it read as SQL, the questions of these
    // chapters would have moved too.
    EXPECT_EQ(QuestionsOf(QStringLiteral("Airway")).size(), 2);
    EXPECT_EQ(QuestionsOf(QStringLiteral("Trauma")).size(), 1);
    EXPECT_EQ(ChapterRows().size(), 5);
    EXPECT_EQ(hub->List1->ListCount(), 5);
    ExpectNoMode(hub);
}

TEST_F(ChapterToolsRenameMerge, MergeIntoAMissingChapterCreatesItFirst)
{
    frmContents* hub = OpenHub();
    Choose(hub, QStringLiteral("Airway"));
    StartMode(hub, hub->cmdMerge, QStringLiteral("Breathing"));
    Responder().QueueYes();   // create it
    Responder().QueueYes();   // merge
    hub->cmdRename->Push();

    EXPECT_EQ(Responder().Texts(),
              (QStringList{QStringLiteral("You have no chapter named Breathing.") + CR
                               + QStringLiteral("Would you like me to create it for you?"),
                           QStringLiteral("Do you really want to merge chapter Airway with Breathing? "),
                           QStringLiteral(" Chapter Breathing has been created.") + CR
                               + QStringLiteral("All Airway questions have been merged with Breathing questions.")}));
    // Merging moves questions but removes no chapter: Airway keeps its row, and its place as the
    // chosen one in the list, with no questions left.
    EXPECT_EQ(ChapterRows(), (QStringList{"Airway", "Trauma", "x' OR '1'='1", "Empty Chapter", "Cardiology", "Breathing"}));
    EXPECT_EQ(QuestionsOf(QStringLiteral("Breathing")).size(), 2);
    EXPECT_EQ(QuestionsOf(QStringLiteral("Airway")), QStringList());
    EXPECT_EQ(RowsOf(hub->List1).last(), QStringLiteral("Breathing"));
    EXPECT_EQ(hub->List1->Text(), QStringLiteral("Airway"));
    ExpectNoMode(hub);
}

TEST_F(ChapterToolsRenameMerge, DecliningTheMergeAfterCreatingLeavesAnEmptyChapterAndNoNotice)
{
    frmContents* hub = OpenHub();
    Choose(hub, QStringLiteral("Airway"));
    StartMode(hub, hub->cmdMerge, QStringLiteral("Breathing"));
    Responder().QueueYes();
    Responder().QueueNo();
    hub->cmdRename->Push();

    EXPECT_EQ(Responder().Texts().size(), 2);
    // The chapter is created before the merge question is asked, and a No to that question does
    // not take it back.
    EXPECT_EQ(ChapterRows().last(), QStringLiteral("Breathing"));
    EXPECT_EQ(QuestionsOf(QStringLiteral("Airway")).size(), 2);
    ExpectNoMode(hub);
}

TEST_F(ChapterToolsRenameMerge, MergeWithoutCreatingGivesTheQuestionsTheNewName)
{
    frmContents* hub = OpenHub();
    Choose(hub, QStringLiteral("Trauma"));
    StartMode(hub, hub->cmdMerge, QStringLiteral("Injuries"));
    // Declining the new chapter does not stop the merge, as it would stop a copy; the merge
    // question still follows and needs its own answer.
    Responder().QueueNo();    // do not create it
    Responder().QueueYes();   // but merge
    hub->cmdRename->Push();

    // Creating takes nothing away; merging mixes the chapters for good, so Return means No.
    EXPECT_EQ(Responder().Questions(DefaultAnswer::Yes),
              QStringList{QStringLiteral("You have no chapter named Injuries.\rWould you like me to create it for you?")});
    EXPECT_EQ(Responder().Questions(DefaultAnswer::No),
              QStringList{QStringLiteral("Do you really want to merge chapter Trauma with Injuries? ")});

    // The question now carries a name that has no row in Chapters, which still holds its five.
    EXPECT_EQ(QuestionsOf(QStringLiteral("Injuries")).size(), 1);
    EXPECT_EQ(ChapterRows().size(), 5);
    ExpectNoMode(hub);
}

}  // namespace
