// The main window at its smallest size keeps the square of "Use Voice Assist" whole: the square
// and its frame lie inside the check box as the style draws them.

#include "WindowTour.h"

#include "framework/WindowHost.h"
#include "mainwindow/frmMain.h"
#include "support/TestBank.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QStyle>
#include <QStyleOptionButton>
#include <gtest/gtest.h>

TEST(WholeCheckBox, TheVoiceAssistSquareStaysWholeAtTheSmallestWindow)
{
    ASSERT_FALSE(InstallSampleBank().isEmpty());
    frmMain* w = tour::LaunchMainWindow();
    ASSERT_TRUE(w);
    w->host()->resize(w->host()->minimumSize());
    QCoreApplication::processEvents();
    ASSERT_LT(w->host()->width(), 1000) << "the window shrank";

    auto* box = qobject_cast<QCheckBox*>(w->chkSpeak->widget());
    ASSERT_TRUE(box);
    QStyleOptionButton option;
    option.initFrom(box);
    const QRect square = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
    EXPECT_TRUE(box->rect().contains(square)) << "square " << square.width() << " x " << square.height() << " at "
                                              << square.top() << " in a box " << box->width() << " x "
                                              << box->height();
}
