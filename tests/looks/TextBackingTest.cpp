// The patch of window colour an opaque label, radio button or check box draws so its text reads
// on a skin's picture is fitted to its text: no patch reaches beyond the letters by more than a
// small margin, and a control without text (the answer letters' radio buttons) draws none.
// Measured from the pixels of every window and main window panel: as drawn, with the letters in
// no colour, and without the control.

#include "Contrast.h"
#include "WindowTour.h"

#include "contents/HubTexts.h"
#include "framework/Buttons.h"
#include "framework/TextBacking.h"
#include "framework/TextControls.h"
#include "framework/Window.h"
#include "framework/WindowHost.h"
#include "framework/database/Database.h"
#include "mainwindow/frmMain.h"
#include "support/TestBank.h"

#include <QLabel>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

bool wearSkinForBacking(const QString& skin)
{
    if (InstallSampleBank().isEmpty())
        return false;
    const auto db = Database::Connect(BankPath());
    return db && db->SQLExecute(QStringLiteral("UPDATE Settings1 SET skin = ?"), {skin}) && db->Commit();
}

bool backsItsText(Control* c)
{
    if (auto* label = qobject_cast<Label*>(c))
        return label->Opaque();
    return qobject_cast<RadioButton*>(c) || qobject_cast<CheckBox*>(c);
}

// The patch: the pixels of the window's colour that the control draws over something else,
// its letters aside. The text: the letters' own pixels.
struct Drawn {
    QRect patch;
    QRect text;
};

Drawn drawnBy(Window* window, Control* c)
{
    QWidget* host = window->host();
    QWidget* widget = c->widget();
    const QRect box(widget->mapTo(host, QPoint(0, 0)), widget->size());
    const QImage shown = contrast::GrabBox(host, box);
    const QImage noLetters = contrast::GrabWithoutLetters(host, widget, box);
    widget->hide();
    const QImage bare = contrast::GrabBox(host, box);
    widget->show();

    const QRgb fill = c->WindowColor().rgb();
    Drawn drawn;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            if (noLetters.pixel(x, y) == fill && bare.pixel(x, y) != fill)
                drawn.patch |= QRect(x, y, 1, 1);
            if (shown.pixel(x, y) != noLetters.pixel(x, y))
                drawn.text |= QRect(x, y, 1, 1);
        }
    }
    return drawn;
}

class TextBacking : public ::testing::TestWithParam<QString> {};

}  // namespace

TEST_P(TextBacking, FitsTheTextItBacksAndNoneBacksNoText)
{
    ASSERT_TRUE(wearSkinForBacking(GetParam()));
    QStringList faults;
    int patches = 0;
    const auto measure = [&](const QString& name, Window* w) {
        for (Control* c : w->Controls()) {
            if (!backsItsText(c) || !c->widget() || !c->widget()->isVisible() || c->Width() <= 0 || c->Height() <= 0)
                continue;
            auto* label = qobject_cast<Label*>(c);
            if (label && qobject_cast<QLabel*>(c->widget())->wordWrap())
                continue;   // a reading panel backs its whole box
            const Drawn drawn = drawnBy(w, c);
            const QString where = name + QLatin1Char(' ') + c->Name();
            if (drawn.patch.isEmpty())
                continue;
            ++patches;
            if (c->Text().trimmed().isEmpty() || drawn.text.isEmpty()) {
                faults << where + QStringLiteral(": a patch with no text on it");
                continue;
            }
            // The letters' ink lies inside their advance, a little narrower than the text's
            // width; the patch keeps to the letters' height (not the taller line's), so a frame
            // line crossing the line's top stays whole.
            if (drawn.patch.width() > drawn.text.width() + 2 * textbacking::kSideMargin + 4
                || drawn.patch.height()
                       > drawn.text.height() + 2 * textbacking::LineMargin(c->widget()->fontMetrics()) + 2)
                faults << QStringLiteral("%1: patch %2 x %3 around text %4 x %5")
                              .arg(where)
                              .arg(drawn.patch.width())
                              .arg(drawn.patch.height())
                              .arg(drawn.text.width())
                              .arg(drawn.text.height());
        }
    };
    tour::VisitWindows(measure);
    tour::VisitMainPanels([&](const QString& panel, frmMain* w) { measure(panel, w); });
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
    EXPECT_GT(patches, 0) << "some text was backed";
}

INSTANTIATE_TEST_SUITE_P(EverySkin, TextBacking, ::testing::ValuesIn(hub::kSkinPopupRows),
                         [](const ::testing::TestParamInfo<QString>& skin) {
                             return QString(skin.param).remove(QLatin1Char(' ')).toStdString();
                         });
