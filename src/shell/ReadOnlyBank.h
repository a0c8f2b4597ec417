#pragma once
// A window where the user works says that the bank takes no more writes in the run
// (Database::WritesRefused()): a label of its own reads "Bank read-only", with what that means as
// its tip, from the window's opening when the bank already was, and from the moment it is found
// while the window is open. The sign stands on a patch of the window's colour in the colour that
// reads best there, so it reads on every skin's picture.

#include "framework/database/ReadOnlyFiles.h"

#include <QString>

#include <functional>

class Database;
class Label;
class Window;

namespace bank {

inline const QString kBankReadOnly = QStringLiteral("Bank read-only");

// Shows the state on `label` of `window` whenever the window's bank (`bank`, null while it has
// none) takes no more writes: now, and each time a file becomes read-only while the window lives.
void ShowReadOnlyState(Window& window, Label* label, std::function<const Database*()> bank);

}  // namespace bank
