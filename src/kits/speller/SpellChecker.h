#pragma once
// The kit's dictionaries: Hunspell over the base dictionary pair, plus the user dictionary,
// a plain-text file of learnt words (one a line) kept beside the base dictionary. Words the
// user ignores with "Ignore All" count as correct until the dictionaries are loaded again.

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <memory>

class Hunspell;
class QFile;

namespace speller {

class SpellChecker {
public:
    static SpellChecker& instance();
    ~SpellChecker();

    // Loads "<base>.aff" and "<base>.dic" and then the user dictionary file. When the pair
    // is missing or unreadable the checker stays inactive; false then, and nothing is said.
    bool Load(const QString& basePath, const QString& userDictionaryPath);
    void Unload();
    bool IsActive() const { return hunspell_ != nullptr; }

    // Inactive, every word is correct and has no suggestions.
    bool IsCorrect(const QString& word);
    QStringList Suggestions(const QString& word, int maximum);

    void Ignore(const QString& word);
    // Adds the word for good: to Hunspell and, unless it is there already, to the user file.
    // When the file cannot take it, the word counts as correct for this run only and the user
    // is told why.
    void Learn(const QString& word);
    QString UserDictionaryPath() const { return userDictionaryPath_; }

private:
    SpellChecker() = default;
    std::string encode(const QString& word) const;
    QString decode(const std::string& word) const;
    void add(const QString& word);
    static bool appendLine(QFile& file, const QString& word);

    std::unique_ptr<Hunspell> hunspell_;
    bool utf8_ = true;
    QString userDictionaryPath_;
    QSet<QString> learnt_;
    QHash<QString, bool> verdicts_;   // typing rechecks the same words over and over
};

}  // namespace speller
