#pragma once
// A window where the user works says that the bank takes no more writes once it is found damaged
// (Database::Damaged()): a label of its own reads "Bank read-only", from the window's opening when
// the bank already was, and from the moment it is found while the window is open. A refused write
// in such a window needs no word of its own; anywhere else it is told (shell/BankWrites.h).

#include <QString>

#include <functional>

class Label;
class Window;

namespace bank {

inline const QString kBankReadOnly = QStringLiteral("Bank read-only");

// Shows the state on `label` of `window` (and the label itself) whenever `damaged` says so: now,
// and each time a file is found damaged while the window lives.
void ShowReadOnlyState(Window& window, Label* label, std::function<bool()> damaged);

// The window in front shows the state, so a refused write there is seen coming.
bool FrontWindowShowsReadOnly();

}  // namespace bank
