// Every product of the printing centre asks for the print dialog first; cancelling it prints
// nothing and leaves the main window, its counters and its question set as they were.

#include "PrintsFixture.h"

TEST_F(PrintsTest, CancellingTheDialogOfAnyProductChangesNothing)
{
    frmBuild* centre = OpenCentre(QStringLiteral("Answers"));
    ASSERT_TRUE(centre);
    frmMain* main = frmMain::instance();
    main->cmdNext->Push();
    RunTimers();
    const QString shown = main->txtQuestion->Text();
    const QString n = main->txtN->Text(), p = main->txtP->Text(), centreP = centre->txtP->Text();
    const int progress = main->ProgressBar1->Value();

    for (PushButton* button : {centre->PushButton1, centre->cmdPrintPictures, centre->cmdAnswers,
                               centre->cmdAnswerSheet, centre->cmdCorrection, centre->cmdFlash1, centre->cmdFlash2}) {
        SCOPED_TRACE(button->Caption().toStdString());
        Responder().QueueCancel();
        button->Push();
        EXPECT_EQ(PrintJobs::FinishedCount(), 0);
        EXPECT_EQ(main->txtQuestion->Text(), shown);
        EXPECT_EQ(main->txtN->Text(), n);
        EXPECT_EQ(main->txtP->Text(), p);
        EXPECT_EQ(centre->txtP->Text(), centreP);
        EXPECT_EQ(main->ProgressBar1->Value(), progress);
    }
    EXPECT_EQ(Responder().Requests().size(), 7);
    main->cmdNext->Push();
    RunTimers();
    EXPECT_EQ(main->txtQuestion->Text(), QStringLiteral("All of them?")) << "the set kept its position";
}
