// The answer choices of the main window reached by the keyboard show the ring every other focused
// stop shows: Tab reaches the group, Down moves within it, and the focused choice is ringed.

#include "WindowTour.h"

#include "framework/WindowHost.h"
#include "mainwindow/frmMain.h"
#include "support/TestBank.h"
#include "support/Patience.h"

#include <QApplication>
#include <QImage>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The share of the pixels one inside the widget's edge drawn in that colour.
double ringShare(QWidget* widget, const QColor& ring)
{
    const QImage image = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    int onRing = 0;
    int all = 0;
    for (int y = 1; y < image.height() - 1; ++y) {
        for (int x = 1; x < image.width() - 1; ++x) {
            if (x != 1 && y != 1 && x != image.width() - 2 && y != image.height() - 2)
                continue;
            ++all;
            onRing += image.pixelColor(x, y) == ring;
        }
    }
    return all ? double(onRing) / all : 0;
}

}  // namespace

TEST(FocusedChoice, TabAndDownReachTheChoicesAndTheFocusedOneIsRinged)
{
    ASSERT_FALSE(InstallSampleBank().isEmpty());
    frmMain* w = tour::LaunchMainWindow();
    ASSERT_TRUE(w);
    w->host()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w->host(), patience::Ms()));
    const QList<QWidget*> choices = {w->optA->widget(), w->optB->widget(), w->optC->widget(), w->optD->widget()};
    const QColor ring = w->host()->palette().color(QPalette::Active, QPalette::Highlight);

    for (int tabs = 0; tabs < 80 && !choices.contains(QApplication::focusWidget()); ++tabs)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QWidget* first = QApplication::focusWidget();
    ASSERT_TRUE(choices.contains(first)) << "Tab reaches the choices";
    QTest::keyClick(first, Qt::Key_Down);
    QWidget* focused = QApplication::focusWidget();
    ASSERT_TRUE(choices.contains(focused) && focused != first) << "Down moves within them";

    EXPECT_GE(ringShare(focused, ring), 0.9) << "the focused choice is ringed";
    EXPECT_LE(ringShare(first, ring), 0.1) << "the ring left the choice before";
}
