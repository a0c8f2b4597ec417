// The main window's skin: backdrops and label scheme set once at opening, the window picture
// painted at every redraw and the canvas picture fitted at every resize, both following the
// hub's current skin.

#include "questions/DrillFixture.h"
#include "mainwindow/DesignedMain.h"

#include "appearance/Skins.h"
#include "framework/Graphics.h"
#include "shell/BundlePictures.h"

#include <QImage>

namespace {

// The labels the mixed scheme ("Breakers") makes black; the other skin-coloured labels turn white.
const char* const kBlackWhenMixed[] = {
    "txtOption", "txtTimer2", "lbl2", "lblDate", "lblTime", "lblCovemark", "lblState", "lblB", "txtSet",
    "lblQuestionCount", "lblDatabaseCount", "staQ", "lblSpeak",
};
const char* const kWhiteWhenMixed[] = {
    "lblChapter", "lblChapter1", "lblChapter2", "lblChapter3", "lblLevel", "lblCount", "lblTCount", "lblFont",
    "lblCount2", "lblCorrect", "lblIncorrect", "lblScore", "lblX", "sta11", "sta12", "lblSnoop", "lblWendlorn",
    "lblChapterName", "staChap", "staI", "staC", "staID", "sta15",
};

const QColor kWhite(255, 255, 255);
const QColor kBlack(0, 0, 0);

// The label's colour; panels that are not built have no labels to check.
std::optional<QColor> labelColour(frmMain* w, const char* name)
{
    Control* label = w->Find(QString::fromLatin1(name));
    if (!label)
        return std::nullopt;
    return label->TextColor();
}

void expectLabels(frmMain* w, const QColor& mixedWhite, const QColor& mixedBlack)
{
    int seen = 0;
    for (const char* name : kWhiteWhenMixed) {
        if (const auto colour = labelColour(w, name)) {
            EXPECT_EQ(*colour, mixedWhite) << name;
            ++seen;
        }
    }
    for (const char* name : kBlackWhenMixed) {
        if (const auto colour = labelColour(w, name)) {
            EXPECT_EQ(*colour, mixedBlack) << name;
            ++seen;
        }
    }
    EXPECT_GE(seen, 25) << "the window's own labels and those of its built panels";
}

// What a paint or a fit gives: the picture drawn stretched into a surface of that size.
QImage stretched(const PicturePtr& picture, int width, int height)
{
    Picture surface(width, height);
    if (picture) {
        auto g = surface.NewGraphics();
        g->DrawPicture(*picture, 0, 0, width, height, 0, 0, picture->Width(), picture->Height());
    }
    return surface.Image();
}

QImage painted(frmMain* w, int width, int height)
{
    Picture surface(width, height);
    {
        auto g = surface.NewGraphics();
        w->Event_Paint(*g);
    }
    return surface.Image();
}

}  // namespace

class MainSkin : public DrillTest {
public:
    // The main window opened on "Airway" while the hub wears that skin.
    static frmMain* OpenIn(const QString& skin)
    {
        frmContents* hub = OpenHub();
        hub->txtSkin->SetText(skin);
        hub->txtK->SetText(QStringLiteral("Airway"));
        return frmMain::instance();
    }

    static void Leave(frmMain* w)
    {
        w->Close();
        QCoreApplication::processEvents();
    }
};

TEST_F(MainSkin, GetColorsSetsTheSkinsBackdropsAndLabelScheme)
{
    using namespace bundle;
    const struct {
        const char* skin;
        PicturePtr window, canvas;
        QColor mixedWhite, mixedBlack;
    } cases[] = {
        {"Beach 1", _x_beach1(), _x_beach1C(), kWhite, kWhite},
        {"bEACH 1", _x_beach1(), _x_beach1C(), kWhite, kWhite},
        {"Apple", _x_Apple2(), _x_Apple2c(), kBlack, kBlack},
        {"Blue Linin", _x_back1(), _x_bluec(), kWhite, kWhite},
        {"Dune", _x_Dune3(), _x_Dune3c(), kBlack, kBlack},
        {"Covemark 1", _x_Covemark13(), _x_Whitec(), kBlack, kBlack},
        {"Breakers", _x_breakers(), _x_BreakersC(), kWhite, kBlack},
        // White sets no backdrop; a name of no skin changes nothing at all.
        {"White", _x_CovemarkNite(), _x_Bluffc(), kBlack, kBlack},
        {"", _x_CovemarkNite(), _x_Bluffc(), kBlack, kBlack},
        {"Beach 1 ", _x_CovemarkNite(), _x_Bluffc(), kBlack, kBlack},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.skin);
        ASSERT_TRUE(c.window && c.canvas) << "the bundle's pictures are drawn by the build";
        // The window as created, without the hub whose skin a resize would fit to the canvas.
        DesignedMain* w = DesignedMain::instance();
        w->txtSkin->SetText(QString::fromUtf8(c.skin));
        w->GetColors();
        EXPECT_EQ(w->Backdrop(), c.window);
        EXPECT_EQ(w->Canvas1->Backdrop(), c.canvas);
        expectLabels(w, c.mixedWhite, c.mixedBlack);
        Leave(w);
    }
}

TEST_F(MainSkin, OpeningWearsTheHubsSkin)
{
    frmMain* w = OpenIn(QStringLiteral("Breakers"));
    EXPECT_EQ(w->txtSkin->Text(), QStringLiteral("Breakers"));
    EXPECT_EQ(w->Backdrop(), bundle::_x_breakers());
    expectLabels(w, kWhite, kBlack);
    // Showing the window sized it, and the canvas picture was fitted to the canvas.
    const PicturePtr canvas = w->Canvas1->Backdrop();
    ASSERT_TRUE(canvas);
    EXPECT_EQ(canvas->Image(), stretched(bundle::_x_BreakersC(), w->Canvas1->Width(), w->Canvas1->Height()));
}

TEST_F(MainSkin, TheGrayAndWhiteSchemesColourEveryLabel)
{
    frmMain* w = OpenIn(QStringLiteral("Apple"));
    w->CallGray();
    expectLabels(w, QColor(120, 125, 129), QColor(120, 125, 129));
    w->CallWhite();
    expectLabels(w, kWhite, kWhite);
}

TEST_F(MainSkin, PaintingStretchesTheHubsCurrentSkinOverTheWindow)
{
    using namespace bundle;
    frmMain* w = OpenIn(QStringLiteral("Dune"));
    // "Dune" paints another picture than its backdrop, stretched in both directions.
    ASSERT_NE(stretched(_x_Dune2(), 300, 90), stretched(_x_Dune3(), 300, 90));
    EXPECT_EQ(painted(w, 300, 90), stretched(_x_Dune2(), 300, 90));
    EXPECT_EQ(painted(w, 41, 200), stretched(_x_Dune2(), 41, 200));

    // A skin chosen in the hub meanwhile is painted at the next redraw; the labels keep theirs.
    frmContents::instance()->txtSkin->SetText(QStringLiteral("white"));
    EXPECT_EQ(painted(w, 300, 90), stretched(_x_White(), 300, 90));
    EXPECT_EQ(w->lblFont->TextColor(), kBlack);
    frmContents::instance()->txtSkin->SetText(QStringLiteral("Fire"));
    EXPECT_EQ(painted(w, 300, 90), stretched(_x_Fire(), 300, 90));
    EXPECT_EQ(w->lblFont->TextColor(), kBlack);

    // Nothing is painted for a name of no skin, nor for "Blue Linin", which shows its backdrop.
    for (const char* skin : {"", "Nowhere", "Blue Linin"}) {
        frmContents::instance()->txtSkin->SetText(QString::fromUtf8(skin));
        EXPECT_EQ(painted(w, 300, 90), stretched(nullptr, 300, 90)) << skin;
    }
}

TEST_F(MainSkin, EveryResizeFitsTheHubsCanvasPictureToTheCanvas)
{
    using namespace bundle;
    frmMain* w = OpenIn(QStringLiteral("Bluff"));
    frmContents* hub = frmContents::instance();

    // "White" in any capitals and "Covemark 1" both take White's canvas picture, from the
    // hub's field, not the one the window copied when it opened.
    for (const char* skin : {"wHITE", "Covemark 1"}) {
        SCOPED_TRACE(skin);
        hub->txtSkin->SetText(QString::fromUtf8(skin));
        w->Canvas1->SetWidth(400);
        w->Canvas1->SetHeight(100);
        w->Event_Resizing();
        const PicturePtr fitted = w->Canvas1->Backdrop();
        ASSERT_TRUE(fitted);
        EXPECT_EQ(fitted->Image(), stretched(_x_Whitec(), 400, 100));
        EXPECT_EQ(w->txtSkin->Text(), QStringLiteral("Bluff"));
    }

    // Shrinking and growing again draws from the whole source each time.
    hub->txtSkin->SetText(QStringLiteral("Fire"));
    w->Canvas1->SetWidth(20);
    w->Canvas1->SetHeight(10);
    w->Event_Resized();
    w->Canvas1->SetWidth(808);
    w->Canvas1->SetHeight(542);
    w->Event_Resized();
    EXPECT_EQ(w->Canvas1->Backdrop()->Image(), stretched(_x_FireC(), 808, 542));

    // A name of no skin leaves the backdrop as it is.
    const PicturePtr before = w->Canvas1->Backdrop();
    for (const char* skin : {"", "Fire "}) {
        hub->txtSkin->SetText(QString::fromUtf8(skin));
        w->Event_Resizing();
        w->Event_Resized();
        EXPECT_EQ(w->Canvas1->Backdrop(), before) << skin;
    }
}

TEST_F(MainSkin, ResizingTheWindowRescalesTheCanvasAndRefitsItsPicture)
{
    frmMain* w = OpenIn(QStringLiteral("Gray"));
    w->SetSize(900, 500);
    QCoreApplication::processEvents();
    ASSERT_NE(w->Canvas1->Width(), 808) << "the window rescaled its controls";
    const PicturePtr fitted = w->Canvas1->Backdrop();
    ASSERT_TRUE(fitted);
    EXPECT_EQ(fitted->Width(), w->Canvas1->Width());
    EXPECT_EQ(fitted->Height(), w->Canvas1->Height());
}

TEST_F(MainSkin, TheAnswerLettersStayBlackAndOpaqueInEverySkin)
{
    // No skin recolours the letters A to D; they stand on boxes of their own.
    for (const char* skin : {"Apple", "Beach 1", "Beach 2", "Beach 3", "Beach 4", "Beach 5", "Blue Linin", "Bluff",
                             "Breakers", "Dune", "Fire", "Gray", "Covemark 1", "Covemark 2", "Plasma",
                             "Tolbeck Cherry", "Sunset", "White"}) {
        SCOPED_TRACE(skin);
        ASSERT_TRUE(appearance::FindSkin(QString::fromUtf8(skin)));
        DesignedMain* w = DesignedMain::instance();
        w->txtSkin->SetText(QString::fromUtf8(skin));
        w->GetColors();
        for (Label* letter : {w->lblA, w->lblB1, w->lblC, w->lblD}) {
            EXPECT_EQ(letter->TextColor(), kBlack) << letter->Name().toStdString();
            EXPECT_TRUE(letter->Opaque()) << letter->Name().toStdString();
        }
        Leave(w);
    }
}
