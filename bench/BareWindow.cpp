// A bare Qt program that shows one plain window of the splash's size: what any Qt program takes to
// put its first window on the screen, the yardstick of the program's start-up.

#include "framework/platform/ShownProbe.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    Platform::QuitWhenFirstShownIfAsked();
    QWidget window;
    window.setFixedSize(850, 631);
    window.show();
    return app.exec();
}
