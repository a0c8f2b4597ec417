// A chapter name that holds tags is a name: the hub's messages that name the chapter show it as
// typed, and a picture tag in it never makes the program open the file it names.

#include "questions/DrillFixture.h"
#include "support/ShownText.h"

using TaggedChapterNames = DrillTest;

TEST_F(TaggedChapterNames, TheHubsMessageNamesTheChosenChapterAsTypedAndOpensNothing)
{
    const UnopenedPipe pipe;
    const QStringList names = shown::TaggedTexts(pipe.Path());
    for (const QString& name : names)
        Execute(QStringLiteral("INSERT INTO Chapters (Chapter, Line) VALUES (?, '')"), {name});
    frmContents* hub = OpenHub();
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        Choose(hub, name);
        ASSERT_EQ(hub->txtUn->Text(), QStringLiteral("0")) << "a chapter with nothing to answer";
        const shown::Box told = shown::RealBoxOf([hub] { hub->PushButton1->Push(); });
        EXPECT_TRUE(told.shown);
        EXPECT_FALSE(told.markup);
        EXPECT_EQ(told.text, QStringLiteral("There are no unanswered questions for ") + name + QStringLiteral(" ."));
    }
    EXPECT_FALSE(pipe.Opened()) << "a picture tag in a chapter name made the program open the file it names";
}
