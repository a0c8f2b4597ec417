// An opaque label hides what lies under it: the glossary's large-type definition is read on
// the window's white, not over the lighthouse picture.

#include "terms/frmTerms.h"

#include "framework/WindowHost.h"
#include "support/TestBank.h"

#include <QCoreApplication>
#include <QImage>
#include <gtest/gtest.h>

TEST(OpaqueLabels, TheGlossarysDefinitionHidesThePictureUnderIt)
{
    ASSERT_FALSE(InstallSampleBank().isEmpty());
    frmTerms* w = frmTerms::instance();
    w->Show();
    QCoreApplication::processEvents();
    const QImage window = w->contentWidget()->grab().toImage();

    // A point of the picture panel outside the definition's box shows the picture; the same
    // panel under the definition's box, away from its text, shows the window's white.
    const QPoint picture(w->Canvas1->Left() + 120, w->Canvas1->Top() + 400);
    const QPoint underDefinition(w->Canvas1->Left() + w->Canvas1->Width() - 20, w->lblDef->Top() + w->lblDef->Height() - 4);
    ASSERT_TRUE(QRect(w->Canvas1->Left(), w->Canvas1->Top(), w->Canvas1->Width(), w->Canvas1->Height())
                    .contains(underDefinition));
    EXPECT_NE(window.pixelColor(picture), QColor(Qt::white));
    EXPECT_EQ(window.pixelColor(underDefinition), QColor(Qt::white));
}
