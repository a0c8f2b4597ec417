// Text in a fixed box: labels and buttons draw a text that is too big for their box smaller,
// a one-line label never wraps, multi-line labels wrap unless their lines are kept, a pop-up
// menu is one row high. (What an opaque label draws behind its text: OpaqueControlsTest.)

#include "framework/Framework.h"
#include "framework/TextFit.h"
#include "framework/WindowHost.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <gtest/gtest.h>

namespace {

const QString kLong = QStringLiteral("A chapter name far too long for the box it is shown in");

class frmBoxes : public Window {
    QV_WINDOW(frmBoxes)
public:
    Label* lblOne = nullptr;
    Label* lblWrapped = nullptr;
    Label* lblKept = nullptr;
    PushButton* cmdWide = nullptr;
    CheckBox* chkWide = nullptr;
    PopupMenu* popTall = nullptr;
    PushButton* cmdBelow = nullptr;

protected:
    void Layout() override
    {
        WindowRecord record{QStringLiteral("Boxes"), 400, 300};
        record.backColor = QColor(255, 255, 255);
        ApplyRecord(record);
    }
    void CreateControls() override
    {
        Make(lblOne, "lblOne", nullptr, 10, 10, 120, 18, QStringLiteral("Session Start:"));
        Make(lblWrapped, "lblWrapped", nullptr, 10, 40, 120, 80, kLong);
        lblWrapped->SetMultiline(true);
        Make(lblKept, "lblKept", nullptr, 140, 40, 120, 80, kLong + QStringLiteral("\rsecond\r"));
        lblKept->SetMultiline(true);
        lblKept->SetLinesKept(true);
        Make(cmdWide, "cmdWide", nullptr, 10, 130, 60, 20, QStringLiteral("Print Test Results"));
        Make(chkWide, "chkWide", nullptr, 10, 160, 60, 20, QStringLiteral("Include All Questions"));
        Make(popTall, "popTall", nullptr, 10, 190, 200, 40);
        popTall->AddRow(QStringLiteral("Change Font"));
        Make(cmdBelow, "cmdBelow", nullptr, 80, 223, 77, 20, QStringLiteral("Defaults"));
    }
};

QLabel* shown(Label* label)
{
    return qobject_cast<QLabel*>(label->widget());
}

int widest(const QFont& font, const QString& text)
{
    int widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        widest = qMax(widest, QFontMetrics(font).horizontalAdvance(line));
    return widest;
}

}  // namespace

TEST(TextInBox, AOneLineLabelShrinksThenCutsItsTextNeverWrapping)
{
    frmBoxes* w = frmBoxes::instance();
    EXPECT_EQ(w->lblOne->ShownText(), QStringLiteral("Session Start:")) << "a text that fits is shown whole";
    const int designed = textfit::PixelSize(shown(w->lblOne)->font());

    // The window shrinks under the label: the text shrinks with its box and stays whole.
    w->lblOne->SetWidth(60);
    EXPECT_LT(textfit::PixelSize(shown(w->lblOne)->font()), designed);
    EXPECT_EQ(w->lblOne->ShownText(), QStringLiteral("Session Start:"));
    EXPECT_LE(widest(shown(w->lblOne)->font(), w->lblOne->ShownText()), 60);

    // A text far too long keeps one line, ends in an ellipsis, and Text() stays whole.
    w->lblOne->SetText(kLong);
    EXPECT_FALSE(shown(w->lblOne)->wordWrap());
    EXPECT_TRUE(w->lblOne->ShownText().endsWith(QChar(0x2026))) << w->lblOne->ShownText().toStdString();
    EXPECT_LE(widest(shown(w->lblOne)->font(), w->lblOne->ShownText()), 60);
    EXPECT_EQ(w->lblOne->Text(), kLong);

    // Back in a roomy box, the designed size comes back.
    w->lblOne->SetText(QStringLiteral("Session Start:"));
    w->lblOne->SetWidth(120);
    EXPECT_EQ(textfit::PixelSize(shown(w->lblOne)->font()), designed);
}

TEST(TextInBox, MultiLineLabelsWrapUnlessTheirLinesAreKept)
{
    frmBoxes* w = frmBoxes::instance();
    EXPECT_TRUE(shown(w->lblWrapped)->wordWrap());
    EXPECT_EQ(w->lblWrapped->ShownText(), kLong);

    // Kept lines: the long first line is cut, so "second" stays on the second line.
    EXPECT_FALSE(shown(w->lblKept)->wordWrap());
    const QStringList lines = w->lblKept->ShownText().split(QLatin1Char('\n'));
    ASSERT_GE(lines.size(), 2);
    EXPECT_TRUE(lines[0].endsWith(QChar(0x2026)));
    EXPECT_EQ(lines[1], QStringLiteral("second"));
    EXPECT_LE(widest(shown(w->lblKept)->font(), w->lblKept->ShownText()), 120);
}

TEST(TextInBox, ButtonAndCheckBoxCaptionsFitTheRoomTheirStyleLeaves)
{
    frmBoxes* w = frmBoxes::instance();
    for (ButtonControl* button : {static_cast<ButtonControl*>(w->cmdWide), static_cast<ButtonControl*>(w->chkWide)}) {
        const QFont font = button->widget()->font();
        EXPECT_LE(QFontMetrics(font).horizontalAdvance(button->ShownCaption()), button->CaptionRoom())
            << button->Name().toStdString();
        EXPECT_GT(button->CaptionRoom(), 0);
    }
    EXPECT_EQ(w->cmdWide->Caption(), QStringLiteral("Print Test Results")) << "the caption itself stays whole";
    w->cmdWide->SetWidth(200);
    EXPECT_EQ(w->cmdWide->ShownCaption(), QStringLiteral("Print Test Results"));
}

TEST(TextInBox, APopupMenuIsOneRowHighAtTheTopOfItsBox)
{
    frmBoxes* w = frmBoxes::instance();
    w->Show();
    QWidget* popup = w->popTall->widget();
    EXPECT_EQ(popup->y(), 190);
    EXPECT_LT(popup->height(), 40);
    EXPECT_FALSE(popup->geometry().intersects(w->cmdBelow->widget()->geometry()))
        << "the button designed under the box's lower half stays uncovered";
    EXPECT_EQ(w->popTall->Height(), 40) << "the designed height stays the control's";
}
