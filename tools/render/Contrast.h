#pragma once
// The contrast of every text a window shows against what is drawn behind it: each label's text
// and each radio button's and check box's caption, measured from the window's own pixels with
// the letters drawn and with them drawn in no colour. The ratio is the WCAG one (see framework/ColourContrast.h) of the text
// colour against the mean of the pixels behind the letters.

#include <QColor>
#include <QImage>
#include <QList>
#include <QString>

class QWidget;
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

// The box of the host window's widget as drawn, and as drawn with the widget's letters in no
// colour: all else the control draws for its text (the patch of window colour behind it) stays,
// as it stays under the letters.
QImage GrabBox(QWidget* host, const QRect& box);
QImage GrabWithoutLetters(QWidget* host, QWidget* widget, const QRect& box);

}  // namespace contrast
