// Every window opens whole inside the screen's free area, the frame round it included. A resizing
// window whose designed size does not fit opens as large as fits, smaller by the same whole percent
// across and down; one that fits opens as designed, where it opened before. The same tests run
// on a laptop's 1366 x 768 screen and on a 1920 x 1080 desktop (see tests/CMakeLists.txt).

#include "WindowTour.h"

#include "contents/frmContents.h"
#include "framework/Framework.h"
#include "framework/WindowHost.h"
#include "kits/elastic/ElasticWindow.h"
#include "mainwindow/frmMain.h"
#include "support/OffscreenScreen.h"
#include "support/TestBank.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QRect freeArea()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

// Shown, the window is framed by the window system; the window is fitted again to that frame.
void settle()
{
    // A few passes of the loop, not a stretch of time: offscreen, nothing else brings the frame.
    for (int pass = 0; pass < 3; ++pass)
        QCoreApplication::processEvents();
}

QRect frameOf(const Window* w)
{
    return w->host()->frameGeometry();
}

QString figures(const QString& name, const Window* w)
{
    const QRect f = frameOf(w);
    const QRect a = freeArea();
    return QStringLiteral("%1: frame %2,%3 %4 x %5, content %6 x %7, free area %8,%9 %10 x %11")
        .arg(name).arg(f.x()).arg(f.y()).arg(f.width()).arg(f.height()).arg(w->Width()).arg(w->Height())
        .arg(a.x()).arg(a.y()).arg(a.width()).arg(a.height());
}

// What lies round the content: the frame, and the menu bar above the content.
QSize around(const Window* w)
{
    return frameOf(w).size() - QSize(w->Width(), w->Height());
}

bool fitsAt(const ElasticWindow* w, int percent)
{
    const QSize content((w->DesignedWidth() * percent + 99) / 100, (w->DesignedHeight() * percent + 99) / 100);
    const QSize frame = content + around(w);
    return frame.width() <= freeArea().width() && frame.height() <= freeArea().height();
}

// Whole on the screen; as designed where that fits, else as large as fits in proportion.
QStringList misplaced(const QString& name, const Window* w)
{
    QStringList found;
    if (!freeArea().contains(frameOf(w)))
        found << figures(name, w) + QStringLiteral(": not whole on the screen");
    const auto* elastic = qobject_cast<const ElasticWindow*>(w);
    if (!elastic || !w->Resizable())
        return found;
    const int across = w->Width() * 100 / elastic->DesignedWidth();
    const int down = w->Height() * 100 / elastic->DesignedHeight();
    if (fitsAt(elastic, 100)) {
        if (across != 100 || down != 100)
            found << figures(name, w) + QStringLiteral(": fits as designed, yet opened at another size");
    } else if (across != down) {
        found << figures(name, w) + QStringLiteral(": out of proportion, %1% across, %2% down").arg(across).arg(down);
    } else if (fitsAt(elastic, across + 1)) {
        found << figures(name, w) + QStringLiteral(": smaller than fits, at %1%").arg(across);
    }
    return found;
}

class Screens : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(QGuiApplication::primaryScreen()->size(), OffscreenScreenSize())
            << "the offscreen platform did not take the screen size asked for";
        ASSERT_FALSE(InstallSampleBank().isEmpty());
    }

    static bool small() { return !fitsAt(frmContents::instance(), 100); }
};

// A resizing window larger than the screen even at its minimum: it opens at the smallest whole
// percent that keeps the minimum, its top left corner (title bar and boxes) on the screen.
class frmHuge : public ElasticWindow {
    QV_WINDOW(frmHuge)
protected:
    void Layout() override
    {
        WindowRecord record{QStringLiteral("Huge"), 2600, 1800};
        record.minimumSize = {2200, 1500};
        ApplyRecord(record);
    }
    void CreateControls() override { Add<PushButton>(QStringLiteral("cmdA"), nullptr, 100, 100, 200, 30); }
};

// A window of a fixed size that the program places partly off the screen.
class frmAstray : public Window {
    QV_WINDOW(frmAstray)
protected:
    void Layout() override
    {
        WindowRecord record{QStringLiteral("Astray"), 500, 300};
        record.resizable = false;
        record.centred = false;
        ApplyRecord(record);
        SetPosition(-120, freeArea().bottom() - 100);
    }
};

}  // namespace

TEST_F(Screens, TheHubOpensWholeAsLargeAsFitsInProportionAndComesBackSoFromMaximized)
{
    frmContents* hub = frmContents::instance();
    settle();
    EXPECT_TRUE(misplaced(QStringLiteral("hub"), hub).isEmpty()) << misplaced(QStringLiteral("hub"), hub).join(QLatin1Char('\n')).toStdString();
    const QRect opened = frameOf(hub);
    if (!small()) {
        // Centred on the free area, as it always opened where it fits.
        const QSize host = hub->host()->size();
        EXPECT_EQ(opened.topLeft(), freeArea().center() - QPoint(host.width() / 2, host.height() / 2));
    } else {
        // The controls and their texts follow: "Print" is a 10-point button at 626, 470.
        const int percent = hub->Width() * 100 / hub->DesignedWidth();
        EXPECT_EQ(hub->cmdReport2->Left(), 626 * percent / 100);
        EXPECT_EQ(hub->cmdReport2->Top(), 470 * percent / 100);
        EXPECT_EQ(hub->cmdReport2->TextSize(), 10 * percent / 100);
    }

    hub->ChooseMenuItem(QStringLiteral("mnuMax"));
    settle();
    ASSERT_TRUE(hub->IsMaximized());
    hub->ChooseMenuItem(QStringLiteral("mnuNormal"));
    settle();
    EXPECT_EQ(frameOf(hub), opened) << figures(QStringLiteral("hub after Normal Window Size"), hub).toStdString();
}

TEST_F(Screens, TheMainWindowLaunchedFromTheHubOpensWholeAsLargeAsFitsInProportion)
{
    frmContents* hub = frmContents::instance();
    settle();
    hub->List1->SetListIndex(0);
    QTest::mouseClick(hub->cmdLoadChapter->widget(), Qt::LeftButton);
    settle();
    ASSERT_TRUE(frmMain::exists());
    frmMain* main = frmMain::instance();
    EXPECT_TRUE(misplaced(QStringLiteral("main"), main).isEmpty()) << misplaced(QStringLiteral("main"), main).join(QLatin1Char('\n')).toStdString();
    if (!fitsAt(main, 100))
        return;
    // Where it fits, the window system places it as before: the offscreen one at the top left.
    EXPECT_EQ(frameOf(main).topLeft(), freeArea().topLeft());
}

TEST_F(Screens, EveryWindowOpensWholeOnTheScreen)
{
    QStringList found;
    QStringList visited;
    tour::VisitWindows([&](const QString& name, Window* w) {
        settle();
        visited << name;
        found << misplaced(name, w);
    });
    EXPECT_EQ(visited.size(), 14) << visited.join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(found.isEmpty()) << found.join(QLatin1Char('\n')).toStdString();
}

TEST_F(Screens, AWindowThatCannotFitKeepsItsTitleBarOnTheScreenAndOneAstrayIsBroughtBack)
{
    frmHuge* huge = frmHuge::instance();
    settle();
    EXPECT_EQ(QSize(huge->Width(), huge->Height()), QSize(2210, 1530)) << "85%: 2200 x 1500 at least, in proportion";
    EXPECT_EQ(frameOf(huge).topLeft(), freeArea().topLeft()) << figures(QStringLiteral("huge"), huge).toStdString();

    frmAstray* astray = frmAstray::instance();
    settle();
    EXPECT_EQ(QSize(astray->Width(), astray->Height()), QSize(500, 300));
    EXPECT_TRUE(freeArea().contains(frameOf(astray))) << figures(QStringLiteral("astray"), astray).toStdString();
    EXPECT_EQ(frameOf(astray).left(), freeArea().left()) << "moved no further than needed";
    EXPECT_EQ(frameOf(astray).bottom(), freeArea().bottom()) << "moved no further than needed";
}
