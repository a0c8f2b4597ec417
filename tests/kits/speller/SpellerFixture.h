/*
 * Gives each spelling test a private dictionary folder and starts the speller on it, so that words
 * added by a test do not reach the system's dictionaries. SetUp copies the dictionary pair before
 * it starts the speller, and TearDown releases the speller while the folder still exists. The
 * helpers read the user dictionary back and find the place of a word on screen.
 */
#pragma once
// A dictionary folder laid out as the bundle's "base dictionary" (Debian's en_US pair under
// the kit's names), and a window holding two spell-checking areas.

#include "framework/Framework.h"
#include "kits/speller/MagicSpeller.h"
#include "kits/speller/SpellingDialog.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTextEdit>
#include <gtest/gtest.h>

class frmSpellProbe : public Window {
    QV_WINDOW(frmSpellProbe)
public:
    MagicSpellerTA* txtQuestion = nullptr;
    MagicSpellerTA* txtNotes = nullptr;

protected:
    void Layout() override
    {
        SetTitle(QStringLiteral("Spelling probe"));
        SetSize(500, 300);
    }

    void CreateControls() override
    {
        txtQuestion = Add<MagicSpellerTA>(QStringLiteral("txtQuestion"), nullptr, 10, 10, 480, 120);
        txtNotes = Add<MagicSpellerTA>(QStringLiteral("txtNotes"), nullptr, 10, 150, 480, 120);
    }
};

class SpellerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(temp_.isValid());
        folder_ = temp_.filePath(magicspeller::BaseDictionaryFolder);
        ASSERT_TRUE(QDir().mkpath(folder_));
        // The speller is given the path without an extension, so both files must share that base
        // name.
        for (const char* extension : {".aff", ".dic"}) {
            ASSERT_TRUE(QFile::copy(QStringLiteral("/usr/share/hunspell/en_US") + extension,
                                    BaseDictionary() + extension));
        }
        MagicSpeller_initialize(BaseDictionary());
        MagicSpeller_maxSuggestions = 5;
        ASSERT_TRUE(MagicSpeller_isActive());
    }

    void TearDown() override
    {
        // The speller's state is global, so it is cleared here to keep one test's fields and
        // dialog driver out of the next.
        MagicSpeller_release();
        MagicSpeller_fieldsToCheck.clear();
        SpellingDialog::SetTestDriver({});
    }

    QString BaseDictionary() const { return folder_ + QStringLiteral("/") + magicspeller::BaseDictionaryName; }
    QString UserDictionary() const { return folder_ + QStringLiteral("/") + magicspeller::UserDictionaryName; }

    QString ReadUserDictionary() const
    {
        QFile file(UserDictionary());
        // A file that cannot be opened reads as empty text, so a missing dictionary and an empty
        // one look the same.
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    static QTextEdit* EditorOf(MagicSpellerTA* area) { return qobject_cast<QTextEdit*>(area->widget()); }

    // The point in the area (its own coordinates) over the middle of the first copy of a word.
    static QPoint PointOf(MagicSpellerTA* area, const QString& word)
    {
        QTextEdit* editor = EditorOf(area);
        QTextCursor cursor(editor->document());
        // The word must occur in the text. A five-letter word at index 10 puts the cursor at 12.
        cursor.setPosition(int(editor->toPlainText().indexOf(word)) + int(word.size()) / 2);
        // cursorRect works in viewport coordinates, which differ from the editor's by its frame
        // and margins.
        return editor->viewport()->mapTo(editor, editor->cursorRect(cursor).center());
    }

    QTemporaryDir temp_;
    QString folder_;
};
