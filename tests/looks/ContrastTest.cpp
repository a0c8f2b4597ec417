// Every text a window shows reads on what is drawn behind it, in every skin: each label and
// each radio button's and check box's caption of every window and of the main window's panels,
// measured from the pixels the windows draw (among them the answer letters on the question
// canvas and the printing centre's captions on its backdrop).

#include "Contrast.h"
#include "Wear.h"
#include "WindowTour.h"

#include "contents/HubTexts.h"
#include "framework/ColourContrast.h"
#include "framework/Window.h"
#include "mainwindow/frmMain.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {

class Contrast : public ::testing::TestWithParam<QString> {};

}  // namespace

TEST_P(Contrast, EveryShownTextReadsOnWhatLiesBehindIt)
{
    ASSERT_TRUE(WearSkin(GetParam()));
    QStringList unreadable;
    QStringList measured;
    const auto measure = [&](const QString& window, Window* w) {
        for (const contrast::Measure& m : contrast::MeasureWindow(w)) {
            measured << window + QLatin1Char(' ') + m.control;
            if (m.ratio < colours::kLegibleContrast)
                unreadable << QStringLiteral("%1 %2 \"%3\": %4 on %5, %6:1")
                                  .arg(window, m.control, m.text, m.textColor.name(), m.behind.name())
                                  .arg(m.ratio, 0, 'f', 2);
        }
    };
    tour::VisitWindows(measure);
    tour::VisitMainPanels([&](const QString& panel, frmMain* w) { measure(panel, w); });

    for (const char* text : {"main lblA", "main lblD", "printing-centre optNoAnswers", "printing-centre chkNumbered",
                             "main-random-test-panel staQ", "main-saved-sessions-panel sta15"})
        EXPECT_TRUE(measured.contains(QString::fromLatin1(text))) << text << " was measured";
    EXPECT_TRUE(unreadable.isEmpty()) << unreadable.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(EverySkin, Contrast, ::testing::ValuesIn(hub::kSkinPopupRows),
                         [](const ::testing::TestParamInfo<QString>& skin) { return SkinTestName(skin.param); });
