// The main window wears the skin it opened with: its backdrops and label colours are set once
// when it opens (GetColors). Its painting and its canvas picture follow the hub's current
// skin instead, read afresh at every redraw and resize, so a skin chosen in the hub while the
// window is open reaches those two but not the labels.

#include "mainwindow/frmMain.h"

#include "appearance/Skins.h"
#include "contents/frmContents.h"

using appearance::FindSkin;
using appearance::LabelScheme;
using appearance::Skin;

namespace {

// The skin-coloured labels, and whether each is white in the mixed scheme ("Breakers"),
// where the status bar and a few labels on light parts of the picture stay black.
struct SkinLabel {
    Label* frmMain::*label;
    bool whiteWhenMixed;
};

const SkinLabel kSkinLabels[] = {
    {&frmMain::lblChapter, true},        {&frmMain::lblChapter1, true},
    {&frmMain::lblChapter2, true},       {&frmMain::lblChapter3, true},
    {&frmMain::lblLevel, true},          {&frmMain::lblCount, true},
    {&frmMain::lblTCount, true},         {&frmMain::lblFont, true},
    {&frmMain::lblCount2, true},         {&frmMain::lblCorrect, true},
    {&frmMain::lblIncorrect, true},      {&frmMain::lblScore, true},
    {&frmMain::txtOption, false},        {&frmMain::txtTimer2, false},
    {&frmMain::lbl2, false},             {&frmMain::lblDate, false},
    {&frmMain::lblTime, false},          {&frmMain::lblCovemark, false},
    {&frmMain::lblState, false},         {&frmMain::lblB, false},
    {&frmMain::txtSet, false},           {&frmMain::lblX, true},
    {&frmMain::sta11, true},             {&frmMain::sta12, true},
    {&frmMain::lblSnoop, true},          {&frmMain::lblWendlorn, true},
    {&frmMain::lblChapterName, true},    {&frmMain::lblQuestionCount, false},
    {&frmMain::lblDatabaseCount, false}, {&frmMain::staChap, true},
    {&frmMain::staI, true},              {&frmMain::staC, true},
    {&frmMain::staQ, false},             {&frmMain::staID, true},
    {&frmMain::sta15, true},             {&frmMain::lblSpeak, false},
};

// Colours every skin-coloured label; a panel not built leaves its labels out.
template <class ColourOf>
void colourLabels(frmMain& w, ColourOf colourOf)
{
    for (const SkinLabel& entry : kSkinLabels) {
        if (Label* label = w.*entry.label)
            label->SetTextColor(colourOf(entry));
    }
}

QString hubSkinName()
{
    return frmContents::exists() ? frmContents::instance()->txtSkin->Text() : QString();
}

PicturePtr pictureOf(appearance::PictureAccessor accessor)
{
    return accessor ? accessor() : PicturePtr();
}

}  // namespace

void frmMain::GetColors()
{
    const Skin* skin = FindSkin(txtSkin->Text());
    if (!skin)
        return;
    if (skin->windowBackdrop) {
        SetBackdrop(pictureOf(skin->windowBackdrop));
        Canvas1->SetBackdrop(pictureOf(skin->canvasBackdrop));
    }
    switch (skin->scheme) {
    case LabelScheme::White: CallWhite(); break;
    case LabelScheme::Black: CallBlack(); break;
    case LabelScheme::Mixed: CallMixColors(); break;
    }
}

void frmMain::CallWhite()
{
    colourLabels(*this, [](const SkinLabel&) { return appearance::kLabelWhite; });
}

void frmMain::CallBlack()
{
    colourLabels(*this, [](const SkinLabel&) { return appearance::kLabelBlack; });
}

void frmMain::CallGray()
{
    colourLabels(*this, [](const SkinLabel&) { return appearance::kLabelGray; });
}

void frmMain::CallMixColors()
{
    colourLabels(*this, [](const SkinLabel& entry) {
        return entry.whiteWhenMixed ? appearance::kLabelWhite : appearance::kLabelBlack;
    });
}

void frmMain::Event_Paint(Graphics& g)
{
    const Skin* skin = FindSkin(hubSkinName());
    if (!skin)
        return;
    // A skin without a painted picture, or one missing from the bundle, paints nothing.
    const PicturePtr picture = pictureOf(skin->painted);
    if (!picture)
        return;
    g.DrawPicture(*picture, 0, 0, g.Width(), g.Height(), 0, 0, picture->Width(), picture->Height());
}

void frmMain::DrawMyCanvas()
{
    const Skin* skin = FindSkin(hubSkinName());
    if (!skin)
        return;
    const PicturePtr source = pictureOf(skin->canvasPicture);
    if (!source)
        return;   // the canvas keeps the backdrop it has
    const int width = Canvas1->Width();
    const int height = Canvas1->Height();
    if (width <= 0 || height <= 0)
        return;
    // Stretched on each axis on its own: the whole source, no cropping, no margin.
    auto fitted = std::make_shared<Picture>(width, height);
    {
        const std::unique_ptr<Graphics> g = fitted->NewGraphics();
        g->DrawPicture(*source, 0, 0, width, height, 0, 0, source->Width(), source->Height());
    }
    Canvas1->SetBackdrop(fitted);
}

void frmMain::Event_Resizing()
{
    DrawMyCanvas();
}

void frmMain::Event_Resized()
{
    DrawMyCanvas();
    Refresh();
}
