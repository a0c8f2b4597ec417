#pragma once
// Names for what input goes to, the same in the log and in a replay: "frmMain.cmdClone" for a
// control, "frmMain" for a window, the widget's class for anything else (an open popup).

#include <QString>

class QObject;
class QWidget;
class Window;

namespace trial {

QString ClassName(const QObject* object);

// The name of the innermost control that holds `widget`, else of its window.
QString NameOf(QWidget* widget);
// For a report: the name, the widget's class and a button's text: 'frmA.cmdOK (QPushButton "OK")'.
QString Described(QWidget* widget);

// The open, visible window of that class; null when there is none.
Window* WindowNamed(const QString& name);
// The widget a name stands for now: a control's widget, or the window's content area; null when
// it is not on screen.
QWidget* WidgetNamed(const QString& name);

}  // namespace trial
