#pragma once
// Which of the main window's controls and menu items act on the question shown (item_aims.cpp).

#include <QString>

namespace mainwindow {

// Whether the table places the control or menu item of that name.
bool PlacesItemAim(const QString& name);

}  // namespace mainwindow
