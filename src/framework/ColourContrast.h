#pragma once
// How well one colour reads on another: the WCAG contrast ratio, (lighter + 0.05) / (darker +
// 0.05) of the two relative luminances, from 1 (the same) to 21 (black on white).

#include <QColor>

namespace colours {

double RelativeLuminance(const QColor& colour);
double ContrastRatio(const QColor& a, const QColor& b);

// The least contrast at which a text still reads on what lies behind it.
constexpr double kLegibleContrast = 3.0;

}  // namespace colours
