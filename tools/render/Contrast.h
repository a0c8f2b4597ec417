#pragma once
// The contrast of every text a window shows against what is drawn behind it: each label's text
// and each radio button's and check box's caption, measured from the window's own pixels with
// and without the text. The ratio is the WCAG one (see framework/ColourContrast.h) of the text
// colour against the mean of the pixels behind the letters.

#include <QColor>
#include <QList>
#include <QString>

class Window;

namespace contrast {

struct Measure {
    QString control;
    QString text;
    QColor textColor;
    QColor behind;   // mean colour under the letters
    double ratio = 0;
};

QList<Measure> MeasureWindow(Window* window);

}  // namespace contrast
