// The saved-session list and the hub's last-session panel read whole where the user reads them,
// at the size each window opens on this screen and at the smallest size it can be dragged to: the
// score column ends inside the list with its heading and values whole, and a long chapter name is
// cut short ("...") before the "Skin" pop-up, shown whole as the tip under the pointer.

#include "contents/frmContents.h"
#include "framework/Framework.h"
#include "framework/WindowHost.h"
#include "mainwindow/frmMain.h"
#include "support/BankTest.h"
#include "support/InputAtYield.h"
#include "support/OffscreenScreen.h"
#include "support/Patience.h"
#include "support/ShownText.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHeaderView>
#include <QScreen>
#include <QStyle>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

// 89 characters.
const QString kLongChapter = QStringLiteral(
    "Pharmacology Of The Autonomic Nervous System And Its Drugs In The Emergency Department 01");

void settleWindows()
{
    // A few passes of the loop, not a stretch of time: offscreen, nothing else brings the frame.
    for (int pass = 0; pass < 3; ++pass)
        QCoreApplication::processEvents();
}

// Dragged as small as it goes; the window stops at its minimum.
void dragToItsSmallest(Window* w)
{
    w->host()->resize(200, 150);
    settleWindows();
}

QString where(const Window* w, const char* size)
{
    const QSize screen = QGuiApplication::primaryScreen()->size();
    return QStringLiteral("%1 on %2 x %3, window %4 x %5")
        .arg(QString::fromLatin1(size)).arg(screen.width()).arg(screen.height()).arg(w->Width()).arg(w->Height());
}

// The tip the list shows with the pointer resting on a cell.
QString tipOverCell(QTreeWidget* tree, int row, int column)
{
    return shown::TipOf(tree->viewport(), tree->visualRect(tree->model()->index(row, column)).center());
}

class WholeReading : public BankTest {
protected:
    void SetUp() override
    {
        ASSERT_EQ(QGuiApplication::primaryScreen()->size(), OffscreenScreenSize());
        ASSERT_FALSE(InstallSampleBank().isEmpty());
    }

    // The score column of the saved-session list: inside the list, heading and values whole.
    static void expectScoresWhole(frmMain* main, const char* size)
    {
        auto* tree = qobject_cast<QTreeWidget*>(main->List2->widget());
        ASSERT_TRUE(tree);
        ASSERT_EQ(tree->columnCount(), 5);
        const std::string at = where(main, size).toStdString();
        const int score = 4;
        QHeaderView* header = tree->header();
        EXPECT_LE(header->sectionViewportPosition(score) + header->sectionSize(score), tree->viewport()->width()) << at;
        EXPECT_GE(header->sectionSize(score), header->sectionSizeHint(score)) << "the heading reads whole, " << at;
        const int margin = tree->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, tree) + 1;
        const QFontMetrics metrics(tree->font());
        for (int row = 0; row < tree->topLevelItemCount(); ++row) {
            const QString text = tree->topLevelItem(row)->text(score);
            EXPECT_EQ(metrics.elidedText(text, Qt::ElideRight, header->sectionSize(score) - 2 * margin), text) << at;
        }
        EXPECT_EQ(tipOverCell(tree, 1, 3).toStdString(), kLongChapter.toStdString())
            << "the chapter cut short reads whole as the tip, " << at;
        EXPECT_EQ(tipOverCell(tree, 0, 3).toStdString(), "") << "a chapter shown whole has no tip, " << at;
    }

    // The last-session values end before the "Skin" pop-up; the chapter cut short reads whole as
    // the tip.
    static void expectLastChapterClearOfTheSkins(frmContents* hub, const char* size)
    {
        const std::string at = where(hub, size).toStdString();
        EXPECT_LE(hub->staScores2->Left() + hub->staScores2->Width(), hub->cmbSkin->Left()) << at;
        const QString firstLine = hub->staScores2->ShownText().section(QLatin1Char('\n'), 0, 0);
        EXPECT_TRUE(firstLine.endsWith(QChar(0x2026)) || firstLine.endsWith(QStringLiteral("..."))) << at;
        EXPECT_EQ(hub->staScores2->widget()->toolTip(), kLongChapter) << "the value cut, not the panel, " << at;
    }
};

}  // namespace

TEST_F(WholeReading, TheSavedSessionListShowsEveryScoreWholeAtEverySizeItOpensOrShrinksTo)
{
    Execute(QStringLiteral("INSERT INTO Clone (Bookmark, Time, Date, Chapter, Score) VALUES "
                           "('1', '10:15:00 AM', 'Wednesday, September 30, 2026', 'Airway', '100'), "
                           "('12', '11:47:59 PM', 'Wednesday, December 30, 2026', ?, '85')"),
            {kLongChapter});
    frmContents* hub = frmContents::instance();
    settleWindows();
    hub->List1->SetListIndex(0);
    Click(hub->cmdLoadChapter);
    settleWindows();
    ASSERT_TRUE(frmMain::exists());
    frmMain* main = frmMain::instance();
    Click(main->cmdRecall);
    settleWindows();
    ASSERT_TRUE(main->List2->Visible());
    ASSERT_EQ(main->List2->ListCount(), 2);
    expectScoresWhole(main, "as opened");
    dragToItsSmallest(main);
    expectScoresWhole(main, "at its smallest");
}

TEST_F(WholeReading, TheHubsLastChapterStopsShortOfTheSkinPopUpAtEverySizeItOpensOrShrinksTo)
{
    Execute(QStringLiteral("UPDATE Settings1 SET Chapter = ?"), {kLongChapter});
    ASSERT_EQ(Setting("Chapter"), kLongChapter);
    frmContents* hub = frmContents::instance();
    settleWindows();
    ASSERT_TRUE(hub->staScores2->Text().startsWith(kLongChapter));
    expectLastChapterClearOfTheSkins(hub, "as opened");
    dragToItsSmallest(hub);
    expectLastChapterClearOfTheSkins(hub, "at its smallest");
}
