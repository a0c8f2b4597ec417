// Reads that fail while the program runs (another program is writing the bank): each window says
// what it could not read and why, and never goes on as if the bank were empty.

#include "contents/frmContents.h"
#include "framework/Framework.h"
#include "mainwindow/frmMain.h"
#include "printing/frmBuild.h"
#include "shell/Startup.h"
#include "shell/frmSplash.h"
#include "support/BankFaults.h"
#include "support/BankTest.h"
#include "support/TestResponder.h"
#include "terms/frmTerms.h"
#include "terms/frmVocab.h"

#include <QTest>

#include <functional>

namespace {

void Click(Control* control)
{
    ASSERT_TRUE(control->Visible() && control->Enabled()) << control->Name().toStdString();
    QTest::mouseClick(control->widget(), Qt::LeftButton);
}

QString NotRead(const QString& sentence)
{
    return sentence + QLatin1Char('\r') + BankInUseReason();
}

class FailedReads : public BankTest {
public:
    void SetUp() override
    {
        InstallSampleBank();
        StartApplication();
        Click(frmSplash::instance()->cmdLaunch);
        hub = frmContents::instance();
        ASSERT_TRUE(hub->Visible());
    }

    frmMain* LoadFirstChapter()
    {
        hub->List1->SetListIndex(0);
        Click(hub->cmdLoadChapter);
        EXPECT_TRUE(frmMain::exists() && frmMain::instance()->Visible());
        return frmMain::instance();
    }

    frmContents* hub = nullptr;
};

}  // namespace

TEST_F(FailedReads, LoadAllChaptersSaysTheStatisticsCouldNotBeReadAndOpensNothing)
{
    {
        ExclusiveLockHolder writer;
        Click(hub->cmdLoadAll);
    }
    EXPECT_EQ(Responder().Texts(), QStringList{NotRead(QStringLiteral("The statistics could not be read."))});
    EXPECT_FALSE(frmMain::exists() && frmMain::instance()->Visible());
    EXPECT_TRUE(hub->Visible());
    EXPECT_TRUE(hub->staCount->Text().isEmpty()) << "no counts of another chapter, nor zeros";
    EXPECT_FALSE(Application::QuitRequested());
}

// Windows that open on a list of the bank (a table damaged since the program started): told, and
// closed rather than shown empty. The program goes on.
TEST_F(FailedReads, AWindowWhoseListCannotBeReadSaysSoAndCloses)
{
    struct Case {
        const char* name;
        std::function<void(FailedReads&)> before;   // what the user opened first, on a sound bank
        const char* damaged;
        std::function<void(FailedReads&)> open;     // the click that opens the window
        std::function<bool()> shown;
        QString told;
    };
    const QList<Case> cases = {
        {"glossary", [](FailedReads&) {}, "Terms", [](FailedReads& t) { Click(t.hub->cmdTerms); },
         [] { return frmTerms::exists() && frmTerms::instance()->Visible(); }, "The glossary could not be read."},
        {"vocabulary test builder", [](FailedReads& t) { Click(t.hub->cmdTerms); }, "Vocab",
         [](FailedReads&) { Click(frmTerms::instance()->cmdCreate); },
         [] { return frmVocab::exists() && frmVocab::instance()->Visible(); },
         "The vocabulary test could not be read."},
        {"printing centre", [](FailedReads& t) { t.LoadFirstChapter(); }, "Settings1",
         [](FailedReads&) { Click(frmMain::instance()->cmdBuild); },
         [] { return frmBuild::exists() && frmBuild::instance()->Visible(); }, "The print settings could not be read."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        c.before(*this);
        Responder().Clear();
        DamageTable(c.damaged);
        c.open(*this);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The first damage of the run is told with what the user can do; the reason comes first.
        ASSERT_EQ(Responder().Texts().size(), 1);
        EXPECT_TRUE(Responder().Texts().first().startsWith(c.told + QStringLiteral("\rThe question bank file is damaged.")))
            << Responder().Texts().first().toStdString();
        EXPECT_FALSE(c.shown());
        EXPECT_FALSE(Application::QuitRequested());
        frmContents::instance()->Show();
        Window::CloseAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Responder().Clear();
    }
}

TEST_F(FailedReads, ASearchThatCannotBeReadKeepsTheQuestionAndTheTypedText)
{
    frmMain* main = LoadFirstChapter();
    const QString shown = main->txtQuestion->Text();
    const QString count = main->txtCount->Text();
    Click(main->cmdSearch);
    QTest::keyClicks(main->txtInput->widget(), QStringLiteral("airway"));
    {
        ExclusiveLockHolder writer;
        QTest::keyClick(main->txtInput->widget(), Qt::Key_Return);
    }
    EXPECT_EQ(Responder().Texts(), QStringList{NotRead(QStringLiteral("The questions could not be read."))});
    EXPECT_EQ(main->txtQuestion->Text(), shown);
    EXPECT_EQ(main->txtCount->Text(), count);
    EXPECT_TRUE(main->txtInput->Visible());
    EXPECT_EQ(main->txtInput->Text(), QStringLiteral("airway"));
}

// The next session number comes from the sessions already saved: a guessed one could join
// another session's rows.
TEST_F(FailedReads, CloneThatCannotReadTheSavedSessionsSavesNothing)
{
    frmMain* main = LoadFirstChapter();
    const QString before = Value(QStringLiteral("SELECT COUNT(*) AS n FROM Clone"), QStringLiteral("n"));
    {
        ExclusiveLockHolder writer;
        Click(main->cmdClone);
    }
    EXPECT_EQ(Responder().Texts(), QStringList{NotRead(QStringLiteral("The session was not saved."))});
    EXPECT_EQ(Value(QStringLiteral("SELECT COUNT(*) AS n FROM Clone"), QStringLiteral("n")), before);
    EXPECT_TRUE(main->Visible());
}

// Commands that read the bank again after their own work keep the loaded questions when that
// read fails, and say so, rather than show an empty chapter.
TEST_F(FailedReads, ACommandWhoseRereadFailsKeepsTheLoadedQuestions)
{
    struct Case {
        const char* name;
        std::function<void(frmMain*)> command;
        QStringList told;
    };
    const Case cases[] = {
        {"resume the last session",
         [](frmMain* main) {
             Responder().QueueYes();
             main->cmdResume->Push();
         },
         {QStringLiteral("Are you sure you would like to resume the last samed test? "),
          NotRead(QStringLiteral("The last session could not be read."))}},
        {"renumber the chapter",
         [](frmMain* main) { main->ChooseMenuItem(QStringLiteral("RenumberQuestions")); },
         {NotRead(QStringLiteral("The questions were not renumbered.")),
          NotRead(QStringLiteral("The questions could not be read."))}},
    };
    frmMain* main = LoadFirstChapter();
    main->cmdNext->Push();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Responder().Clear();
        const QString chapter = main->txtK->Text();
        const QString count = main->txtCount->Text();
        const QStringList counters = {main->txtCorrect->Text(), main->txtIncorrect->Text(), main->txtScore->Text()};
        {
            ExclusiveLockHolder writer;
            c.command(main);
        }
        EXPECT_EQ(Responder().Texts(), c.told);
        EXPECT_EQ(main->txtK->Text(), chapter);
        EXPECT_EQ(main->txtCount->Text(), count);
        EXPECT_EQ(main->rs->RecordCount(), count.toInt());
        EXPECT_FALSE(main->txtQuestion->Text().isEmpty());
        EXPECT_EQ((QStringList{main->txtCorrect->Text(), main->txtIncorrect->Text(), main->txtScore->Text()}),
                  counters);
    }
}
