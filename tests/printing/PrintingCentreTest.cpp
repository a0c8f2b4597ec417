// The printing centre window: opening from the main window's "Print", the default title, the
// window-size mode, the four test forms behind "Build Test ", and leaving.

#include "PrintCentreFixture.h"

#include "framework/Application.h"
#include "framework/WindowHost.h"

#include <QTest>

TEST_F(PrintCentreTest, MainWindowPrintOpensTheCentreFreshAndOnlyOnce)
{
    frmBuild* centre = OpenCentre(QStringLiteral("Airway"));
    ASSERT_TRUE(centre);
    EXPECT_TRUE(centre->Visible());
    EXPECT_EQ(centre->Title(), QStringLiteral("Covemark Printing Center"));
    EXPECT_TRUE(frmMain::instance()->Visible()) << "the main window stays open behind it";

    // No test form is chosen at opening, so there is nothing to build yet; choosing one enables
    // the button.
    EXPECT_FALSE(centre->cmdBuild->Enabled());
    for (RadioButton* form : {centre->optNoAnswers, centre->optAnswers, centre->optNotes, centre->optNotesAnswers})
        EXPECT_FALSE(form->Value()) << form->Name().toStdString();
    EXPECT_TRUE(centre->optDefaultTitle->Value());
    EXPECT_FALSE(centre->optCustomTitle->Value());
    EXPECT_EQ(centre->txtTestTitle->Text(), QStringLiteral("Airway"));
    EXPECT_EQ(centre->popFont->ListIndex(), 0);
    EXPECT_EQ(centre->popFont->Text(), QStringLiteral("Change Font"));
    EXPECT_FALSE(centre->chkNumbered->Value());
    EXPECT_EQ(centre->txtRanTest->Text(), QString());
    // Nothing has been printed yet, and the counter still holds its own name as text.
    EXPECT_EQ(centre->txtN->Text(), QStringLiteral("txtN"));
    EXPECT_FALSE(centre->txtP->Visible());

    frmMain::instance()->cmdBuild->Push();
    // Comparing pointers shows that the second press reuses the open window instead of building
    // another.
    EXPECT_EQ(frmBuild::instance(), centre) << "a second press shows the same window";
}

TEST_F(PrintCentreTest, DefaultTitleFollowsTheChapterFilter)
{
    // Only the word "all", in any mix of case, turns into "All Chapters". Every other filter
    // becomes the title as it stands, so "  Cardiac " keeps its blanks and an empty filter gives
    // an empty title.
    const struct {
        const char* filter;
        const char* title;
    } cases[] = {
        {"All", "All Chapters"},
        {"ALL", "All Chapters"},
        {"all", "All Chapters"},
        {"Airway", "Airway"},
        {"  Cardiac ", "  Cardiac "},
        {"", ""},
    };
    frmMain* main = Launch(QStringLiteral("Airway"));
    ASSERT_TRUE(main);
    for (const auto& c : cases) {
        // The title is worked out when the centre opens, so the filter has to be set before
        // instance() creates the window.
        main->txtK->SetText(QString::fromUtf8(c.filter));
        frmBuild* centre = frmBuild::instance();
        EXPECT_EQ(centre->txtTestTitle->Text(), QString::fromUtf8(c.title)) << c.filter;
        // Without closing, the next round would get this same window back, with the title of the
        // previous filter.
        centre->Close();
    }
}

TEST_F(PrintCentreTest, WindowSizeModeMaximisesOrKeepsTheDesignedSize)
{
    // The mode must be the whole word "Max", in any case. "Maximum" only begins with it and
    // therefore keeps the designed size.
    const struct {
        const char* mode;
        bool maximised;
    } cases[] = {{"Max", true}, {"MAX", true}, {"Normal", false}, {"", false}, {"Maximum", false}};
    ASSERT_TRUE(Launch(QStringLiteral("Airway")));
    for (const auto& c : cases) {
        // The mode is read from the hub window's field at opening, so it is set first and the
        // centre is closed after each round.
        frmContents::instance()->txtDetect->SetText(QString::fromUtf8(c.mode));
        frmBuild* centre = frmBuild::instance();
        EXPECT_EQ(centre->IsMaximized(), c.maximised) << c.mode;
        // The designed size is only checked for windows that are not maximised, as a maximised one
        // takes its size from the screen.
        if (!c.maximised) {
            EXPECT_EQ(centre->Width(), 1280) << c.mode;
            EXPECT_EQ(centre->Height(), 479) << c.mode;
        }
        centre->Close();
    }
}

TEST_F(PrintCentreTest, EachTestFormPrintsOnlyItsOwnTest)
{
    // The title's height tells the forms apart as well: the test without answers starts at 40, the
    // other three at 20.
    const struct {
        RadioButton* frmBuild::*form;
        int titleY;
        bool answers;
        bool notes;
    } cases[] = {
        {&frmBuild::optNoAnswers, 40, false, false},
        {&frmBuild::optAnswers, 20, true, false},
        {&frmBuild::optNotes, 20, false, true},
        {&frmBuild::optNotesAnswers, 20, true, true},
    };
    frmBuild* centre = OpenCentre(QStringLiteral("Cardiac"));
    ASSERT_TRUE(centre);
    for (const auto& c : cases) {
        const QString form = (centre->*c.form)->Caption();
        (centre->*c.form)->SetValue(true);
        EXPECT_TRUE(centre->cmdBuild->Enabled()) << form.toStdString();

        // Finished jobs add up over the rounds, so each press is measured against the count just
        // before it.
        const int jobsBefore = PrintJobs::FinishedCount();
        QueuePdf();
        centre->cmdBuild->Push();
        ASSERT_EQ(PrintJobs::FinishedCount(), jobsBefore + 1) << "one print per press: " << form.toStdString();

        const QList<PrintRecord> drawn = DrawnStrings();
        const QStringList texts = Texts(drawn);
        ASSERT_FALSE(drawn.isEmpty());
        EXPECT_EQ(drawn[0].text, QStringLiteral("Cardiac")) << form.toStdString();
        EXPECT_EQ(drawn[0].y, c.titleY) << form.toStdString();
        // Contains compares whole strings, so the answer line must match exactly, both blanks
        // after the arrow included. Comparing with the flag also checks that the line is absent
        // where the form leaves it out.
        EXPECT_EQ(texts.contains(QStringLiteral("Answer -->  B")), c.answers) << form.toStdString();
        EXPECT_EQ(texts.contains(QStringLiteral("Notes) Push hard, push fast.")), c.notes) << form.toStdString();
        // Filter matches parts of strings, so this counts every string holding the question.
        // Exactly one means that no second form was printed into the same job.
        EXPECT_EQ(texts.filter(QStringLiteral("1) Where are compressions given?")).size(), 1) << form.toStdString();
    }
}

TEST_F(PrintCentreTest, CancelKeystrokePressesTheQuestionAndAnswerPrintAndReturnPressesNothing)
{
    frmBuild* centre = OpenCentre(QStringLiteral("Airway"));
    ASSERT_TRUE(centre);
    // The cancel keystroke belongs to a print button here, not to "Exit", so Escape starts a print
    // instead of closing the window.
    EXPECT_EQ(centre->CancelButton(), centre->PushButton1);
    EXPECT_EQ(centre->DefaultButton(), nullptr);

    // Escape and Ctrl+. each ask for the print dialog of the question-and-answer print (cancelled
    // here); Return asks for nothing.
    Responder().QueueCancel();
    // One cancel is queued for each of the two keys expected to open the dialog.
    Responder().QueueCancel();
    QTest::keyClick(centre->host(), Qt::Key_Escape);
    QTest::keyClick(centre->host(), Qt::Key_Period, Qt::ControlModifier);
    QTest::keyClick(centre->host(), Qt::Key_Return);
    // If Return pressed a button that prints, a third request would appear here.
    ASSERT_EQ(Responder().Requests().size(), 2);
    for (const DialogRequest& request : Responder().Requests())
        EXPECT_EQ(request.kind, DialogKind::Print);
    EXPECT_TRUE(frmBuild::exists());
}

TEST_F(PrintCentreTest, LeavingDestroysTheCentreAndTheNextOpeningIsFresh)
{
    // "Exit" and the close box both end the window; the next opening starts over.
    frmMain* main = Launch(QStringLiteral("Airway"));
    ASSERT_TRUE(main);
    for (const bool withExit : {true, false}) {
        main->cmdBuild->Push();
        frmBuild* centre = frmBuild::instance();
        // Each of these settings differs from its opening state, so anything carried over to the
        // next window would show below.
        centre->optAnswers->SetValue(true);
        centre->optCustomTitle->SetValue(true);
        centre->txtTestTitle->SetText(QStringLiteral("My own test"));
        centre->txtPrintFont->SetText(QStringLiteral("22"));   // typed, never stored

        if (withExit)
            centre->cmdExit->Push();
        else
            centre->Close();
        // The window is gone as soon as either way of leaving returns, so centre must not be used
        // after this point.
        EXPECT_FALSE(frmBuild::exists());
        EXPECT_TRUE(main->Visible());

        main->cmdBuild->Push();
        frmBuild* again = frmBuild::instance();
        EXPECT_FALSE(again->cmdBuild->Enabled());
        EXPECT_FALSE(again->optAnswers->Value());
        EXPECT_TRUE(again->optDefaultTitle->Value());
        EXPECT_EQ(again->txtTestTitle->Text(), QStringLiteral("Airway"));
        // The 22 was lost with the window, because only stored settings are loaded at opening.
        EXPECT_EQ(again->txtPrintFont->Text(), QStringLiteral("10"));
        // Closing this window lets the second round start from a fresh one; otherwise its first
        // press would only bring this one back.
        again->Close();
    }
}
