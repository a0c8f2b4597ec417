// Every label, button and check box of every window shows its text inside its box: at the
// window's designed size, and at half and at double that size as the resizing windows
// rescale their controls. At the designed size no text is cut short either.

#include "WindowTour.h"

#include "contents/frmContents.h"
#include "data/Text.h"
#include "framework/Buttons.h"
#include "framework/TextControls.h"
#include "framework/Window.h"
#include "kits/elastic/ElasticWindow.h"
#include "framework/WindowHost.h"
#include "mainwindow/frmMain.h"
#include "support/TestBank.h"

#include <QCoreApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

constexpr int kUnbounded = 1 << 20;

bool shownToUser(const Control* control)
{
    return control->Visible() && control->Width() > 0 && control->Height() > 0;
}

// What each text needs against the room its box gives it, one line per misfit.
QStringList misfits(const QString& window, Window* w, const QString& size, bool wholeTexts)
{
    QStringList found;
    auto check = [&](const Control* c, const QFont& font, const QString& shown, const QString& whole, int room,
                     bool wraps) {
        const QFontMetrics metrics(font);
        const int flags = wraps ? Qt::TextWordWrap : 0;
        const int needed = metrics.boundingRect(QRect(0, 0, wraps ? room : kUnbounded, kUnbounded), flags, shown).width();
        if (needed > room)
            found << QStringLiteral("%1 %2 at %3: \"%4\" needs %5 of %6").arg(window, c->Name(), size, shown).arg(needed).arg(room);
        if (wholeTexts && shown != whole)
            found << QStringLiteral("%1 %2 at %3: \"%4\" shown as \"%5\"").arg(window, c->Name(), size, whole, shown);
    };
    for (const Control* c : w->Controls()) {
        if (!shownToUser(c))
            continue;
        if (auto* label = qobject_cast<const Label*>(c)) {
            auto* widget = qobject_cast<QLabel*>(c->widget());
            check(c, widget->font(), widget->text(), text::ToDisplayLines(label->Text()),
                  widget->contentsRect().width(), widget->wordWrap());
        } else if (auto* button = qobject_cast<const ButtonControl*>(c)) {
            check(c, c->widget()->font(), button->ShownCaption(), button->Caption(), button->CaptionRoom(), false);
        }
    }
    return found;
}

// A resizing window cannot be made smaller than the size at which its controls keep their texts
// whole and readable: dragged smaller, it stays at that size, and every text still reads in full
// at 8 pixels or more.
void expectWholeAndReadableAtItsMinimum(const QString& name, ElasticWindow* w, int smallestPercent)
{
    QWidget* content = w->host()->centralWidget();
    const QSize minimum = content->minimumSizeHint().expandedTo(content->minimumSize());
    EXPECT_GE(minimum.width(), w->DesignedWidth() * smallestPercent / 100);
    EXPECT_GE(minimum.height(), w->DesignedHeight() * smallestPercent / 100);
    EXPECT_GE(w->host()->minimumSizeHint().height(), minimum.height()) << "the menu bar comes on top";

    w->host()->resize(400, 300);
    QCoreApplication::processEvents();
    EXPECT_EQ(content->size(), minimum) << "dragged smaller, the window stops at its minimum";
    w->RescaleTo(minimum.width(), minimum.height());
    const QStringList found = misfits(name, w, QStringLiteral("minimum size"), true);
    EXPECT_TRUE(found.isEmpty()) << found.join(QLatin1Char('\n')).toStdString();
    for (const Control* c : w->Controls()) {
        if (shownToUser(c) && (qobject_cast<const Label*>(c) || qobject_cast<const ButtonControl*>(c)
                               || qobject_cast<const TextField*>(c))) {
            EXPECT_GE(QFontInfo(c->widget()->font()).pixelSize(), 8) << name.toStdString() << " " << c->Name().toStdString();
        }
    }
}

}  // namespace

TEST(TextFits, EveryTextOfEveryWindowFitsItsBoxAtEverySize)
{
    ASSERT_FALSE(InstallSampleBank().isEmpty());
    QStringList found;
    QStringList visited;
    tour::VisitWindows([&](const QString& name, Window* w) {
        visited << name;
        found << misfits(name, w, QStringLiteral("designed size"), true);
        auto* elastic = qobject_cast<ElasticWindow*>(w);
        if (!elastic)
            return;
        const int width = elastic->DesignedWidth();
        const int height = elastic->DesignedHeight();
        elastic->RescaleTo(width / 2, height / 2);
        found << misfits(name, w, QStringLiteral("half size"), false);
        elastic->RescaleTo(width * 2, height * 2);
        found << misfits(name, w, QStringLiteral("double size"), false);
        elastic->RescaleTo(width, height);
    });
    EXPECT_EQ(visited.size(), 14) << visited.join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(found.isEmpty()) << found.join(QLatin1Char('\n')).toStdString();
}

TEST(TextFits, TheMainWindowKeepsEveryTextWholeAndReadableAtItsMinimumSize)
{
    ASSERT_FALSE(InstallSampleBank().isEmpty());
    frmMain* main = tour::LaunchMainWindow();
    ASSERT_TRUE(main);
    expectWholeAndReadableAtItsMinimum(QStringLiteral("main"), main, 75);
}

// The hub's smallest texts are its 10-point buttons: 8 pixels at four fifths of its size.
TEST(TextFits, TheHubKeepsEveryTextWholeAndReadableAtItsMinimumSize)
{
    ASSERT_FALSE(InstallSampleBank().isEmpty());
    frmContents* hub = frmContents::instance();
    QCoreApplication::processEvents();
    expectWholeAndReadableAtItsMinimum(QStringLiteral("hub"), hub, 80);
}
