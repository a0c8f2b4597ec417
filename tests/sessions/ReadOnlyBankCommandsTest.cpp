// On a bank found damaged, every command whose work is to store is refused before it asks,
// invites or changes anything, in one line, in every window: the main window and the hub, which
// show the sign, as much as the others. Nothing offers typing that could not be kept, nothing
// advises a store that cannot be made, and the bank file's bytes stay as they were. Each test
// finds the damage first, with a real click, and is told the notice once.

#include "questions/DrillFixture.h"
#include "support/BankFaults.h"
#include "support/InputAtYield.h"
#include "support/RealInput.h"

#include "framework/WindowHost.h"
#include "printing/frmBuild.h"
#include "terms/frmReview.h"
#include "terms/frmTerms.h"
#include "terms/frmVocab.h"


#include <functional>

namespace {

const QString kOneLine =
    QStringLiteral("Nothing was stored: the question bank file is damaged and is only read from now on.");

struct Command {
    const char* name;
    std::function<void()> give;           // the user's clicks
    std::function<bool()> windowAsItWas;  // nothing was begun or changed
};

}  // namespace

class ReadOnlyBankCommandsTest : public DrillTest {
protected:
    void SetUp() override { ASSERT_FALSE(InstallFixtureBank(QStringLiteral("chapter30_bank")).isEmpty()); }

    // The main window on the chapter, the damage found by the first answer and told once.
    static frmMain* DamageFoundByAnAnswer()
    {
        UnindexQuestions(1, 30);
        frmMain* w = Launch(QStringLiteral("Shock"));
        if (!w)
            return nullptr;
        real::Click(w->optA);
        EXPECT_EQ(Responder().Texts().size(), 1);
        EXPECT_TRUE(Responder().Texts().value(0).startsWith(QStringLiteral("Your answer was not stored.\r")));
        Responder().Clear();
        return w;
    }

    // The hub open, the damage found by a read the glossary makes, and told once.
    static frmContents* DamageFoundByARead()
    {
        frmContents* hub = OpenHub();
        DamageTable("Terms");
        real::Click(hub->cmdTerms);
        EXPECT_EQ(Responder().Texts().size(), 1);
        Responder().Clear();
        return hub;
    }

    // Each command says the one line and nothing else, leaves the window as it was and the file
    // as it was.
    static void EachIsRefusedInOneLine(const std::vector<Command>& commands)
    {
        const QByteArray bytes = BankFileBytes();
        for (const Command& c : commands) {
            SCOPED_TRACE(c.name);
            Responder().Clear();
            c.give();
            EXPECT_EQ(Responder().Texts(), QStringList{kOneLine});
            EXPECT_TRUE(c.windowAsItWas());
            EXPECT_EQ(BankFileBytes(), bytes);
        }
    }

    // The copy panel's "Answer" in a mode, on a damaged bank: the ticked choice is judged and
    // shown where the mode shows it, the window moves on where the mode does, and nothing is
    // counted, as on the main path.
    void CopyPanelAnswersAsTheMainPath(const QString& mode, bool shows, bool movesOn);
};

TEST_F(ReadOnlyBankCommandsTest, MainWindowCommandsThatStoreAreRefusedBeforeTheyAsk)
{
    frmMain* w = DamageFoundByAnAnswer();
    ASSERT_TRUE(w);
    const QString mode = w->txtOption->Text();
    const auto locked = [w] {
        return w->editState == frmMain::EditState::Locked && w->txtQuestion->ReadOnly() && !w->cmdNew->Enabled();
    };
    const auto menu = [w](const char* menuName, const char* item) {
        real::ChooseFromMenuBar(w, QString::fromLatin1(menuName), QString::fromLatin1(item));
    };
    EachIsRefusedInOneLine({
        {"a click on the state label", [w] { real::Click(w->lblState); }, locked},
        {"Questions > Unlock Questions", [&] { menu("mnuQuestions", "QuestionsUnlockQuestions"); }, locked},
        {"CL", [w] { real::Click(w->cmdClone); }, [w] { return w->txtCloneTell->Text().isEmpty(); }},
        {"the memories panel's Clear",
         [w] {
             real::Click(w->cmdNotes);
             real::Click(w->cmdClearMemory);
         },
         [w] { return w->grp2->Visible(); }},
        {"Questions > Clear Memory of the chapter",
         [&] { menu("mnuQuestions", "QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsThisChapter"); },
         [w] { return w->txtQuestion->Text() == QStringLiteral("Shock question 1?"); }},
        {"Options > Turbo-Answer", [&] { menu("mnuOptions", "OptionsTurboAnswer"); },
         [w, mode] { return w->txtOption->Text() == mode && w->OptionsTurboAnswer()->Visible(); }},
        {"Options > Change Type Face", [&] { menu("mnuOptions", "ChangeType"); },
         [w] { return !w->canFont->Visible(); }},
        {"Edit > Renumber Question Numbers", [&] { menu("EditMenu", "RenumberQuestions"); },
         [w] { return w->txtQNUM->Text() == QStringLiteral("1"); }},
        {"the copy panel's Add",
         [w] {
             real::Click(w->cmdTransfer);
             ClickRow(w->List1, QStringLiteral("Shock"));
             real::Click(w->cmdAdd);
         },
         [w] { return w->txtAddChapter->Text().isEmpty(); }},
    });
}

// Typing begun while the bank still took writes stays on screen, but "Update" cannot keep it: it
// says so, and the question asked on locking no longer advises it.
TEST_F(ReadOnlyBankCommandsTest, TypingBegunBeforeTheDamageIsNeverAdvisedToUpdate)
{
    frmMain* w = Launch(QStringLiteral("Shock"));
    ASSERT_TRUE(w);
    real::Click(w->lblState);
    real::Click(w->txtQuestion);
    QTest::keyClick(w->host()->windowHandle(), Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(w->host()->windowHandle(), Qt::Key_X);
    const QString typed = w->txtQuestion->Text();
    ASSERT_EQ(typed, QStringLiteral("Shock question 1?x"));
    DamageTable("Terms");
    real::Click(w->cmdTerms);
    ASSERT_EQ(Responder().Texts().size(), 1);
    const QByteArray bytes = BankFileBytes();
    Responder().Clear();

    real::Click(w->cmdSave2);
    EXPECT_EQ(Responder().Texts(), QStringList{kOneLine});
    EXPECT_EQ(w->txtQuestion->Text(), typed);

    Responder().Clear();
    real::ChooseFromMenuBar(w, QStringLiteral("mnuQuestions"), QStringLiteral("QuestionsLockQuestions"));   // No
    ASSERT_EQ(Responder().Texts().size(), 1);
    const QString asked = Responder().Texts().first();
    EXPECT_EQ(asked, QStringLiteral("Do you want to give up your changes to this question?\r\rThey cannot be stored: "
                                    "the question bank file is damaged and is only read from now on.  Press No to "
                                    "keep them on screen."));
    EXPECT_EQ(w->txtQuestion->Text(), typed);

    Responder().Clear();
    Responder().QueueYes();
    real::ChooseFromMenuBar(w, QStringLiteral("mnuQuestions"), QStringLiteral("QuestionsLockQuestions"));
    EXPECT_FALSE(Responder().Texts().join(QLatin1Char('\n')).contains(QStringLiteral("Update")));
    EXPECT_EQ(w->editState, frmMain::EditState::Locked);
    EXPECT_EQ(w->txtQuestion->Text(), QStringLiteral("Shock question 1?"));
    EXPECT_EQ(BankFileBytes(), bytes);
}

TEST_F(ReadOnlyBankCommandsTest, AnEmptyChapterSaysNoneCanBeAddedAndGivesWayToTheHub)
{
    Execute(QStringLiteral("INSERT INTO Chapters (Chapter, Line) VALUES ('Burns', '')"));
    frmContents* hub = DamageFoundByARead();
    const QByteArray bytes = BankFileBytes();
    ClickRow(hub->List1, QStringLiteral("Burns"));
    real::Click(hub->cmdLoadChapter);
    RunTimers();

    EXPECT_EQ(Responder().Texts(), QStringList{QStringLiteral("There are no questions in Chapter Burns, and none can "
                                                              "be added: the question bank file is damaged and is "
                                                              "only read from now on.")});
    EXPECT_FALSE(frmMain::exists());
    EXPECT_TRUE(hub->Visible());
    EXPECT_EQ(BankFileBytes(), bytes);
}

void ReadOnlyBankCommandsTest::CopyPanelAnswersAsTheMainPath(const QString& mode, bool shows, bool movesOn)
{
    SetAnswerMode(mode);
    frmMain* w = DamageFoundByAnAnswer();
    ASSERT_TRUE(w);
    const QByteArray bytes = BankFileBytes();
    real::Click(w->cmdTransfer);
    real::Click(w->optB);   // wrong; judged by the main path first, which moves on where the mode does
    RunTimers();
    const int at = w->txtSet->Text().toInt();

    real::Click(w->cmdAnswer);
    RunTimers();
    if (shows) {
        EXPECT_EQ(w->txtSA->Text(), QStringLiteral("Incorrect"));
        EXPECT_TRUE(w->txtSA->Visible());
        EXPECT_TRUE(w->txtAnswer->Visible());
        EXPECT_EQ(w->txtAnswer->Text(), QStringLiteral("A"));
    }
    EXPECT_EQ(w->txtSet->Text().toInt(), movesOn ? at + 1 : at);
    EXPECT_EQ(Counters(w), QStringList({"0", "0", "0", "0"}));
    EXPECT_EQ(Responder().Texts(), QStringList());
    EXPECT_EQ(BankFileBytes(), bytes);
}

TEST_F(ReadOnlyBankCommandsTest, CopyPanelAnswerShowsTheVerdictWithTheAnswerButton)
{
    CopyPanelAnswersAsTheMainPath(QStringLiteral("Use Answer Button"), true, false);
}

TEST_F(ReadOnlyBankCommandsTest, CopyPanelAnswerShowsTheVerdictBypassingTheAnswerButton)
{
    CopyPanelAnswersAsTheMainPath(QStringLiteral("Bypass Answer Button"), true, false);
}

TEST_F(ReadOnlyBankCommandsTest, CopyPanelAnswerMovesOnInTurboAnswer)
{
    CopyPanelAnswersAsTheMainPath(QStringLiteral("Turbo-Answer"), false, true);
}

TEST_F(ReadOnlyBankCommandsTest, CopyPanelAnswerMovesOnWithoutTellingHowIAmDoing)
{
    CopyPanelAnswersAsTheMainPath(QStringLiteral("Don't Tell Me How I'm Doing"), false, true);
}

TEST_F(ReadOnlyBankCommandsTest, HubCommandsThatStoreAreRefusedBeforeTheyAsk)
{
    frmContents* hub = DamageFoundByARead();
    ClickRow(hub->List1, QStringLiteral("Shock"));
    const QString skin = hub->txtSkin->Text();
    const QString title = hub->Title();
    const auto toolsIdle = [hub] {
        return !hub->txtRename->Visible() && !hub->cmdSave->Enabled() && hub->lblSelect->Text().isEmpty();
    };
    EachIsRefusedInOneLine({
        {"Add New Chapter", [hub] { real::Click(hub->cmdNew); }, toolsIdle},
        {"Rename", [hub] { real::Click(hub->cmdInput); }, toolsIdle},
        {"Merge", [hub] { real::Click(hub->cmdMerge); }, toolsIdle},
        {"Copy", [hub] { real::Click(hub->cmdCopy); }, toolsIdle},
        {"Delete Chapter", [hub] { real::Click(hub->cmdDelete); },
         [hub] { return RowsOf(hub->List1).contains(QStringLiteral("Shock")); }},
        {"a skin", [hub] { hub->cmbSkin->SetText(QStringLiteral("Fire")); },
         [hub, skin] { return hub->txtSkin->Text() == skin; }},
        {"Options > Maximize Window",
         [hub] { real::ChooseFromMenuBar(hub, QStringLiteral("OptionsMenu"), QStringLiteral("mnuMax")); },
         [hub, title] { return hub->Title() == title && !hub->IsMaximized(); }},
    });
}

TEST_F(ReadOnlyBankCommandsTest, OtherWindowsRefuseTheirStoresInTheSameLine)
{
    frmMain* w = DamageFoundByAnAnswer();
    ASSERT_TRUE(w);
    real::Click(w->cmdBuild);
    ASSERT_TRUE(frmBuild::exists());
    frmBuild* centre = frmBuild::instance();
    const QString size = centre->txtPrintFont->Text();
    real::Click(w->cmdTerms);
    ASSERT_TRUE(frmTerms::exists());
    frmTerms* glossary = frmTerms::instance();
    ASSERT_TRUE(Responder().Texts().isEmpty()) << Responder().Texts().join(QLatin1Char('\n')).toStdString();
    EachIsRefusedInOneLine({
        {"the print settings' Change",
         [centre] {
             centre->txtPrintFont->SetText(QStringLiteral("14"));
             real::Click(centre->cmdChange);
         },
         [size] { return Setting("fontItal") == size; }},
        {"the glossary's Unlock", [glossary] { real::Click(glossary->cmdUnlock); },
         [glossary] { return glossary->txtTerm->ReadOnly() && !glossary->cmdNew->Enabled(); }},
        {"the vocabulary test's pick",
         [glossary] {
             real::Click(glossary->cmdCreate);
             DoubleClickRow(frmVocab::instance()->List1, QStringLiteral("Shock"));
         },
         [] { return frmVocab::instance()->txtCount->Text() == QStringLiteral("0"); }},
    });
    EXPECT_TRUE(glossary->txtTerm->ReadOnly()) << "the glossary opened offering no typing it could not keep";
}
