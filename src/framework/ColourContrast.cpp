/*
 * Reduces each colour to one luminance and divides the lighter by the darker, so argument order
 * does not matter.
 */
#include "framework/ColourContrast.h"

#include <algorithm>
#include <cmath>

namespace colours {

double RelativeLuminance(const QColor& colour)
{
    const auto linear = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    const QColor rgb = colour.toRgb();
    // Alpha plays no part: a translucent colour counts as opaque.
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) + 0.0722 * linear(rgb.blueF());
}

double ContrastRatio(const QColor& a, const QColor& b)
{
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    // Black has luminance 0; the added 0.05 keeps the divisor above zero.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace colours
