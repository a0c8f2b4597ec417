#pragma once
// The spell checker started on Debian's en_US pair, laid out as the bundle lays out its base
// dictionary, for as long as the object lives; the spelling dialog's test driver goes with it.
// And the dialog answered as a user answers it.

#include "kits/speller/MagicSpeller.h"
#include "kits/speller/SpellingDialog.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

class BaseDictionary {
public:
    BaseDictionary() { install(); }
    ~BaseDictionary()
    {
        MagicSpeller_release();
        MagicSpeller_fieldsToCheck.clear();
        SpellingDialog::SetTestDriver({});
    }
    BaseDictionary(const BaseDictionary&) = delete;
    BaseDictionary& operator=(const BaseDictionary&) = delete;

private:
    void install()
    {
        ASSERT_TRUE(temp_.isValid());
        const QString folder = temp_.filePath(magicspeller::BaseDictionaryFolder);
        ASSERT_TRUE(QDir().mkpath(folder));
        const QString base = folder + QStringLiteral("/") + magicspeller::BaseDictionaryName;
        for (const char* extension : {".aff", ".dic"})
            ASSERT_TRUE(QFile::copy(QStringLiteral("/usr/share/hunspell/en_US") + extension, base + extension));
        MagicSpeller_initialize(base);
        ASSERT_TRUE(MagicSpeller_isActive());
    }

    QTemporaryDir temp_;
};

// The spelling dialog as the user works it: `word` changed to `replacement`, every other word
// ignored; `opened` sees the dialog first.
inline void ChangeInSpellingDialog(const QString& word, const QString& replacement,
                                   std::function<void(SpellingDialog&)> opened = {})
{
    SpellingDialog::SetTestDriver([=](SpellingDialog& dialog) {
        if (opened)
            opened(dialog);
        while (!dialog.Finished()) {
            if (dialog.Word() == word) {
                dialog.SetReplacement(replacement);
                dialog.Change();
            } else {
                dialog.Ignore();
            }
        }
        dialog.Close();
    });
}
