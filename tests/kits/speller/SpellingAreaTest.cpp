/*
 * Drives the spelling marks and the contextual menu of the probe window's text areas. A test sets
 * an area's text, appends the area to the shared list MagicSpeller_fieldsToCheck, runs
 * MagicSpeller_hiliteErrors and reads MarkedWords; typed text is marked without such a pass. The
 * menu tests turn a word into a point with PointOf, let ConstructContextualMenu fill a menu for it
 * and choose entries by their text. The list, the maximum of suggestions and the user dictionary
 * are shared between areas, so a change made through one area shows in another.
 */
#include "SpellerFixture.h"

#include "support/TestResponder.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// The last of the kit's own menu entries; its place tells the suggestions before it from the edit
// commands after it.
const QString kLearn = QStringLiteral("Learn");

}  // namespace

TEST_F(SpellerTest, HiliteErrorsMarksTheListedAreasMisspeltWordsThenEmptiesTheList)
{
    frmSpellProbe* probe = frmSpellProbe::instance();
    // Besides three misspelt words the text holds what must pass: a possessive in capitals, CO2
    // and B12 with their digits, a contraction, and a line break directly before a word.
    probe->txtQuestion->SetText(
        QStringLiteral("Teh pateint took 2 asprin tablets;\rTHE PATIENT'S CO2 and B12 are fine, don't worry."));
    probe->txtNotes->SetText(QStringLiteral("A pateint note"));
    // Text the program sets waits for a highlighting pass, also after it is restyled.
    probe->txtQuestion->SetTextColor(Qt::blue);
    EXPECT_TRUE(probe->txtQuestion->MarkedWords().isEmpty());

    MagicSpeller_fieldsToCheck.append(probe->txtQuestion);
    MagicSpeller_hiliteErrors();

    EXPECT_EQ(probe->txtQuestion->MarkedWords(),
              QStringList({QStringLiteral("Teh"), QStringLiteral("pateint"), QStringLiteral("asprin")}));
    EXPECT_TRUE(probe->txtNotes->MarkedWords().isEmpty()) << "an area not listed stays as it is";
    // The pass empties the list itself, so a later pass has to be given its areas again.
    EXPECT_TRUE(MagicSpeller_fieldsToCheck.isEmpty());
    // Marking must leave the text's own colour alone: the blue set before the pass is still
    // reported after it.
    EXPECT_EQ(probe->txtQuestion->TextColor(), QColor(Qt::blue));

    // New text drops the old marks.
    probe->txtQuestion->SetText(QStringLiteral("Teh end"));
    EXPECT_TRUE(probe->txtQuestion->MarkedWords().isEmpty());
}

TEST_F(SpellerTest, TypingMarksAWordOnceTheCaretLeavesIt)
{
    frmSpellProbe* probe = frmSpellProbe::instance();
    QTextEdit* editor = EditorOf(probe->txtNotes);

    // No pass is run here. The space takes the caret out of "Teh", while it still stands at the
    // end of "pateint".
    QTest::keyClicks(editor, QStringLiteral("Teh pateint"));
    EXPECT_EQ(probe->txtNotes->MarkedWords(), QStringList({QStringLiteral("Teh")})) << "the word being typed is spared";

    // Moving the caret is enough to have "pateint" marked, and "Teh" keeps its mark although the
    // caret now touches it.
    QTest::keyClick(editor, Qt::Key_Home);
    EXPECT_EQ(probe->txtNotes->MarkedWords(), QStringList({QStringLiteral("Teh"), QStringLiteral("pateint")}));

    // Mending a word takes its mark away.
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(editor, Qt::Key_Delete);
    // Three deletions at the start left " pateint", so this typing makes "The pateint".
    QTest::keyClicks(editor, QStringLiteral("The"));
    QTest::keyClick(editor, Qt::Key_End);
    EXPECT_EQ(probe->txtNotes->Text(), QStringLiteral("The pateint"));
    EXPECT_EQ(probe->txtNotes->MarkedWords(), QStringList({QStringLiteral("pateint")}));
}

TEST_F(SpellerTest, KeyDownSeesEveryKeyBeforeItIsAppliedAndTrueDiscardsIt)
{
    frmSpellProbe* probe = frmSpellProbe::instance();
    QStringList seen;
    probe->txtNotes->MagicSpellerTA_KeyDown = [&](const QString& key) {
        // Recorded before the answer is given, so the discarded "x" is among the keys seen.
        seen << key;
        // The key is not in the text yet when the handler runs.
        EXPECT_FALSE(probe->txtNotes->Text().endsWith(key));
        return key == QLatin1String("x");
    };
    QTextEdit* editor = EditorOf(probe->txtNotes);
    QTest::keyClicks(editor, QStringLiteral("axb"));
    QTest::keyClick(editor, Qt::Key_Left);
    // Left and Tab reach the handler under their names in keys, and neither adds a character: the
    // text stays "ab".
    QTest::keyClick(editor, Qt::Key_Tab);

    EXPECT_EQ(probe->txtNotes->Text(), QStringLiteral("ab"));
    EXPECT_EQ(seen, QStringList({QStringLiteral("a"), QStringLiteral("x"), QStringLiteral("b"), keys::Left, keys::Tab}));
}

TEST_F(SpellerTest, ContextualMenuOffersAtMostTheMaximumOfSuggestionsThenLearn)
{
    frmSpellProbe* probe = frmSpellProbe::instance();
    probe->txtNotes->SetText(QStringLiteral("The pateint is here"));
    // One point serves all the menus below, because the text does not change until a suggestion is
    // chosen.
    const QPoint point = PointOf(probe->txtNotes, QStringLiteral("pateint"));

    // Returns the entries before Learn from a fresh menu. The maximum it sets is global and
    // outlasts the call, hence the assignment of 5 further down.
    const auto suggestionsWithAtMost = [&](int maximum) {
        MagicSpeller_maxSuggestions = maximum;
        ContextualMenu menu;
        probe->txtNotes->ConstructContextualMenu(menu, point.x(), point.y());
        const QStringList texts = menu.Texts();
        // Without a handler the usual edit commands follow the kit's entries.
        const int learnAt = int(texts.indexOf(kLearn));
        // Without Learn the index is -1, and mid(0, -1) would return every entry as if it were a
        // suggestion.
        EXPECT_GE(learnAt, 0);
        EXPECT_GT(texts.size(), learnAt + 1);
        return texts.mid(0, learnAt);
    };
    const QStringList all = suggestionsWithAtMost(100);
    // More than two are needed, or the limits 0, 1 and 2 below would not each cut something off.
    ASSERT_GT(all.size(), 2);
    EXPECT_EQ(all.first(), QStringLiteral("patient"));
    // A smaller maximum keeps the front of the same list in the same order; with 0, Learn comes
    // first.
    for (int maximum : {0, 1, 2})
        EXPECT_EQ(suggestionsWithAtMost(maximum), all.mid(0, maximum));
    // Holds for a shorter list too: mid(0, 5) of three entries returns those three.
    EXPECT_EQ(suggestionsWithAtMost(5), all.mid(0, 5));
    MagicSpeller_maxSuggestions = 5;

    // Choosing a suggestion puts it in place of the word.
    ContextualMenu menu;
    probe->txtNotes->ConstructContextualMenu(menu, point.x(), point.y());
    ASSERT_TRUE(menu.Choose(QStringLiteral("patient")));
    EXPECT_EQ(probe->txtNotes->Text(), QStringLiteral("The patient is here"));
}

TEST_F(SpellerTest, ContextualMenuEventGetsTheKitsEntriesAndDecidesWhetherItShows)
{
    // The handler puts items of this bar into the contextual menus. Declared before them, the bar
    // is destroyed after them.
    MenuBar bar(QStringLiteral("MenuBarProbe"));
    MenuItem* edit = bar.AddMenu(QStringLiteral("EditMenu"), QStringLiteral("&Edit"));
    MenuItem* copy = bar.AddItem(edit, QStringLiteral("EditCopy"), QStringLiteral("&Copy"), QStringLiteral("Ctrl+C"));
    MenuItem* paste = bar.AddItem(edit, QStringLiteral("EditPaste"), QStringLiteral("&Paste"), QStringLiteral("Ctrl+V"));

    frmSpellProbe* probe = frmSpellProbe::instance();
    probe->txtNotes->SetText(QStringLiteral("Check the pateint"));
    probe->txtNotes->SetReadOnly(true);
    bool show = true;
    QStringList kitEntries;
    QPoint clicked;
    // Runs once the kit has added its entries, so what it reads first is the kit's share and what
    // it appends comes after. The answer is captured by reference and can be changed later without
    // a new handler.
    probe->txtNotes->MagicSpeller_ConstructContextualMenu = [&](ContextualMenu& base, int x, int y) {
        kitEntries = base.Texts();
        clicked = QPoint(x, y);
        base.Append(copy);
        base.Append(paste);
        return show;
    };

    const QPoint onWord = PointOf(probe->txtNotes, QStringLiteral("pateint"));
    ContextualMenu menu;
    EXPECT_TRUE(probe->txtNotes->ConstructContextualMenu(menu, onWord.x(), onWord.y()));
    EXPECT_EQ(clicked, onWord);
    // The calls of last() and first() below need at least one entry.
    ASSERT_FALSE(kitEntries.isEmpty());
    EXPECT_EQ(kitEntries.last(), kLearn);
    // With a handler set, the kit adds no edit commands of its own.
    EXPECT_EQ(menu.Texts(), kitEntries + QStringList({QStringLiteral("&Copy"), QStringLiteral("&Paste")}));
    // A read-only area shows the suggestions without letting them change its text.
    EXPECT_FALSE(menu.IsEnabled(kitEntries.first()));
    // Learn changes the dictionary and not the text, so read-only does not disable it.
    EXPECT_TRUE(menu.IsEnabled(kLearn));

    // On a correct word the kit adds nothing, and the handler's answer is passed on.
    show = false;
    const QPoint onCorrectWord = PointOf(probe->txtNotes, QStringLiteral("Check"));
    ContextualMenu plain;
    EXPECT_FALSE(probe->txtNotes->ConstructContextualMenu(plain, onCorrectWord.x(), onCorrectWord.y()));
    // Shows also that the handler ran again, since the list still held the first menu's entries.
    EXPECT_TRUE(kitEntries.isEmpty());
    EXPECT_EQ(plain.Texts(), QStringList({QStringLiteral("&Copy"), QStringLiteral("&Paste")}));
}

TEST_F(SpellerTest, LearnKeepsTheWordInTheUserDictionaryAndUnmarksIt)
{
    {
        // The end of the block closes the file, so the word is on disk before the kit starts and
        // reads it.
        QFile file(UserDictionary());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("Quorvel");   // a hand-edited file without its last line break
    }
    MagicSpeller_initialize(BaseDictionary());

    frmSpellProbe* probe = frmSpellProbe::instance();
    probe->txtQuestion->SetText(QStringLiteral("Quorvel asks: zorbulate the splint"));
    probe->txtNotes->SetText(QStringLiteral("Never zorbulate"));
    MagicSpeller_fieldsToCheck << probe->txtQuestion << probe->txtNotes;
    MagicSpeller_hiliteErrors();
    ASSERT_EQ(probe->txtQuestion->MarkedWords(), QStringList({QStringLiteral("zorbulate")})) << "words of the user file pass";
    ASSERT_EQ(probe->txtNotes->MarkedWords(), QStringList({QStringLiteral("zorbulate")}));

    const QPoint point = PointOf(probe->txtNotes, QStringLiteral("zorbulate"));
    ContextualMenu menu;
    probe->txtNotes->ConstructContextualMenu(menu, point.x(), point.y());
    ASSERT_TRUE(menu.Choose(kLearn));

    // The missing line break is added before the new word; otherwise the file would hold the
    // single word "Quorvelzorbulate".
    EXPECT_EQ(ReadUserDictionary(), QStringLiteral("Quorvel\nzorbulate\n"));
    EXPECT_TRUE(probe->txtQuestion->MarkedWords().isEmpty()) << "every area drops the learnt word's marks";
    EXPECT_TRUE(probe->txtNotes->MarkedWords().isEmpty());
    EXPECT_EQ(probe->txtNotes->Text(), QStringLiteral("Never zorbulate"));

    // The next start of the kit knows the word too.
    MagicSpeller_release();
    MagicSpeller_initialize(BaseDictionary());
    // "splnt" is a control: its mark proves that the pass ran and that "zorbulate" went unmarked
    // because it is known.
    probe->txtNotes->SetText(QStringLiteral("Never zorbulate a splnt"));
    MagicSpeller_fieldsToCheck << probe->txtNotes;
    MagicSpeller_hiliteErrors();
    EXPECT_EQ(probe->txtNotes->MarkedWords(), QStringList({QStringLiteral("splnt")}));
}

TEST_F(SpellerTest, LearnThatCannotWriteTheUserDictionarySaysSoAndKeepsTheWordForThisRun)
{
    ASSERT_TRUE(QDir().mkpath(UserDictionary()));   // a folder where the file belongs: nothing can write it
    MagicSpeller_initialize(BaseDictionary());
    frmSpellProbe* probe = frmSpellProbe::instance();
    probe->txtNotes->SetText(QStringLiteral("Never zorbulate"));
    MagicSpeller_fieldsToCheck << probe->txtNotes;
    MagicSpeller_hiliteErrors();
    ASSERT_EQ(probe->txtNotes->MarkedWords(), QStringList({QStringLiteral("zorbulate")}));
    // Leaves only what Learn itself says to be counted below.
    Responder().Clear();

    const QPoint point = PointOf(probe->txtNotes, QStringLiteral("zorbulate"));
    ContextualMenu menu;
    probe->txtNotes->ConstructContextualMenu(menu, point.x(), point.y());
    ASSERT_TRUE(menu.Choose(kLearn));

    ASSERT_EQ(Responder().Texts().size(), 1);
    EXPECT_TRUE(Responder().Texts()[0].startsWith(
        QStringLiteral("\"zorbulate\" was learnt for this session only: your dictionary could not be written.\r")))
        << Responder().Texts()[0].toStdString();
    // The failed write does not undo the learning: the mark goes as it does after a successful
    // one.
    EXPECT_TRUE(probe->txtNotes->MarkedWords().isEmpty());
}

TEST_F(SpellerTest, WithoutTheDictionaryTheKitMarksNothingAndSaysNothing)
{
    QTemporaryDir empty;
    // The folder is empty, so this path names a dictionary that does not exist and the kit stays
    // inactive.
    MagicSpeller_initialize(empty.filePath(magicspeller::BaseDictionaryFolder + QStringLiteral("/")
                                           + magicspeller::BaseDictionaryName));
    ASSERT_FALSE(MagicSpeller_isActive());

    frmSpellProbe* probe = frmSpellProbe::instance();
    probe->txtNotes->SetText(QStringLiteral("Teh pateint"));
    MagicSpeller_fieldsToCheck << probe->txtNotes;
    MagicSpeller_hiliteErrors();
    EXPECT_TRUE(probe->txtNotes->MarkedWords().isEmpty());
    EXPECT_EQ(MagicSpeller_fieldsToCheck.size(), 1) << "the list waits for a pass with dictionaries";

    // The space after "asprin" takes the caret out of the word, the moment at which an active kit
    // would mark it.
    QTest::keyClicks(EditorOf(probe->txtNotes), QStringLiteral(" asprin "));
    EXPECT_TRUE(probe->txtNotes->MarkedWords().isEmpty());

    // Filled beforehand, so that the empty list expected below can only come from a handler that
    // ran.
    QStringList kitEntries = {QStringLiteral("not called")};
    probe->txtNotes->MagicSpeller_ConstructContextualMenu = [&](ContextualMenu& base, int, int) {
        kitEntries = base.Texts();
        return true;
    };
    const QPoint point = PointOf(probe->txtNotes, QStringLiteral("pateint"));
    ContextualMenu menu;
    EXPECT_TRUE(probe->txtNotes->ConstructContextualMenu(menu, point.x(), point.y()));
    EXPECT_TRUE(kitEntries.isEmpty());

    bool dialogShown = false;
    SpellingDialog::SetTestDriver([&](SpellingDialog&) { dialogShown = true; });
    MagicSpeller_checkSpelling();
    EXPECT_FALSE(dialogShown);
    // Unlike the highlighting pass, this check empties the list even when it shows no dialog.
    EXPECT_TRUE(MagicSpeller_fieldsToCheck.isEmpty());
    EXPECT_TRUE(Responder().Requests().isEmpty());
    EXPECT_FALSE(QFile::exists(UserDictionary()));
}
