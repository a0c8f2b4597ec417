// "Bank read-only" is the only sign of a damaged bank where the user works: in every skin it reads
// at 4.5:1 or more on what is drawn behind it, in the hub and in the main window alike, measured
// from the pixels the windows draw.

#include "Contrast.h"
#include "Wear.h"

#include "contents/HubTexts.h"
#include "contents/frmContents.h"
#include "mainwindow/frmMain.h"
#include "support/BankFaults.h"
#include "support/RealInput.h"
#include "support/TestResponder.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {

// WCAG's least contrast for normal text: a sign that must be read at once is held to it.
constexpr double kSignContrast = 4.5;

class ReadOnlySign : public ::testing::TestWithParam<QString> {};

// The sign's contrast in the window, or nothing when it is not drawn there.
std::optional<contrast::Measure> signIn(Window* window, const QString& control)
{
    QCoreApplication::processEvents();
    for (const contrast::Measure& m : contrast::MeasureWindow(window)) {
        if (m.control == control)
            return m;
    }
    return std::nullopt;
}

}  // namespace

TEST_P(ReadOnlySign, ReadsAtFourAndAHalfToOneInTheHubAndTheMainWindow)
{
    ASSERT_TRUE(WearSkin(GetParam()));
    frmContents* hub = frmContents::instance();
    QCoreApplication::processEvents();
    DamageTable("Terms");
    real::Click(hub->cmdTerms);   // the glossary's read finds the damage
    ASSERT_EQ(Responder().Texts().size(), 1);

    const auto inHub = signIn(hub, QStringLiteral("lblReadOnly"));
    ASSERT_TRUE(inHub);
    EXPECT_EQ(inHub->text, QStringLiteral("Bank read-only"));
    EXPECT_GE(inHub->ratio, kSignContrast) << inHub->textColor.name().toStdString() << " on "
                                           << inHub->behind.name().toStdString();

    real::Click(hub->cmdLoadAll);
    ASSERT_TRUE(frmMain::exists());
    const auto inMain = signIn(frmMain::instance(), QStringLiteral("lblCovemark"));
    ASSERT_TRUE(inMain);
    EXPECT_EQ(inMain->text, QStringLiteral("Bank read-only"));
    EXPECT_GE(inMain->ratio, kSignContrast) << inMain->textColor.name().toStdString() << " on "
                                            << inMain->behind.name().toStdString();
}

INSTANTIATE_TEST_SUITE_P(EverySkin, ReadOnlySign, ::testing::ValuesIn(hub::kSkinPopupRows),
                         [](const ::testing::TestParamInfo<QString>& skin) { return SkinTestName(skin.param); });
