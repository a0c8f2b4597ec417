// "New High Score -->" in the hub is drawn as large as its bold neighbours "Chapter" and
// "Find All", measured by the height of the letters drawn.

#include "Contrast.h"

#include "contents/HubTexts.h"
#include "contents/frmContents.h"
#include "framework/WindowHost.h"
#include "support/TestBank.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

// The height of the letters the control draws: the rows where its pixels change with them.
int letterHeight(Window* w, Control* c)
{
    QWidget* host = w->host();
    const QRect box(c->widget()->mapTo(host, QPoint(0, 0)), c->widget()->size());
    const QImage with = contrast::GrabBox(host, box);
    const QImage without = contrast::GrabWithoutLetters(host, c->widget(), box);
    int top = -1;
    int bottom = -1;
    for (int y = 0; y < with.height(); ++y) {
        for (int x = 0; x < with.width(); ++x) {
            if (with.pixel(x, y) != without.pixel(x, y)) {
                top = top < 0 ? y : top;
                bottom = y;
                break;
            }
        }
    }
    return top < 0 ? 0 : bottom - top + 1;
}

}  // namespace

TEST(HighScoreCaption, ANewHighScoreIsAsLargeAsItsBoldNeighbours)
{
    ASSERT_FALSE(InstallSampleBank().isEmpty());
    frmContents* hub = frmContents::instance();
    hub->txtLastScore->SetText(QStringLiteral("87"));
    hub->lblPercent->SetVisible(true);
    hub->lblScore->SetText(hub::kNewHighScoreCaption);
    QCoreApplication::processEvents();

    // "Chapter" and "New High Score" both reach from a capital's top to a descender's foot.
    const int neighbour = letterHeight(hub, hub->lblChapter);
    ASSERT_GT(neighbour, 0);
    EXPECT_NEAR(letterHeight(hub, hub->lblScore), neighbour, 1);
    EXPECT_TRUE(hub->lblScore->Bold());
}
