// Opaque controls back their text with their window's colour, as the platform draws them, but
// only their text: opaque labels, radio buttons and check boxes hide the picture right around
// their text, so a black caption reads on a dark backdrop, while the rest of their box (and a
// control without text) shows the picture; a text coloured to read on the picture (a skin's
// white) keeps the picture.

#include "framework/Framework.h"
#include "framework/TextBacking.h"
#include "framework/WindowHost.h"

#include <QApplication>
#include <QCoreApplication>
#include <QImage>
#include <gtest/gtest.h>

namespace {

const QColor kDarkPicture(20, 30, 90);

class frmOnPicture : public Window {
    QV_WINDOW(frmOnPicture)
public:
    Label* lblBlack = nullptr;
    Label* lblWhite = nullptr;
    Label* lblClear = nullptr;
    RadioButton* optForm = nullptr;
    RadioButton* optBare = nullptr;
    CheckBox* chkNumbered = nullptr;
    PushButton* cmdBuild = nullptr;

protected:
    void Layout() override
    {
        ApplyRecord(WindowRecord{QStringLiteral("On a picture"), 400, 200});
        QImage dark(400, 200, QImage::Format_RGB32);
        dark.fill(kDarkPicture);
        SetBackdrop(std::make_shared<Picture>(dark));
    }
    void CreateControls() override
    {
        Make(lblBlack, "lblBlack", nullptr, 10, 10, 120, 24, QStringLiteral("A"));
        lblBlack->SetOpaque(true);
        Make(lblWhite, "lblWhite", nullptr, 10, 40, 120, 24, QStringLiteral("Count"));
        lblWhite->SetTextColor(Qt::white);
        lblWhite->SetOpaque(true);
        Make(lblClear, "lblClear", nullptr, 10, 70, 120, 24, QStringLiteral("Title"));
        Make(optForm, "optForm", nullptr, 150, 10, 200, 24, QStringLiteral("Print Test With Answers"));
        Make(chkNumbered, "chkNumbered", nullptr, 150, 40, 200, 24, QStringLiteral("Number?"));
        Make(optBare, "optBare", nullptr, 300, 100, 40, 24, QString());
        Make(cmdBuild, "cmdBuild", nullptr, 150, 70, 120, 24, QStringLiteral("Build Test"));
    }
};

QImage drawn(frmOnPicture* w)
{
    w->Show();
    QCoreApplication::processEvents();
    return w->contentWidget()->grab().toImage();
}

// The colour drawn at the lower right corner of the control's box, away from its text and
// inside the ring a focused control shows along its edge.
QColor cornerOf(frmOnPicture* w, Control* control)
{
    return drawn(w).pixelColor(control->Left() + control->Width() - 4, control->Top() + control->Height() - 4);
}

// The colour drawn just past the end of the control's text, within the margin of its backing.
QColor besideTextOf(frmOnPicture* w, Control* control)
{
    const QRect text = textbacking::TextRect(control->widget());
    return drawn(w).pixelColor(control->Left() + text.right() + 2, control->Top() + text.center().y());
}

const QColor platformWindowColor()
{
    return QApplication::palette().color(QPalette::Window);
}

}  // namespace

TEST(OpaqueControls, BackTheirTextWithTheWindowsColourUnlessTheirTextWouldVanishOnIt)
{
    ASSERT_NE(platformWindowColor(), kDarkPicture);
    frmOnPicture* w = frmOnPicture::instance();
    struct Case {
        Control* control;
        QColor besideText;
    };
    const Case cases[] = {
        {w->lblBlack, platformWindowColor()},
        {w->optForm, platformWindowColor()},
        {w->chkNumbered, platformWindowColor()},
        {w->lblWhite, kDarkPicture},   // white would vanish on the window's colour
        {w->lblClear, kDarkPicture},   // not opaque
    };
    for (const Case& c : cases) {
        EXPECT_EQ(besideTextOf(w, c.control), c.besideText) << c.control->Name().toStdString();
        EXPECT_EQ(cornerOf(w, c.control), kDarkPicture) << c.control->Name().toStdString() << ": the box beyond the text";
    }
    EXPECT_TRUE(textbacking::TextRect(w->optBare->widget()).isEmpty());
    EXPECT_EQ(cornerOf(w, w->optBare), kDarkPicture) << "a radio button without caption backs nothing";
}

TEST(OpaqueControls, FollowTheirTextColourAndTheWindowsBackColour)
{
    frmOnPicture* w = frmOnPicture::instance();
    // A skin recolours the labels after they were made.
    w->lblBlack->SetTextColor(Qt::white);
    w->lblWhite->SetTextColor(Qt::black);
    EXPECT_EQ(besideTextOf(w, w->lblBlack), kDarkPicture);
    EXPECT_EQ(besideTextOf(w, w->lblWhite), platformWindowColor());

    // A back colour of the window's own is the colour they stand on.
    const QColor back(255, 250, 220);
    w->SetBackColor(back);
    EXPECT_EQ(besideTextOf(w, w->lblWhite), back);
    EXPECT_EQ(besideTextOf(w, w->optForm), back);
}
