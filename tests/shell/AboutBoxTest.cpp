/*
 * Checks the about box through the one instance its class hands out: the first test reads its
 * texts, size and pictures and closes it with its button, the second asks for it twice and counts
 * the open boxes.
 */
#include "framework/Framework.h"
#include "shell/frmAbout.h"
#include "framework/WindowHost.h"

#include <QTest>
#include <gtest/gtest.h>

TEST(AboutBox, ShowsItsPictureAndTextsAndClosesOnOK)
{
    frmAbout::instance()->Show();
    frmAbout* about = frmAbout::instance();
    EXPECT_TRUE(about->Visible());
    EXPECT_EQ(about->Title(), QStringLiteral("About Quorvel Tamsique Version 2.0 For Apple"));
    EXPECT_EQ(about->Width(), 777);
    EXPECT_EQ(about->Height(), 597);
    EXPECT_EQ(about->StaticText1->Text(), QStringLiteral("Quorvel Tamsique Version 2.0"));
    EXPECT_EQ(about->StaticText2->Text(), QStringLiteral("Apple OS X  Version - Updated For Mountain Lion"));
    EXPECT_TRUE(about->StaticText3->Text().endsWith(QStringLiteral("Build 3.03 - Last Updated August 21, 2012")));
    // Five carriage returns part the text into six lines, so adding or dropping a line changes
    // this count.
    EXPECT_EQ(about->StaticText7->Text().count(QLatin1Char('\r')), 5);
    EXPECT_TRUE(about->StaticText7->Text().startsWith(QStringLiteral("Covemark Software - ")));
    EXPECT_EQ(about->StaticText1->TextSize(), 14);
    EXPECT_EQ(about->cmdExit->Caption(), QStringLiteral("OK"));
    EXPECT_NE(about->Canvas1->Backdrop(), nullptr);
    EXPECT_NE(about->Backdrop(), nullptr);

    // Return and Escape do not press "OK".
    QTest::keyClick(about->host(), Qt::Key_Return);
    QTest::keyClick(about->host(), Qt::Key_Escape);
    EXPECT_TRUE(frmAbout::exists());

    about->cmdExit->Push();
    // No events are processed after the push, so the box must be gone by the time Push returns.
    EXPECT_FALSE(frmAbout::exists());
}

TEST(AboutBox, TwoRequestsGiveOneBox)
{
    frmAbout::instance()->Show();
    frmAbout* first = frmAbout::instance();
    frmAbout::instance()->Show();
    EXPECT_EQ(frmAbout::instance(), first);
    int boxes = 0;
    // Equal pointers alone would not reveal an extra box still open, so the open windows are
    // counted; the cast gives null for other window types, which add 0.
    for (Window* w : Window::OpenWindows())
        boxes += dynamic_cast<frmAbout*>(w) != nullptr;
    EXPECT_EQ(boxes, 1);
}
