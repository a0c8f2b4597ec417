// Typing not stored yet (an edit of the shown question, a typed new question, or a correction made
// in the spelling dialog) never vanishes without a word: File > "Exit" refuses with the typing
// message, and "Lock Questions" or a click on the state label asks first, naming what would be
// lost. Neither the question rows nor the stored last session change unless the user agrees.

#include "BaseDictionary.h"
#include "EditFixture.h"

#include <QPointer>

#include <functional>

namespace {

const QString kNotUpdatedYet = QStringLiteral(
    "The changes to this question have not been stored yet.  Press Update to store them, or lock the questions to "
    "give them up.");
const QString kGiveUpChanges =
    QStringLiteral("Do you want to give up your changes to this question?\r\rThey have not been stored yet, and what "
                   "you typed will be lost.  Press No, then Update, to keep them.");
const QString kGiveUpNew =
    QStringLiteral("Do you want to give up the new question you typed?\r\rIt has not been saved yet, and what you "
                   "typed will be lost.  Press No, then Save, to keep it.");
const QString kMisspelt = QStringLiteral("Only as far as posible");
const QString kCorrected = QStringLiteral("Only as far as possible");

class TypingNeverVanishesTest : public EditTest {
public:
    static void CorrectPosible() { ChangeInSpellingDialog(QStringLiteral("posible"), QStringLiteral("possible")); }

protected:
    BaseDictionary dictionary_;
};

QStringList storedSession()
{
    QStringList session;
    for (const char* column : {"Chapter", "Correct", "Incorrect", "Score", "Count", "Total"})
        session << EditTest::Setting(column);
    return session;
}

}  // namespace

TEST_F(TypingNeverVanishesTest, LeavingOrLockingOverTypingRefusesOrAsksFirst)
{
    const struct {
        const char* typing;
        std::function<void(frmMain*)> type;
        bool adding;                                 // a new question, not an edit of the shown one
        const QString& refusal;
        const QString& question;
        std::function<bool(frmMain*)> kept;          // the typing is still in the fields
    } typings[] = {
        {"an edit of the shown question",
         [](frmMain* w) {
             Unlock(w);
             Type(w->txtB, QStringLiteral(" typed"));
         },
         false, kNotUpdatedYet, kGiveUpChanges,
         [](frmMain* w) { return w->txtB->Text().contains(QStringLiteral(" typed")); }},
        {"a typed new question",
         [](frmMain* w) {
             Unlock(w);
             Click(w->cmdNew);
             Type(w->txtQuestion, QStringLiteral("Typed and kept"));
         },
         true, kNotSavedYet, kGiveUpNew, [](frmMain* w) { return w->txtQuestion->Text() == QStringLiteral("Typed and kept"); }},
        {"a correction in the spelling dialog",
         [](frmMain* w) {
             Unlock(w);
             CorrectPosible();
             Click(w->cmdSpell);
         },
         false, kNotUpdatedYet, kGiveUpChanges, [](frmMain* w) { return w->txtB->Text() == kCorrected; }},
    };
    enum class Outcome { Refused, Kept, GivenUp };
    const struct {
        const char* way;
        std::function<void(frmMain*)> give;
        Outcome outcome;
        bool whileAdding;   // the state label does nothing at all while a question is being added
    } ways[] = {
        {"File > Exit", [](frmMain* w) { w->ChooseMenuItem(QStringLiteral("FileExit")); }, Outcome::Refused, true},
        {"Lock Questions, answered No",
         [](frmMain* w) {
             Responder().QueueNo();
             Lock(w);
         },
         Outcome::Kept, true},
        {"the state label, answered No",
         [](frmMain* w) {
             Responder().QueueNo();
             Click(w->lblState);
         },
         Outcome::Kept, false},
        {"Lock Questions, answered Yes",
         [](frmMain* w) {
             Responder().QueueYes();
             Lock(w);
         },
         Outcome::GivenUp, true},
    };
    for (const auto& typing : typings) {
        for (const auto& way : ways) {
            if (typing.adding && !way.whileAdding)
                continue;
            SCOPED_TRACE(std::string(typing.typing) + ", then " + way.way);
            InstallFixtureBank(QStringLiteral("edit_bank"));
            Execute(QStringLiteral("UPDATE Questions SET B = ? WHERE ID = 1"), {kMisspelt});
            frmMain* w = Launch(QStringLiteral("Airway"));
            ASSERT_TRUE(w);
            Click(w->optA);   // answered right: a drill that "Exit" would store
            ASSERT_EQ(Counters(w), QStringList({"1", "0", "1", "100"}));
            const QStringList sessionBefore = storedSession();
            const QStringList rowsBefore = AllRows();
            typing.type(w);
            ASSERT_TRUE(typing.kept(w));
            Responder().Clear();

            const QPointer<frmMain> alive(w);
            way.give(w);

            EXPECT_EQ(Responder().Texts(),
                      QStringList{way.outcome == Outcome::Refused ? typing.refusal : typing.question});
            // Giving up the typing loses it: Return on the question keeps it.
            EXPECT_EQ(Responder().Questions(DefaultAnswer::Yes), QStringList());
            const bool open = alive && !w->IsClosed();
            EXPECT_TRUE(open) << "the window stays open";
            if (open && way.outcome == Outcome::GivenUp) {
                EXPECT_FALSE(typing.kept(w));
                EXPECT_EQ(w->lblState->Text(), QStringLiteral("Locked"));
                EXPECT_EQ(w->txtB->Text(), kMisspelt) << "the question as stored";
            } else if (open) {
                EXPECT_TRUE(typing.kept(w));
                EXPECT_EQ(w->lblState->Text(), QString::fromLatin1(typing.adding ? "New" : "Unlocked"));
                PushButton* store = typing.adding ? w->cmdSave : w->cmdSave2;
                EXPECT_TRUE(store->Visible() && store->Enabled()) << "Save or Update is offered";
                for (PushButton* move : MovingAndLeaving(w))
                    EXPECT_FALSE(move->Visible() && move->Enabled()) << move->Name().toStdString();
            }
            EXPECT_EQ(AllRows(), rowsBefore);
            EXPECT_EQ(storedSession(), sessionBefore);
            Window::CloseAll();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
}

// A correction is stored with the question, as typing is: "Update" writes it into the row.
TEST_F(TypingNeverVanishesTest, ACorrectionReachesTheRowWhenTheQuestionIsStored)
{
    Execute(QStringLiteral("UPDATE Questions SET B = ? WHERE ID = 1"), {kMisspelt});
    frmMain* w = Launch(QStringLiteral("Airway"));
    ASSERT_TRUE(w);
    Unlock(w);
    CorrectPosible();
    w->ChooseMenuItem(QStringLiteral("SpellCheck"));
    ASSERT_TRUE(w->cmdSave2->Visible() && w->cmdSave2->Enabled());

    Click(w->cmdSave2);

    EXPECT_EQ(Value(QStringLiteral("SELECT B FROM Questions WHERE ID = 1"), "B"), kCorrected);
    EXPECT_TRUE(w->cmdNext->Visible() && w->cmdNext->Enabled()) << "moving is free again";
}
