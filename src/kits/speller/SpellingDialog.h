#pragma once
// The kit's modal spelling dialog. It works through the areas in order and shows each
// misspelt word in its line with suggestions; the commands Change, Change All, Ignore,
// Ignore All and Learn each deal with the word and move on to the next, Close ends the check.
// "Change All" also changes the later copies of the word without asking; "Ignore All" lets
// the word pass everywhere until the dictionaries are loaded again.
//
// Tests work the dialog through its commands: a driver set with SetTestDriver is handed the
// dialog in place of a user. Under a test's dialog responder without a driver the dialog
// closes at once, so no test waits for a user.

#include "kits/speller/Words.h"

#include <QDialog>
#include <QHash>
#include <QList>
#include <QPointer>
#include <functional>

class MagicSpellerTA;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

class SpellingDialog : public QDialog {
    Q_OBJECT
public:
    using Driver = std::function<void(SpellingDialog&)>;

    // Opens the dialog over the areas and returns when it is closed.
    static void Run(const QList<QPointer<MagicSpellerTA>>& areas);
    static void SetTestDriver(Driver driver);   // an empty driver removes it

    explicit SpellingDialog(const QList<QPointer<MagicSpellerTA>>& areas, QWidget* parent = nullptr);

    QList<MagicSpellerTA*> Fields() const;   // the areas worked through, in order
    bool Finished() const { return word_.isEmpty(); }
    QString Word() const { return word_; }   // the misspelt word shown; empty when finished
    MagicSpellerTA* Area() const;            // the area that holds it
    QString Context() const;                 // its line in that area
    QStringList Suggestions() const { return suggestions_; }
    QString Replacement() const;             // "Change to", the first suggestion at first
    void SetReplacement(const QString& text);

    void Change();
    void ChangeAll();
    void Ignore();
    void IgnoreAll();
    void Learn();
    void Close() { reject(); }

private:
    void buildLayout();
    void findNext();
    void present(const speller::WordSpan& span, const QString& word);
    void finish();
    void skipCurrent();
    bool replaceCurrent(const QString& text);

    QList<QPointer<MagicSpellerTA>> areas_;
    int areaIndex_ = 0;
    int position_ = 0;                  // where the search goes on in the current area
    speller::WordSpan span_;
    QString word_;
    QStringList suggestions_;
    QHash<QString, QString> changeAll_;

    QLabel* context_ = nullptr;
    QLineEdit* replacement_ = nullptr;
    QListWidget* suggestionList_ = nullptr;
    QList<QPushButton*> wordCommands_;
};
