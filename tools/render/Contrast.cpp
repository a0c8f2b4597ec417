/*
 * Measures text contrast by drawing a control twice in its host window, with its letters and with
 * them transparent. Where the two pictures differ the letters lie, and the second picture's mean
 * colour there is what the text colour is compared with. MeasureWindow runs this for the shown
 * labels and captioned buttons of a window, push buttons aside, and leaves out those with blank
 * text or no differing pixels.
 */
#include "Contrast.h"

#include "framework/Buttons.h"
#include "framework/ColourContrast.h"
#include "framework/TextControls.h"
#include "framework/Window.h"
#include "framework/WindowHost.h"

#include <QImage>
#include <QWidget>

#include <cstdlib>

namespace contrast {

namespace {

// The mean colour of `without` where `with` differs: what lies behind the letters.
bool behindLetters(const QImage& with, const QImage& without, QColor* mean)
{
    double r = 0, g = 0, b = 0;
    int n = 0;
    for (int y = 0; y < with.height() && y < without.height(); ++y) {
        for (int x = 0; x < with.width() && x < without.width(); ++x) {
            const QRgb a = with.pixel(x, y);
            const QRgb o = without.pixel(x, y);
            // The three channel differences are summed, so faint edges drop out: grey 200 against
            // 207 gives 21 and is skipped, against 208 gives 24 and counts.
            if (std::abs(qRed(a) - qRed(o)) + std::abs(qGreen(a) - qGreen(o)) + std::abs(qBlue(a) - qBlue(o)) < 24)
                continue;
            r += qRed(o);
            g += qGreen(o);
            b += qBlue(o);
            ++n;
        }
    }
    if (n == 0)
        return false;
    *mean = QColor(int(r / n), int(g / n), int(b / n));
    return true;
}

bool shown(const Control* c)
{
    return c->widget() && c->widget()->isVisible() && c->Width() > 0 && c->Height() > 0;
}

}  // namespace

QImage GrabBox(QWidget* host, const QRect& box)
{
    return host->grab(box).toImage().convertToFormat(QImage::Format_RGB32);
}

QImage GrabWithoutLetters(QWidget* host, QWidget* widget, const QRect& box)
{
    const QPalette palette = widget->palette();
    QPalette clear = palette;
    clear.setColor(QPalette::WindowText, Qt::transparent);
    widget->setPalette(clear);
    const QImage without = GrabBox(host, box);
    // Put back before returning, or later grabs of this control would lack its letters.
    widget->setPalette(palette);
    return without;
}

QList<Measure> MeasureWindow(Window* window)
{
    QList<Measure> measures;
    QWidget* host = window->host();
    for (Control* c : window->Controls()) {
        if (!shown(c))
            continue;
        auto* label = qobject_cast<Label*>(c);
        auto* caption = qobject_cast<ButtonControl*>(c);
        if (!label && !(caption && !qobject_cast<PushButton*>(c)))
            continue;
        const QString text = label ? label->Text() : caption->Caption();
        if (text.trimmed().isEmpty())
            continue;
        // In the host's coordinates, as the host is what gets grabbed: the picture then includes
        // what parents paint behind the control.
        const QRect box(c->widget()->mapTo(host, QPoint(0, 0)), c->widget()->size());
        const QImage with = GrabBox(host, box);
        const QImage without = GrabWithoutLetters(host, c->widget(), box);
        QColor behind;
        if (!behindLetters(with, without, &behind))
            continue;
        measures << Measure{c->Name(), text, c->TextColor(), behind, colours::ContrastRatio(c->TextColor(), behind)};
    }
    return measures;
}

}  // namespace contrast
