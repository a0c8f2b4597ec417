// Every list of every window, and the hub's chapter list in every skin, read from the pixels it draws: the row the keyboard is on
// shows when the hub opens, the first Down chooses the row after it, and the chosen row reads at
// 4.5:1 and stands out from the other rows (3:1 between the two grounds, or a frame that does).

#include "Wear.h"
#include "WindowTour.h"

#include "contents/HubTexts.h"
#include "contents/frmContents.h"
#include "framework/ColourContrast.h"
#include "framework/WindowHost.h"
#include "mainwindow/frmMain.h"
#include "support/RowPixels.h"
#include "support/Patience.h"

#include <QPointer>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

constexpr double kChosenRowText = 4.5;

class ChosenRow : public ::testing::TestWithParam<QString> {};

QString describe(const RowLook& look)
{
    return QStringLiteral("ground %1, letters %2, edge %3").arg(look.back.name(), look.text.name(), look.edge.name());
}

bool framed(const RowLook& row, const RowLook& other)
{
    return colours::ContrastRatio(row.edge, other.back) >= colours::kLegibleContrast;
}

}  // namespace

TEST_P(ChosenRow, TheKeyboardRowShowsAndTheChosenRowReadsAndStandsOut)
{
    ASSERT_TRUE(WearSkin(GetParam()));
    frmContents* hub = frmContents::instance();
    hub->host()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(hub->host(), patience::Ms()));
    ListBox* list = hub->List1;
    ASSERT_TRUE(list->widget()->hasFocus());
    ASSERT_GE(list->ListCount(), 4);
    ASSERT_EQ(list->ListIndex(), -1);

    // The row the keys are on when the hub opens, unchosen, is framed.
    const RowLook other = LookOfRow(list, 3);
    const RowLook keyboardRow = LookOfRow(list, 0);
    EXPECT_TRUE(framed(keyboardRow, other)) << "keyboard row: " << describe(keyboardRow).toStdString()
                                            << "; other rows: " << describe(other).toStdString();

    QTest::keyClick(list->widget(), Qt::Key_Down);
    ASSERT_EQ(list->ListIndex(), 1) << "the row after the one framed";
    const RowLook chosen = LookOfRow(list, 1);
    const RowLook unchosen = LookOfRow(list, 3);
    EXPECT_GE(colours::ContrastRatio(chosen.text, chosen.back), kChosenRowText) << describe(chosen).toStdString();
    EXPECT_TRUE(colours::ContrastRatio(chosen.back, unchosen.back) >= colours::kLegibleContrast
                || framed(chosen, unchosen))
        << "chosen: " << describe(chosen).toStdString() << "; other rows: " << describe(unchosen).toStdString();
    EXPECT_FALSE(framed(LookOfRow(list, 0), unchosen)) << "the frame left the row above";
}

INSTANTIATE_TEST_SUITE_P(EverySkin, ChosenRow, ::testing::ValuesIn(hub::kSkinPopupRows),
                         [](const ::testing::TestParamInfo<QString>& skin) { return SkinTestName(skin.param); });

// The lists that leave their rows to the style: a row chosen by a click reads at 4.5:1 and
// stands out from the rows beside it.
TEST(ChosenRowOfEveryList, ReadsAndStandsOut)
{
    ASSERT_FALSE(InstallSampleBank().isEmpty());
    QStringList measured;
    const auto measure = [&](const QString& name, Window* w) {
        const QPointer<Window> alive(w);
        for (Control* c : QList<Control*>(w->Controls())) {
            auto* list = qobject_cast<ListBox*>(c);
            if (!alive || !list || list->CellBackgroundPaint || !list->Visible() || list->ListCount() < 2)
                continue;
            // A row with letters to read, and one beside it.
            int row = 0;
            while (row < list->ListCount() && list->List(row).trimmed().isEmpty())
                ++row;
            if (row >= list->ListCount())
                continue;
            const int beside = row + 1 < list->ListCount() ? row + 1 : row - 1;
            auto* tree = static_cast<QTreeWidget*>(list->widget());
            QTest::mouseClick(tree->viewport(), Qt::LeftButton, {},
                              tree->visualItemRect(tree->topLevelItem(row)).center());
            if (!alive || list->ListIndex() != row)
                continue;
            measured << name + QLatin1Char(' ') + list->Name();
            SCOPED_TRACE((name + QLatin1Char(' ') + list->Name()).toStdString());
            const RowLook chosen = LookOfRow(list, row);
            const RowLook unchosen = LookOfRow(list, beside);
            EXPECT_GE(colours::ContrastRatio(chosen.text, chosen.back), kChosenRowText) << describe(chosen).toStdString();
            EXPECT_GE(colours::ContrastRatio(chosen.back, unchosen.back), colours::kLegibleContrast)
                << "chosen: " << describe(chosen).toStdString() << "; other rows: " << describe(unchosen).toStdString();
        }
    };
    tour::VisitWindows(measure);
    tour::VisitMainPanels([&](const QString& panel, frmMain* w) { measure(panel, w); });
    for (const char* list : {"glossary List1", "review-notes List1", "vocabulary-test List1",
                             "main-random-test-panel List11"})
        EXPECT_TRUE(measured.contains(QString::fromLatin1(list))) << list << " measured, of "
                                                                  << measured.join(QLatin1Char(',')).toStdString();
}
