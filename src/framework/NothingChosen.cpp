#include "framework/NothingChosen.h"

#include "framework/ChangeHeld.h"
#include "framework/Lists.h"

void ShowNothingChosen(PopupMenu* popup)
{
    const ChangeHeld held(popup);
    popup->SetListIndex(0);
}

void ShowNothingChosen(ComboBox* list, const QString& prompt)
{
    // With no row chosen, choosing the same row again still counts.
    const ChangeHeld held(list);
    list->SetListIndex(-1);
    list->SetText(prompt);
}
