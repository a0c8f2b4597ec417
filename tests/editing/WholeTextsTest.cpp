// A teaching text longer than a line field's usual 32,767 characters is stored whole by every
// command that writes the shown question's fields: "Update", the teaching editor's "Save", "CL"
// (and a saved session shown again) and "Add" of the question-copy panel.

#include "EditFixture.h"

#include "editing/frmTeach.h"
#include "framework/WindowHost.h"
#include "support/InputAtYield.h"
#include "support/RealInput.h"

#include <functional>

namespace {

// 40,004 characters, a return and letters outside ASCII among them, no outer blanks.
QString longTeachingText()
{
    return QString(20000, QLatin1Char('a')) + QStringLiteral("\r") + QString(20002, QChar(0x00e9))
         + QStringLiteral("z");
}

class WholeTextsTest : public EditTest {
protected:
    void SetUp() override { ASSERT_FALSE(InstallFixtureBank(QStringLiteral("copy_bank")).isEmpty()); }
};

}  // namespace

TEST_F(WholeTextsTest, ALongTeachingTextIsStoredWholeByEveryPath)
{
    const QString whole = longTeachingText();
    ASSERT_EQ(whole.size(), 40004);
    const struct {
        const char* path;
        std::function<void(frmMain*)> store;   // the user's clicks and keys
        const char* storedSql;                 // where the path stores the teaching text
    } paths[] = {
        {"Update after a typed key",
         [](frmMain* w) {
             Unlock(w);
             QTest::keyClick(w->txtQuestion->widget(), Qt::Key_End, Qt::ControlModifier);
             Type(w->txtQuestion, QStringLiteral(" "));
             Click(w->cmdSave2);
         },
         "SELECT Teach FROM Questions WHERE ID = 1"},
        {"the teaching editor's Save, nothing changed",
         [](frmMain* w) {
             Unlock(w);
             Click(w->cmdTeach);
             ASSERT_TRUE(frmTeach::exists());
             Click(frmTeach::instance()->cmdSave);
         },
         "SELECT Teach FROM Questions WHERE ID = 1"},
        {"CL", [](frmMain* w) { Click(w->cmdClone); }, "SELECT Teach FROM Clone WHERE Call = '1'"},
        {"CL of the saved session shown again",
         [](frmMain* w) {
             Click(w->cmdClone);
             Click(w->cmdRecall);
             ClickRow(w->List2, QStringLiteral("1"));
             Responder().QueueYes();
             Click(w->cmdLoad);
             Click(w->cmdClone);
         },
         "SELECT Teach FROM Clone WHERE Call = '1' AND Bookmark = '2'"},
        {"Add of the question-copy panel",
         [](frmMain* w) {
             Click(w->cmdTransfer);
             ChooseRow(w->List1, QStringLiteral("Shock"));
             Click(w->cmdAdd);
         },
         "SELECT Teach FROM Questions WHERE Chapter = 'Shock' ORDER BY ID DESC LIMIT 1"},
    };
    for (const auto& p : paths) {
        SCOPED_TRACE(p.path);
        ASSERT_FALSE(InstallFixtureBank(QStringLiteral("copy_bank")).isEmpty());
        Execute(QStringLiteral("DELETE FROM Clone"));
        Execute(QStringLiteral("UPDATE Questions SET Teach = ? WHERE ID = 1"), {whole});
        frmMain* w = Launch(QStringLiteral("Cardiac"));
        ASSERT_TRUE(w);
        EXPECT_EQ(w->txtTeach->Text().size(), whole.size()) << "shown whole";

        p.store(w);

        const QString stored = Value(QString::fromLatin1(p.storedSql), QStringLiteral("Teach"));
        EXPECT_EQ(stored.size(), whole.size());
        EXPECT_TRUE(stored == whole) << "the same characters, not only as many";
        Window::CloseAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Every character of a question comes back from "Update" as it was stored: a line separator, a
// no-break space and a return among them, while a choice is edited beside it.
TEST_F(WholeTextsTest, AQuestionKeepsEveryCharacterThroughUpdate)
{
    const QString question = QStringLiteral("First line") + QChar(QChar::LineSeparator) + QStringLiteral("second")
                           + QChar(QChar::Nbsp) + QStringLiteral("part\rlast line?");
    Execute(QStringLiteral("UPDATE Questions SET Question = ? WHERE ID = 1"), {question});
    const QString choiceA = Value(QStringLiteral("SELECT A FROM Questions WHERE ID = 1"), QStringLiteral("A"));
    frmMain* w = Launch(QStringLiteral("Cardiac"));
    ASSERT_TRUE(w);
    ASSERT_EQ(w->txtQuestion->Text(), question);

    real::Click(w->lblState);   // unlock
    real::Click(w->txtA);
    QTest::keyClick(w->host()->windowHandle(), Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(w->host()->windowHandle(), Qt::Key_X);
    real::Click(w->cmdSave2);

    EXPECT_EQ(Responder().Texts(), QStringList());
    EXPECT_EQ(Value(QStringLiteral("SELECT Question FROM Questions WHERE ID = 1"), QStringLiteral("Question")), question);
    EXPECT_EQ(Value(QStringLiteral("SELECT A FROM Questions WHERE ID = 1"), QStringLiteral("A")), choiceA + "x");
}
