#pragma once
// The MagicSpeller kit: spell checking over Hunspell for the program's text areas.
//
// Start-up calls MagicSpeller_initialize once with the base dictionary, the Hunspell pair
// "MagicSpeller SCOWL-6 base dict.aff/.dic" in the folder "base dictionary" beside the
// program; the words the user learns are kept in the plain-text "MagicSpeller user dict" in
// that folder. Without a readable base dictionary the kit stays inactive and silent: nothing
// is marked, the contextual menus have no spelling entries, no spelling dialog opens.

#include "kits/speller/ContextualMenu.h"
#include "kits/speller/MagicSpellerTA.h"

#include <QList>
#include <QPointer>
#include <QString>

namespace magicspeller {
inline const QString BaseDictionaryFolder = QStringLiteral("base dictionary");
inline const QString BaseDictionaryName = QStringLiteral("MagicSpeller SCOWL-6 base dict");
inline const QString UserDictionaryName = QStringLiteral("MagicSpeller user dict");
}  // namespace magicspeller

// Loads the dictionaries. The argument names the base dictionary without its extension
// (".../base dictionary/MagicSpeller SCOWL-6 base dict"); the folder that holds it is taken
// as well. Calling it again starts afresh (words ignored with "Ignore All" are forgotten).
void MagicSpeller_initialize(const QString& baseDictionary);
bool MagicSpeller_isActive();
// Drops the dictionaries, as when the program quits; the kit is inactive afterwards.
void MagicSpeller_release();

// The most suggestions a contextual menu or the spelling dialog offers.
extern int MagicSpeller_maxSuggestions;

// The areas the next pass works through, in order; the program appends to it.
extern QList<QPointer<MagicSpellerTA>> MagicSpeller_fieldsToCheck;

// Marks the misspelt words of every listed area, then empties the list. While the kit is
// inactive it does nothing and the list keeps its areas.
void MagicSpeller_hiliteErrors();

// Runs the modal spelling dialog over the listed areas, in list order, and returns when it
// is closed; the list is empty afterwards. Inactive, the kit only empties the list.
void MagicSpeller_checkSpelling();
