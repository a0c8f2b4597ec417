#pragma once
// A pop-up back to what it shows before anything is chosen in it: its heading row, or for an
// editable list no row and a prompt in its field. For a choice the program did not take (the bank
// would not keep it), so that the pop-up never shows as chosen what is not in force, and for a
// list offered afresh. Showing it is not taken for the user's choice: Change is not raised.

class ComboBox;
class PopupMenu;
class QString;

void ShowNothingChosen(PopupMenu* popup);
void ShowNothingChosen(ComboBox* list, const QString& prompt);
