/*
 * Connects the program's calls to the one shared SpellChecker and hands the listed areas to
 * marking or to the dialog. The checker's state decides whether a pass runs.
 */
#include "kits/speller/MagicSpeller.h"

#include "kits/speller/SpellChecker.h"
#include "kits/speller/SpellingDialog.h"

#include <QDir>
#include <QFileInfo>

int MagicSpeller_maxSuggestions = 5;
QList<QPointer<MagicSpellerTA>> MagicSpeller_fieldsToCheck;

void MagicSpeller_initialize(const QString& baseDictionary)
{
    QString base = baseDictionary;
    // The folder itself, or the pair named with one of its extensions, serve as well.
    if (QFileInfo(base).isDir())
        base = QDir(base).filePath(magicspeller::BaseDictionaryName);
    else if (base.endsWith(QLatin1String(".aff")) || base.endsWith(QLatin1String(".dic")))
        base.chop(4);
    // The learned words live in the folder of the base dictionary, whichever form the argument
    // took.
    const QString userDictionary = QFileInfo(base).dir().filePath(magicspeller::UserDictionaryName);
    speller::SpellChecker::instance().Load(base, userDictionary);
}

bool MagicSpeller_isActive()
{
    return speller::SpellChecker::instance().IsActive();
}

void MagicSpeller_release()
{
    speller::SpellChecker::instance().Unload();
}

void MagicSpeller_hiliteErrors()
{
    if (!MagicSpeller_isActive())
        return;
    const QList<QPointer<MagicSpellerTA>> areas = MagicSpeller_fieldsToCheck;
    // The list is emptied before marking, so an area appended while the pass runs waits for the
    // next one. A QPointer whose area has been destroyed reads as null and is skipped.
    MagicSpeller_fieldsToCheck.clear();
    for (const QPointer<MagicSpellerTA>& area : areas) {
        if (area)
            area->MarkMisspeltWords();
    }
}

void MagicSpeller_checkSpelling()
{
    const QList<QPointer<MagicSpellerTA>> areas = MagicSpeller_fieldsToCheck;
    if (MagicSpeller_isActive())
        SpellingDialog::Run(areas);
    MagicSpeller_fieldsToCheck.clear();
}
