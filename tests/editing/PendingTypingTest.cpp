// Typing not stored yet, a new question or an edit of the shown one waiting for "Update", stays in
// the fields: every command of any window that would show other questions refuses with one
// message and changes nothing; a key that changes no text is no edit; locking gives an edit up once the user agrees.

#include "EditFixture.h"

#include "printing/frmBuild.h"
#include "questions/frmInput.h"
#include "review/frmRead.h"

#include <functional>

namespace {

const QString kNotUpdatedYet = QStringLiteral(
    "The changes to this question have not been stored yet.  Press Update to store them, or lock the questions to "
    "give them up.");
const QString kAirwayFirstB = QStringLiteral("Nasal cannula");

class PendingTypingTest : public EditTest {};

}  // namespace

TEST_F(PendingTypingTest, CommandsThatWouldShowOtherQuestionsRefuseWhileTypingIsNotStored)
{
    const struct {
        const char* typing;
        std::function<void(frmMain*)> type;
        const char* state;
        const QString& message;
        std::function<bool(frmMain*)> kept;
    } typings[] = {
        {"an edit waiting for Update",
         [](frmMain* w) {
             Unlock(w);
             Type(w->txtB, QStringLiteral(" typed"));
         },
         "Unlocked", kNotUpdatedYet, [](frmMain* w) { return w->txtB->Text().contains(QStringLiteral(" typed")); }},
        {"a new question",
         [](frmMain* w) {
             Unlock(w);
             Click(w->cmdNew);
             Type(w->txtQuestion, QStringLiteral("Typed and kept"));
         },
         "New", kNotSavedYet, [](frmMain* w) { return w->txtQuestion->Text() == QStringLiteral("Typed and kept"); }},
    };
    const struct {
        const char* command;
        std::function<void(frmMain*)> before;   // what the user did before typing
        std::function<void(frmMain*)> give;
    } commands[] = {
        {"Print Question And Correct Answer", [](frmMain* w) { Click(w->cmdBuild); },
         [](frmMain*) { Click(frmBuild::instance()->PushButton1); }},
        {"Review", [](frmMain*) {}, [](frmMain* w) { Click(w->cmdReview1); }},
        {"Read in the review window", [](frmMain* w) { Click(w->cmdReview1); },
         [](frmMain*) { Click(frmRead::instance()->cmdRead); }},
        {"the hub's pick of a wrongly answered question",
         [](frmMain*) {
             frmContents* hub = frmContents::instance();
             hub->Show();   // as the launchers that leave it behind the main window do
             ASSERT_GE(hub->List2->ListCount(), 1);
         },
         [](frmMain*) {
             frmContents* hub = frmContents::instance();
             hub->List2->SetListIndex(0);
             hub->List2->DoubleClick();
         }},
        {"a random test of the whole bank", [](frmMain*) {},
         [](frmMain* w) {
             w->ChooseMenuItem(QStringLiteral("RandomAll"));
             ASSERT_TRUE(frmInput::exists());
             frmInput* dialog = frmInput::instance();
             dialog->txtInput->SetText(QStringLiteral("2"));
             Click(dialog->cmdOK);
         }},
        {"the chapter popup", [](frmMain*) {}, [](frmMain* w) { ChooseInPopup(w, QStringLiteral("Trauma")); }},
    };
    for (const auto& typing : typings) {
        for (const auto& c : commands) {
            SCOPED_TRACE(std::string(typing.typing) + ", then " + c.command);
            frmMain* w = Launch(QStringLiteral("Airway"));
            ASSERT_TRUE(w);
            c.before(w);
            typing.type(w);
            const QStringList rows = AllRows();
            Responder().Clear();

            c.give(w);
            QCoreApplication::processEvents();
            EXPECT_EQ(Responder().Texts(), QStringList({typing.message}));
            ASSERT_TRUE(frmMain::exists());
            EXPECT_EQ(frmMain::instance(), w);
            EXPECT_TRUE(typing.kept(w)) << "the typing stays";
            EXPECT_EQ(w->lblState->Text(), QString::fromLatin1(typing.state));
            EXPECT_EQ(w->txtK->Text(), QStringLiteral("Airway"));
            EXPECT_EQ(w->cmb1->Text(), QStringLiteral("Airway"));
            EXPECT_EQ(w->txtSet->Text(), QStringLiteral("1"));
            EXPECT_EQ(w->txtCount->Text(), QStringLiteral("3"));
            EXPECT_EQ(AllRows(), rows);

            Window::CloseAll();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            Responder().Clear();
        }
    }
}

TEST_F(PendingTypingTest, AKeyThatChangesNoTextStartsNoEdit)
{
    frmMain* w = Launch(QStringLiteral("Airway"));
    ASSERT_TRUE(w);
    Unlock(w);
    const struct {
        const char* key;
        Qt::Key code;
    } keys[] = {{"Tab", Qt::Key_Tab},         {"Left", Qt::Key_Left},       {"Right", Qt::Key_Right},
                {"Up", Qt::Key_Up},           {"Down", Qt::Key_Down},       {"Home", Qt::Key_Home},
                {"End", Qt::Key_End},         {"Page Up", Qt::Key_PageUp},  {"Page Down", Qt::Key_PageDown},
                {"Shift alone", Qt::Key_Shift}, {"Control alone", Qt::Key_Control}};
    for (const auto& k : keys) {
        SCOPED_TRACE(k.key);
        w->txtQuestion->SetFocus();
        QTest::keyClick(w->txtQuestion->widget(), k.code);
        for (PushButton* button : MovingAndLeaving(w))
            EXPECT_TRUE(button->Enabled()) << button->Name().toStdString();
        EXPECT_TRUE(w->cmdNext->Visible());
        EXPECT_FALSE(w->cmdSave2->Visible());
        EXPECT_TRUE(w->cmdNew->Enabled());
    }
    EXPECT_EQ(w->txtQuestion->Text(), kAirwayFirst);

    // A character is an edit.
    QTest::keyClick(w->txtQuestion->widget(), Qt::Key_X);
    EXPECT_FALSE(w->cmdExit->Enabled());
    EXPECT_FALSE(w->cmdNext->Visible());
    EXPECT_TRUE(w->cmdSave2->Visible());
}

TEST_F(PendingTypingTest, LockingWithAnEditPendingGivesItUpAndFreesTheMovesAndExit)
{
    const struct {
        const char* how;
        std::function<void(frmMain*)> lock;
    } locks[] = {{"Lock Questions", Lock}, {"a click on the state label", ClickState}};
    for (const auto& l : locks) {
        SCOPED_TRACE(l.how);
        frmMain* w = Launch(QStringLiteral("Airway"));
        ASSERT_TRUE(w);
        const QStringList rows = AllRows();
        Unlock(w);
        Type(w->txtB, QStringLiteral(" typed"));
        ASSERT_FALSE(w->cmdExit->Enabled());
        Responder().Clear();

        Responder().QueueYes();
        l.lock(w);
        EXPECT_EQ(Responder().Texts().size(), 1) << "given up only when the user agrees";
        EXPECT_EQ(w->lblState->Text(), QStringLiteral("Locked"));
        EXPECT_EQ(w->txtB->Text(), kAirwayFirstB) << "the stored question again";
        for (PushButton* button : MovingAndLeaving(w))
            EXPECT_TRUE(button->Enabled()) << button->Name().toStdString();
        EXPECT_TRUE(w->cmdNext->Visible());
        EXPECT_FALSE(w->cmdSave2->Visible());
        EXPECT_EQ(AllRows(), rows);

        // Free again: a move shows the next question, and the popup changes the chapter at once.
        Click(w->cmdNext);
        EXPECT_EQ(w->txtSet->Text(), QStringLiteral("2"));
        Responder().Clear();
        ChooseInPopup(w, QStringLiteral("Trauma"));
        EXPECT_TRUE(Responder().Texts().isEmpty());
        EXPECT_EQ(w->txtK->Text(), QStringLiteral("Trauma"));
        Window::CloseAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
