// "Commit" in copy mode: copying a chapter's questions into another chapter.

#include "ChaptersFixture.h"

namespace {

// Drives copy mode through the hub and checks both the dialogs shown and the rows left in the
// bank. A test chooses a source in the list, enters the mode with cmdCopy, types a destination and
// pushes cmdRename, which acts as the Commit button. Answers go into Responder before that push,
// because the questions come up while it runs. The two helpers build the expected dialog texts,
// and the fixture reads the tables back and tells whether the mode is still on.
class ChapterToolsCopy : public ChaptersTest {
public:
    static QString CopyQuestion(const QString& from, const QString& to)
    {
        return QStringLiteral("Are you sure you want to copy the questions from ") + from + QStringLiteral(" to ") + to
               + QStringLiteral("?");
    }
    // Takes the destination as typed, blanks included: "trauma " gives "to trauma ." with the
    // blank before the full stop.
    static QString Accomplished(const QString& from, const QString& to)
    {
        return QStringLiteral("Mission Accomplished") + CR + QStringLiteral("All questions have been copied from ")
               + from + QStringLiteral(" to ") + to + QStringLiteral(".");
    }
};

TEST_F(ChapterToolsCopy, CopiesCarryTheQuestionButNoMediaOrMemories)
{
    frmContents* hub = OpenHub();
    Choose(hub, QStringLiteral("Airway"));
    StartMode(hub, hub->cmdCopy, QStringLiteral("trauma "));
    Responder().QueueYes();
    hub->cmdRename->Push();

    EXPECT_EQ(Responder().Texts(), (QStringList{CopyQuestion("Airway", "trauma "), Accomplished("Airway", "trauma ")}));
    EXPECT_EQ(QuestionsOf(QStringLiteral("Airway")).size(), 2);
    // The bank starts with five questions, so Airway's two copies get IDs 6 and 7 and follow
    // Trauma's own question in table order.
    EXPECT_EQ(QuestionsOf(QStringLiteral("Trauma")),
              (QStringList{"How is bleeding from a limb controlled?", "Which airway adjunct fits an unconscious patient?",
                           "What is the first step in opening the airway?"}));

    const QStringList kept = {"Question", "Answer", "QNUM", "Call", "A", "B", "C", "D", "Memo", "Teach", "Remember", "FF"};
    // These must read back empty in the copy. A column in neither list is not compared, so a new
    // column of Questions needs a place in one of them.
    const QStringList dropped = {"Picture", "Video", "X", "E", "Elephant", "Snoop", "XX"};
    auto bank = Bank();
    auto source = bank->SQLSelect(QStringLiteral("SELECT * FROM Questions WHERE ID = 1"));
    auto copy = bank->SQLSelect(QStringLiteral("SELECT * FROM Questions WHERE ID = 6"));
    for (const QString& column : kept)
        EXPECT_EQ(copy->Field(column).StringValue(), source->Field(column).StringValue()) << column.toStdString();
    for (const QString& column : dropped)
        EXPECT_EQ(copy->Field(column).StringValue(), QString()) << column.toStdString();
    // The name is stored trimmed but in the typed case: "trauma ", not the row's "Trauma", becomes
    // "trauma". QuestionsOf ignores case and would not show this, so the column is read directly.
    EXPECT_EQ(copy->Field(QStringLiteral("Chapter")).StringValue(), QStringLiteral("trauma"));
    EXPECT_EQ(ChapterRows().size(), 5);
    ExpectNoMode(hub);
}

TEST_F(ChapterToolsCopy, ACopyIntoItselfDoublesTheChapterOnce)
{
    frmContents* hub = OpenHub();
    Choose(hub, QStringLiteral("x' OR '1'='1"));
    StartMode(hub, hub->cmdCopy, QStringLiteral("x' OR '1'='1"));
    Responder().QueueYes();
    hub->cmdRename->Push();

    // One question must become exactly two, 5 in the bank becoming 6. A copy that picked up its
    // own new rows as source would go past that.
    EXPECT_EQ(QuestionsOf(QStringLiteral("x' OR '1'='1")),
              (QStringList{"Does this chapter stay apart?", "Does this chapter stay apart?"}));
    EXPECT_EQ(QuestionCount(), 6);
}

TEST_F(ChapterToolsCopy, CopyingIntoAMissingChapterCreatesItAndSaysBoth)
{
    frmContents* hub = OpenHub();
    Choose(hub, QStringLiteral("Trauma"));
    StartMode(hub, hub->cmdCopy, QStringLiteral("Bleeding"));
    // Three answers are needed: to the copy question, to the offer to create the chapter, and to
    // the copy question again, which is repeated once the chapter exists.
    for (int i = 0; i < 3; ++i)
        Responder().QueueYes();
    hub->cmdRename->Push();

    EXPECT_EQ(Responder().Texts(),
              (QStringList{CopyQuestion("Trauma", "Bleeding"),
                           QStringLiteral("You have no chapter named Bleeding.") + CR
                               + QStringLiteral("Would you like me to create it for you?"),
                           CopyQuestion("Trauma", "Bleeding"), Accomplished("Trauma", "Bleeding"),
                           QStringLiteral(" Chapter Bleeding has been created.") + CR
                               + QStringLiteral("All Trauma questions have been copied to Bleeding")}));
    EXPECT_EQ(ChapterRows().last(), QStringLiteral("Bleeding"));
    EXPECT_EQ(RowsOf(hub->List1).last(), QStringLiteral("Bleeding"));
    EXPECT_EQ(QuestionsOf(QStringLiteral("Bleeding")), QStringList{"How is bleeding from a limb controlled?"});
    EXPECT_EQ(QuestionsOf(QStringLiteral("Trauma")).size(), 1);
    ExpectNoMode(hub);
}

TEST_F(ChapterToolsCopy, RefusalsAndNoLeaveTheBankAloneAndTheModeOn)
{
    frmContents* hub = OpenHub();
    StartMode(hub, hub->cmdCopy, QStringLiteral("Trauma"));
    // The copy question comes before the check for a chosen chapter, so even this refused commit
    // uses up one answer.
    Responder().QueueYes();
    hub->cmdRename->Push();   // no chapter chosen
    ExpectMode(hub, QStringLiteral("Copy"));
    // The mode buttons are disabled while a mode is on, so cmdCopy can be pushed again only after
    // Cancel.
    hub->cmdCancel->Push();

    Choose(hub, QStringLiteral("Airway"));
    StartMode(hub, hub->cmdCopy, QString());
    Responder().QueueYes();
    hub->cmdRename->Push();   // no destination
    EXPECT_TRUE(hub->txtRename->HasFocus());

    // The mode is still on after the refusal, so a new destination and another Commit are enough;
    // StartMode is not called again.
    hub->txtRename->SetText(QStringLiteral("Trauma"));
    Responder().QueueNo();
    hub->cmdRename->Push();   // declined

    hub->txtRename->SetText(QStringLiteral("Nowhere"));
    Responder().QueueYes();
    Responder().QueueNo();
    hub->cmdRename->Push();   // the destination is not to be made

    ExpectMode(hub, QStringLiteral("Copy"));
    EXPECT_EQ(Responder().Texts(),
              (QStringList{CopyQuestion("", "Trauma"), QStringLiteral("Please select a chapter on the list to copy."),
                           CopyQuestion("Airway", ""), QStringLiteral("Please type in your detination chapter."),
                           CopyQuestion("Airway", "Trauma"), CopyQuestion("Airway", "Nowhere"),
                           QStringLiteral("You have no chapter named Nowhere.") + CR
                               + QStringLiteral("Would you like me to create it for you?")}));
    EXPECT_EQ(QuestionCount(), 5);
    EXPECT_EQ(ChapterRows().size(), 5);
}

}  // namespace
