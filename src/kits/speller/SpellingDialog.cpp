/*
 * Walks the misspelt words of a list of text areas and lets the user deal with each in turn. The
 * state is a cursor, areaIndex_ and position_, plus the word on show in span_ and word_. findNext
 * moves the cursor to the next word that needs an answer and hands it to present, or calls finish
 * after the last area. Each command acts on the word on show, sets position_ and calls findNext
 * again. Words under "Change All" are replaced inside findNext without being shown.
 */
#include "kits/speller/SpellingDialog.h"

#include "framework/CommandGate.h"
#include "framework/Dialogs.h"
#include "kits/speller/MagicSpeller.h"
#include "kits/speller/SpellChecker.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>

using speller::SpellChecker;
using speller::WordSpan;

namespace {

// Holds the one driver that SetTestDriver stores and Run looks up; it starts out empty.
SpellingDialog::Driver& testDriver()
{
    static SpellingDialog::Driver driver;
    return driver;
}

// Enough of a long paragraph to see the word in.
constexpr int contextReach = 120;

}  // namespace

void SpellingDialog::Run(const QList<QPointer<MagicSpellerTA>>& areas)
{
    SpellingDialog dialog(areas, QApplication::activeWindow());
    // Asked before the responder, so a test that sets both still works the dialog. The constructor
    // has already searched, so the driver finds the first word on show or the check finished.
    if (testDriver()) {
        testDriver()(dialog);
        return;
    }
    if (Dialogs::Responder())
        return;
    const commands::AwaitingUser awaiting;
    dialog.exec();
}

void SpellingDialog::SetTestDriver(Driver driver)
{
    testDriver() = std::move(driver);
}

SpellingDialog::SpellingDialog(const QList<QPointer<MagicSpellerTA>>& areas, QWidget* parent)
    : QDialog(parent)
{
    // An area listed twice is checked once.
    for (const QPointer<MagicSpellerTA>& area : areas) {
        // Areas that are already gone are dropped here; one destroyed later turns its QPointer
        // null, and findNext passes over it.
        if (area && !areas_.contains(area))
            areas_.append(area);
    }
    buildLayout();
    // Comes last, since it fills the widgets that buildLayout creates.
    findNext();
}

void SpellingDialog::buildLayout()
{
    setWindowTitle(QStringLiteral("Spelling"));
    setModal(true);

    context_ = new QLabel;
    context_->setTextFormat(Qt::RichText);
    context_->setWordWrap(true);
    context_->setMinimumWidth(320);
    replacement_ = new QLineEdit;
    suggestionList_ = new QListWidget;
    // Picking a suggestion copies it to the field, which is the only place Change reads from.
    connect(suggestionList_, &QListWidget::currentTextChanged, replacement_, &QLineEdit::setText);
    connect(suggestionList_, &QListWidget::itemDoubleClicked, this, [this] { Change(); });

    auto* fields = new QGridLayout;
    fields->addWidget(new QLabel(QStringLiteral("Not in dictionary:")), 0, 0, Qt::AlignTop);
    fields->addWidget(context_, 0, 1);
    fields->addWidget(new QLabel(QStringLiteral("Change to:")), 1, 0);
    fields->addWidget(replacement_, 1, 1);
    fields->addWidget(new QLabel(QStringLiteral("Suggestions:")), 2, 0, Qt::AlignTop);
    fields->addWidget(suggestionList_, 2, 1);

    auto* commands = new QVBoxLayout;
    const QList<std::pair<QString, void (SpellingDialog::*)()>> buttons = {
        {QStringLiteral("Change"), &SpellingDialog::Change},
        {QStringLiteral("Change All"), &SpellingDialog::ChangeAll},
        {QStringLiteral("Ignore"), &SpellingDialog::Ignore},
        {QStringLiteral("Ignore All"), &SpellingDialog::IgnoreAll},
        {QStringLiteral("Learn"), &SpellingDialog::Learn},
    };
    for (const auto& [caption, command] : buttons) {
        auto* button = new QPushButton(caption);
        // Otherwise a button that gets the focus would take Enter over from Change.
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, command);
        commands->addWidget(button);
        // present and finish switch these buttons on and off together; Close is not among them and
        // stays usable.
        wordCommands_.append(button);
    }
    wordCommands_.first()->setDefault(true);
    commands->addStretch();
    auto* close = new QPushButton(QStringLiteral("Close"));
    close->setAutoDefault(false);
    connect(close, &QPushButton::clicked, this, &SpellingDialog::Close);
    commands->addWidget(close);

    auto* layout = new QGridLayout(this);
    layout->addLayout(fields, 0, 0);
    layout->addLayout(commands, 0, 1);
}

QList<MagicSpellerTA*> SpellingDialog::Fields() const
{
    QList<MagicSpellerTA*> fields;
    for (const QPointer<MagicSpellerTA>& area : areas_)
        fields.append(area.data());
    return fields;
}

MagicSpellerTA* SpellingDialog::Area() const
{
    // Null also when the area was destroyed while its word was on show.
    return Finished() ? nullptr : areas_.value(areaIndex_).data();
}

QString SpellingDialog::Context() const
{
    MagicSpellerTA* area = Area();
    if (!area || !area->Document())
        return QString();
    return area->Document()->findBlock(span_.start).text();
}

QString SpellingDialog::Replacement() const
{
    return replacement_->text();
}

void SpellingDialog::SetReplacement(const QString& text)
{
    replacement_->setText(text);
}

// Searches from position_ in the current area, then through the following areas from their start.
// Each pass reads the text afresh, so edits made since the last word are taken into account.
void SpellingDialog::findNext()
{
    SpellChecker& checker = SpellChecker::instance();
    while (areaIndex_ < areas_.size()) {
        MagicSpellerTA* area = areas_.at(areaIndex_);
        QTextDocument* document = area ? area->Document() : nullptr;
        bool rescan = false;
        if (document) {
            const QString text = document->toPlainText();
            for (const WordSpan& span : speller::WordsOf(text)) {
                // The whole text is split each time and the part already dealt with skipped, so a
                // search never starts in the middle of a word.
                if (span.start < position_)
                    continue;
                const QString word = text.mid(span.start, span.length);
                if (checker.IsCorrect(word))
                    continue;
                // The lookup is by exact spelling: an answer given for "teh" does not cover "Teh".
                const auto change = changeAll_.constFind(word);
                if (change == changeAll_.constEnd()) {
                    present(span, word);
                    return;
                }
                // Changed everywhere: no need to ask again.
                span_ = span;
                word_ = word;
                // A failed replacement steps past the word, so the loop cannot stall on it.
                if (!replaceCurrent(*change))
                    position_ = span.end();
                // The spans left over belong to the old text: putting "there" for "teh" moves all
                // later words by 2. The same area is therefore split again.
                rescan = true;
                break;
            }
        }
        if (!rescan) {
            ++areaIndex_;
            position_ = 0;
        }
    }
    finish();
}

void SpellingDialog::present(const WordSpan& span, const QString& word)
{
    span_ = span;
    word_ = word;
    suggestions_ = SpellChecker::instance().Suggestions(word, MagicSpeller_maxSuggestions);

    const QString line = Context();
    const QTextBlock block = Area()->Document()->findBlock(span.start);
    // Turns the document position into one within the line. In a line of 400 characters, a word of
    // 5 at 200 is shown with the text from 80 to 325 and an ellipsis at both ends.
    const int inLine = span.start - block.position();
    const int from = qMax(0, inLine - contextReach);
    const int to = qMin(int(line.size()), inLine + span.length + contextReach);
    // The label reads rich text, so the pieces are escaped; a "<" in the text would otherwise be
    // taken for markup.
    context_->setText((from > 0 ? QStringLiteral("…") : QString())
                      + line.mid(from, inLine - from).toHtmlEscaped()
                      + QStringLiteral("<b><font color=\"red\">") + word.toHtmlEscaped() + QStringLiteral("</font></b>")
                      + line.mid(inLine + span.length, to - inLine - span.length).toHtmlEscaped()
                      + (to < line.size() ? QStringLiteral("…") : QString()));

    suggestionList_->clear();
    suggestionList_->addItems(suggestions_);
    // Set after the list is refilled, because a change of the list's current item writes to this
    // field. With no suggestions the word itself is offered.
    replacement_->setText(suggestions_.value(0, word));
    replacement_->setEnabled(true);
    for (QPushButton* button : std::as_const(wordCommands_))
        button->setEnabled(true);
}

void SpellingDialog::finish()
{
    span_ = WordSpan();
    // An empty word_ is what Finished tests, so from here on the commands return at once and Area
    // gives null.
    word_.clear();
    suggestions_.clear();
    context_->setText(QStringLiteral("The spelling check is complete."));
    suggestionList_->clear();
    replacement_->clear();
    replacement_->setEnabled(false);
    for (QPushButton* button : std::as_const(wordCommands_))
        button->setEnabled(false);
}

// Puts the text in place of the word on show, but only if that word still stands at span_;
// otherwise it returns false and leaves text and position_ alone.
bool SpellingDialog::replaceCurrent(const QString& text)
{
    MagicSpellerTA* area = areas_.value(areaIndex_).data();
    QTextDocument* document = area ? area->Document() : nullptr;
    if (!document || document->toPlainText().mid(span_.start, span_.length) != word_)
        return false;   // the text moved under us: look again from here
    QTextCursor range(document);
    range.setPosition(span_.start);
    range.setPosition(span_.end(), QTextCursor::KeepAnchor);
    range.insertText(text);   // in the format of the word it replaces
    // The search goes on behind the new text, so the replacement is not checked itself: "the" put
    // at 10 continues at 13.
    position_ = span_.start + int(text.size());
    return true;
}

void SpellingDialog::skipCurrent()
{
    position_ = span_.end();
}

void SpellingDialog::Change()
{
    if (Finished())
        return;
    // The word is no longer where it was, so whatever stands there now is looked at again.
    if (!replaceCurrent(Replacement()))
        position_ = span_.start;
    findNext();
}

void SpellingDialog::ChangeAll()
{
    if (Finished())
        return;
    // Stored before Change runs, because its findNext already uses the entry for later copies and
    // present overwrites the replacement field.
    changeAll_.insert(word_, Replacement());
    Change();
}

void SpellingDialog::Ignore()
{
    if (Finished())
        return;
    skipCurrent();
    findNext();
}

void SpellingDialog::IgnoreAll()
{
    if (Finished())
        return;
    SpellChecker::instance().Ignore(word_);
    // Comes after Ignore, so that the recheck already finds the word correct and can drop its
    // marks.
    MagicSpellerTA::RecheckMarkedAreas();
    skipCurrent();
    findNext();
}

void SpellingDialog::Learn()
{
    if (Finished())
        return;
    // Returns with the word accepted even if the user file could not be written, so the check
    // moves on either way.
    SpellChecker::instance().Learn(word_);
    MagicSpellerTA::RecheckMarkedAreas();
    skipCurrent();
    findNext();
}
