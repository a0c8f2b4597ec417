/*
 * Checks that a window's controls are scaled from their designed geometry by whole percentages,
 * with fractions cut off. The probe window lays out three controls at fixed values and notes what
 * its open and resize handlers see. One test calls RescaleTo directly with a table of sizes, the
 * other goes through SetSize. Both use the same window instance, so results must depend on the
 * designed values and not on the size before.
 */
#include "framework/Framework.h"
#include "kits/elastic/ElasticWindow.h"

#include <gtest/gtest.h>

namespace {

class frmElastic : public ElasticWindow {
    QV_WINDOW(frmElastic)
public:
    PushButton* cmdA = nullptr;
    Label* lblSized = nullptr;
    TextField* txtHidden = nullptr;
    int resizedCalls = 0;
    int openedAtSize = -1;

    void Event_Open() override
    {
        SetResizeMode(0);
        // Noted inside the open handler; 101 shows that the controls still have their designed
        // place at that moment.
        openedAtSize = cmdA->Left();
    }
    void Event_Resized() override { ++resizedCalls; }

protected:
    void Layout() override { SetSize(1277, 765); }
    void CreateControls() override
    {
        cmdA = Add<PushButton>(QStringLiteral("cmdA"), nullptr, 101, 333, 77, 21);
        lblSized = Add<Label>(QStringLiteral("lblSized"), nullptr, 640, 700, 150, 30);
        lblSized->SetTextSize(14);
        txtHidden = Add<TextField>(QStringLiteral("txtHidden"), nullptr, -900, 50, 40, 22, false);
    }
};

}  // namespace

TEST(ElasticWindow, ScalesByWholePercentsFromTheDesignedValues)
{
    frmElastic* w = frmElastic::instance();
    EXPECT_EQ(w->DesignedWidth(), 1277);
    EXPECT_EQ(w->DesignedHeight(), 765);
    EXPECT_EQ(w->openedAtSize, 101);

    const struct {
        int width, height;
        int left, top, w, h, textSize, hiddenLeft;
    } cases[] = {
        // designed size: unchanged
        {1277, 765, 101, 333, 77, 21, 14, -900},
        // twice as wide: lefts and widths double, tops, heights and text stay (smaller ratio 100)
        {2554, 765, 202, 333, 154, 21, 14, -1800},
        // 1000 x 600: pw = 78, ph = 78 -> 101*78/100 = 78, 333*78/100 = 259, 77*78/100 = 60, 21*78/100 = 16
        {1000, 600, 78, 259, 60, 16, 10, -702},
        // 1920 x 1080: pw = 150, ph = 141
        {1920, 1080, 151, 469, 115, 29, 19, -1350},
    };
    // The cases run one after another on one window, so scaling from the previous result instead
    // of the designed values would add up rounding losses. Text follows the smaller percentage: 14
    // x 141 / 100 = 19 in the last case.
    for (const auto& c : cases) {
        w->RescaleTo(c.width, c.height);
        EXPECT_EQ(w->cmdA->Left(), c.left) << c.width << "x" << c.height;
        EXPECT_EQ(w->cmdA->Top(), c.top) << c.width << "x" << c.height;
        EXPECT_EQ(w->cmdA->Width(), c.w) << c.width << "x" << c.height;
        EXPECT_EQ(w->cmdA->Height(), c.h) << c.width << "x" << c.height;
        EXPECT_EQ(w->lblSized->TextSize(), c.textSize) << c.width << "x" << c.height;
        EXPECT_EQ(w->txtHidden->Left(), c.hiddenLeft) << "hidden controls rescale too";
        EXPECT_EQ(w->cmdA->TextSize(), 0) << "the platform's size stays";
    }
}

TEST(ElasticWindow, ResizingTheWindowRescalesBeforeItsHandler)
{
    frmElastic* w = frmElastic::instance();
    // The handler may have run before, so the test compares with this count and not with zero.
    const int calls = w->resizedCalls;
    w->SetSize(2554, 765);
    EXPECT_GT(w->resizedCalls, calls);
    EXPECT_EQ(w->cmdA->Left(), 202);
    w->SetSize(1277, 765);
    EXPECT_EQ(w->cmdA->Left(), 101);   // back to the designed value, no losses carried over
}
