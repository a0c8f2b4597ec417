/*
 * Answers whether a word is spelt correctly and what to offer instead, from one Hunspell object
 * shared by the whole program. Load fills it from the dictionary pair and then the user file;
 * until that succeeds the queries answer "correct" and "no suggestions". Words pass through encode
 * and decode at the Hunspell boundary, and verdicts are cached until a word is added or the
 * dictionaries are unloaded.
 */
#include "kits/speller/SpellChecker.h"

#include "framework/Dialogs.h"

#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <hunspell/hunspell.hxx>

namespace speller {

SpellChecker& SpellChecker::instance()
{
    static SpellChecker checker;
    return checker;
}

// Defined here, where Hunspell is a complete type, as the unique_ptr needs to delete it; the
// header only declares the class.
SpellChecker::~SpellChecker() = default;

bool SpellChecker::Load(const QString& basePath, const QString& userDictionaryPath)
{
    // Clearing first means a failed load leaves the checker inactive, not on the earlier
    // dictionaries.
    Unload();
    const QString aff = basePath + QStringLiteral(".aff");
    const QString dic = basePath + QStringLiteral(".dic");
    // Hunspell complains on stderr about files it cannot open; look first.
    if (!QFileInfo(aff).isReadable() || !QFileInfo(dic).isReadable())
        return false;
    hunspell_ = std::make_unique<Hunspell>(QFile::encodeName(aff).constData(), QFile::encodeName(dic).constData());
    // Must be settled before the user's words are read, because add encodes each of them.
    utf8_ = QString::fromStdString(hunspell_->get_dict_encoding()).compare(QStringLiteral("UTF-8"), Qt::CaseInsensitive) == 0;

    userDictionaryPath_ = userDictionaryPath;
    QFile file(userDictionaryPath_);
    // A user file that cannot be opened is no failure: the base dictionary still serves.
    if (file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        QTextStream in(&file);
        while (!in.atEnd()) {
            const QString word = in.readLine().trimmed();
            if (!word.isEmpty()) {
                learnt_.insert(word);
                add(word);
            }
        }
    }
    return true;
}

void SpellChecker::Unload()
{
    hunspell_.reset();
    learnt_.clear();
    verdicts_.clear();
    userDictionaryPath_.clear();
}

std::string SpellChecker::encode(const QString& word) const
{
    const QByteArray bytes = utf8_ ? word.toUtf8() : word.toLatin1();
    return bytes.toStdString();
}

QString SpellChecker::decode(const std::string& word) const
{
    return utf8_ ? QString::fromStdString(word) : QString::fromLatin1(word.data(), int(word.size()));
}

void SpellChecker::add(const QString& word)
{
    hunspell_->add(encode(word));
    // The word may be cached as wrong, and so may other forms that Hunspell now accepts, so every
    // verdict goes.
    verdicts_.clear();
}

bool SpellChecker::IsCorrect(const QString& word)
{
    if (!hunspell_ || word.isEmpty())
        return true;
    const auto known = verdicts_.constFind(word);
    if (known != verdicts_.constEnd())
        return *known;
    const bool correct = hunspell_->spell(encode(word));
    verdicts_.insert(word, correct);
    return correct;
}

QStringList SpellChecker::Suggestions(const QString& word, int maximum)
{
    QStringList found;
    if (!hunspell_ || maximum <= 0)
        return found;
    for (const std::string& suggestion : hunspell_->suggest(encode(word))) {
        if (found.size() >= maximum)
            break;
        found.append(decode(suggestion));
    }
    return found;
}

void SpellChecker::Ignore(const QString& word)
{
    if (hunspell_ && !word.isEmpty())
        add(word);
}

void SpellChecker::Learn(const QString& word)
{
    if (!hunspell_ || word.isEmpty())
        return;
    add(word);
    // Already in the user file, so no second line is written.
    if (learnt_.contains(word))
        return;
    QFile file(userDictionaryPath_);
    if (!appendLine(file, word)) {
        Dialogs::MsgBox(QStringLiteral("\"") + word
                        + QStringLiteral("\" was learnt for this session only: your dictionary could not be written.\r")
                        + file.errorString());
        return;
    }
    // Reached only after a successful write, so learning the word again after a failure tries the
    // file again.
    learnt_.insert(word);
}

bool SpellChecker::appendLine(QFile& file, const QString& word)
{
    // Reading is needed too, for the look at the last byte; opening creates a file that does not
    // exist yet.
    if (!file.open(QIODevice::ReadWrite | QIODevice::Append | QIODevice::Text))
        return false;
    // A file edited by hand may lack its last line break.
    bool needsBreak = false;
    if (file.size() > 0 && file.seek(file.size() - 1))
        needsBreak = file.peek(1) != "\n";
    file.seek(file.size());
    QTextStream out(&file);
    if (needsBreak)
        out << '\n';
    out << word << '\n';
    // Empties the stream's buffer into the file first, so that the checks below see a failed
    // write.
    out.flush();
    return out.status() == QTextStream::Ok && file.flush() && file.error() == QFileDevice::NoError;
}

}  // namespace speller
