// The hub's window picture, label schemes and list colours.

#include "HubFixture.h"

#include "shell/BundlePictures.h"

#include <QImage>

namespace {

// Calls the hub's paint handlers on small pictures in memory and reads back the colours, with one
// check of the list as shown on screen. The handlers take the skin from txtSkin when they paint,
// so a test changes skin by setting that text and need not reopen the hub. Both lists go through
// the same two helpers, which pick the handler by comparing the list with List1. The last test
// calls the label schemes directly.
class HubPainting : public HubTest {
protected:
    // Paints one cell of the list, as the list does, into a blank picture; returns its colour.
    static QColor PaintedRow(frmContents* hub, ListBox* list, int row, bool* handled = nullptr)
    {
        QImage cell(40, 10, QImage::Format_ARGB32);
        // Starting from transparent makes a cell that was not painted come back with alpha 0,
        // unlike any row colour.
        cell.fill(Qt::transparent);
        bool done = false;
        {
            // The inner block ends the Graphics before the pixel is read, so nothing is still
            // painting on the picture.
            Graphics g(&cell);
            done = list == hub->List1 ? hub->List1_CellBackgroundPaint(g, row, 0)
                                      : hub->List2_CellBackgroundPaint(g, row, 0);
        }
        if (handled)
            *handled = done;
        return cell.pixelColor(20, 5);
    }

    static QColor TextColour(frmContents* hub, ListBox* list)
    {
        QImage cell(40, 10, QImage::Format_ARGB32);
        Graphics g(&cell);
        const bool drawn = list == hub->List1 ? hub->List1_CellTextPaint(g, 0, 0, 2, 8)
                                              : hub->List2_CellTextPaint(g, 0, 0, 2, 8);
        // The handler returns false because it only sets the colour and leaves drawing the text to
        // the list. The colour is therefore read from the Graphics, not from a pixel.
        EXPECT_FALSE(drawn);
        return g.ForeColor();
    }
};

struct ListColours {
    const char* skin;
    QColor text, row, selected;
};

TEST_F(HubPainting, ListsTakeTheSkinsRowAndTextColours)
{
    const ListColours cases[] = {
        {"White", {80, 80, 80}, {255, 255, 255}, {200, 210, 225}},
        {"sunset", {255, 255, 255}, {127, 96, 84}, {150, 70, 10}},
        {"Apple", {0, 0, 0}, {218, 218, 218}, {148, 148, 148}},
        {"Tolbeck Cherry", {80, 80, 80}, {235, 235, 235}, {248, 247, 173}},
        {"Beach 4", {255, 255, 255}, {88, 126, 165}, {44, 72, 88}},
        {"Beach 5", {255, 255, 255}, {88, 126, 165}, {44, 72, 88}},
        {"Covemark 2", {255, 255, 255}, {60, 84, 108}, {56, 60, 64}},
    };
    frmContents* hub = OpenHub();   // Airway's wrong answer gives List2 rows too
    Choose(hub, QStringLiteral("Airway"));
    // List2 needs a selection too, since the loop takes the chosen row from ListIndex and the
    // plain row from the one after it: rows 1 and 2 in List1, rows 0 and 1 in List2.
    hub->List2->SetListIndex(0);
    ASSERT_EQ(hub->List1->ListIndex(), 1);
    for (const ListColours& c : cases) {
        SCOPED_TRACE(c.skin);
        hub->txtSkin->SetText(QString::fromLatin1(c.skin));
        for (ListBox* list : {hub->List1, hub->List2}) {
            const int selected = list->ListIndex();
            bool handled = false;
            EXPECT_EQ(PaintedRow(hub, list, selected, &handled), c.selected);
            EXPECT_TRUE(handled);
            EXPECT_EQ(PaintedRow(hub, list, selected + 1), c.row);
            EXPECT_EQ(TextColour(hub, list), c.text);
        }
    }
}

TEST_F(HubPainting, CovemarkOneHasGreyTextOnRowsOfItsOwn)
{
    frmContents* hub = OpenHub();
    hub->txtSkin->SetText(QStringLiteral("Covemark 1"));
    EXPECT_EQ(TextColour(hub, hub->List1), QColor(80, 80, 80));
    hub->List1->SetListIndex(1);
    const QColor row = PaintedRow(hub, hub->List1, 0);
    // The exact row colour is left open: it must be opaque and differ from the colour of the
    // selected row.
    EXPECT_EQ(row.alpha(), 255);
    EXPECT_EQ(PaintedRow(hub, hub->List1, 1), QColor(200, 210, 225));
    EXPECT_NE(row, QColor(200, 210, 225));
}

TEST_F(HubPainting, UnknownOrEmptySkinTakesTheDefaultSkinsListColours)
{
    // Never white text on the list's white ground: the lists wear "Covemark 2".
    frmContents* hub = OpenHub();
    // " White" has a leading space, so it does not match the skin "White" and falls back like an
    // unknown name.
    for (const char* name : {"", " White", "Lagoon"}) {
        SCOPED_TRACE(name);
        hub->txtSkin->SetText(QString::fromLatin1(name));
        bool handled = false;
        EXPECT_EQ(PaintedRow(hub, hub->List2, 0, &handled), QColor(60, 84, 108));
        EXPECT_TRUE(handled);
        EXPECT_EQ(TextColour(hub, hub->List2), QColor(255, 255, 255));
    }

    // On screen, down to the list's bottom edge below the last chapter.
    hub->txtSkin->SetText(QString());
    // This is the name Qt gives the viewport of a scroll area, the widget on which the rows are
    // drawn.
    QWidget* rows = hub->List1->widget()->findChild<QWidget*>(QStringLiteral("qt_scrollarea_viewport"));
    ASSERT_TRUE(rows);
    const QImage shown = rows->grab().toImage();
    // Two pixels up from the bottom edge, where no chapter row reaches, so the empty part of the
    // list must be coloured as well.
    EXPECT_EQ(shown.pixelColor(rows->width() / 2, rows->height() - 2), QColor(60, 84, 108));
}

TEST_F(HubPainting, WithoutAChoiceEveryRowTakesTheRowColour)
{
    frmContents* hub = OpenHub();
    hub->txtSkin->SetText(QStringLiteral("Gray"));
    // With the index at -1 no row may count as selected, row 0 included.
    ASSERT_EQ(hub->List1->ListIndex(), -1);
    for (int row = 0; row < hub->List1->ListCount(); ++row)
        EXPECT_EQ(PaintedRow(hub, hub->List1, row), QColor(154, 159, 163));
}

TEST_F(HubPainting, WindowPictureIsStretchedOverTheWholeArea)
{
    frmContents* hub = OpenHub();
    const PicturePtr picture = bundle::_x_Fire();
    ASSERT_TRUE(picture) << "the bundle's pictures have not been built (target bundle_assets)";
    hub->txtSkin->SetText(QStringLiteral("fire"));

    // At 300 by 90, a picture drawn with its proportions kept would leave bare strips or be
    // cropped, and the sample points would differ.
    const QSize area(300, 90);   // proportions unlike the picture's
    QImage painted(area, QImage::Format_ARGB32);
    painted.fill(Qt::transparent);
    {
        Graphics g(&painted);
        hub->Event_Paint(g);
    }
    const QImage expected =
        picture->Image().scaled(area, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_ARGB32);
    for (const QPoint& p : {QPoint(2, 2), QPoint(150, 45), QPoint(297, 87), QPoint(10, 80)}) {
        const QColor a = painted.pixelColor(p), b = expected.pixelColor(p);
        EXPECT_EQ(a.alpha(), 255);
        // Drawing through the Graphics and scaling with QImage may smooth differently, so each
        // channel may be off by up to 24.
        EXPECT_NEAR(a.red(), b.red(), 24) << p.x() << "," << p.y();
        EXPECT_NEAR(a.green(), b.green(), 24) << p.x() << "," << p.y();
        EXPECT_NEAR(a.blue(), b.blue(), 24) << p.x() << "," << p.y();
    }

    // The trailing space makes the name unknown. Nothing is then painted, and the centre pixel
    // keeps alpha 0.
    hub->txtSkin->SetText(QStringLiteral("Fire "));
    QImage untouched(area, QImage::Format_ARGB32);
    untouched.fill(Qt::transparent);
    {
        Graphics g(&untouched);
        hub->Event_Paint(g);
    }
    EXPECT_EQ(untouched.pixelColor(150, 45).alpha(), 0);
}

TEST_F(HubPainting, LabelSchemes)
{
    frmContents* hub = OpenHub();
    const QList<Label*> tools = {hub->lbl4, hub->lblSelect, hub->lblSource, hub->lblDes};

    hub->CallMixColors();
    int black = 0, white = 0;
    for (Label* label : hub->SkinColouredLabels()) {
        const bool isTool = tools.contains(label);
        EXPECT_EQ(label->TextColor(), isTool ? QColor(0, 0, 0) : QColor(255, 255, 255)) << label->Name().toStdString();
        (isTool ? black : white)++;
    }
    // The counts guard the loop above: with an empty or shortened label list its colour checks
    // alone would still pass.
    EXPECT_EQ(black, 4);
    EXPECT_EQ(white, 13);

    hub->CallGray();
    for (Label* label : hub->SkinColouredLabels())
        EXPECT_EQ(label->TextColor(), QColor(120, 125, 129)) << label->Name().toStdString();
    hub->CallBlack();
    for (Label* label : hub->SkinColouredLabels())
        EXPECT_EQ(label->TextColor(), QColor(0, 0, 0)) << label->Name().toStdString();
    // Nothing else changes with a scheme.
    EXPECT_EQ(hub->txtSkin->Text(), QStringLiteral("Sunset"));
    EXPECT_EQ(hub->Backdrop(), bundle::_x_sunset());
}

}  // namespace
