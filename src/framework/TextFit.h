#pragma once
// Text in a fixed box: the designed box is the one truth, so a text that is too big for it is
// drawn smaller, down to a floor, and a one-line text that is still too wide ends in "...".
// Labels, buttons and check boxes all fit their text by this one rule.

#include <QFont>
#include <QSize>
#include <QString>

namespace textfit {

enum class Lines {
    One,       // a single line (carriage returns still break it); never wraps
    Wrapped,   // long lines wrap at word boundaries
    Kept,      // several lines, as the text gives them; never wraps, shrinks only to fit the height
};

struct Fitted {
    QFont font;
    QString shown;   // the text as drawn: the whole text, or lines ending in "..."
};

// The smallest size a text is shrunk to, for a font of this pixel size.
int Floor(int pixelSize);

// Fits text (lines separated by '\n') into room: the font keeps its size when the text fits,
// and otherwise takes the largest size, not below the floor, at which it does.
Fitted Fit(const QFont& font, const QString& text, const QSize& room, Lines lines);

// One line cut to width, ending in "..." when it does not fit; the rule every cut text follows.
QString Cut(const QFont& font, const QString& line, int width);

// The pixel size a font is drawn at.
int PixelSize(const QFont& font);

}  // namespace textfit
