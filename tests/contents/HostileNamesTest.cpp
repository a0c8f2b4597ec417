// Names that look like SQL, carry wildcards, control characters, many letters or letters beyond
// ASCII, taken through the chapter tools, the glossary, the vocabulary test and the main window's
// search: exactly the intended rows change, and every text reads back byte for byte.

#include "ChaptersFixture.h"

#include "data/Text.h"
#include "mainwindow/frmMain.h"
#include "support/DeferredTimers.h"
#include "terms/frmTerms.h"
#include "terms/frmVocab.h"

#include <QRegularExpression>
#include <QTest>

// Texts in failure messages, as text.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace {

const QStringList kHostileNames = {
    QStringLiteral("O'Brien's \"quoted\" chapter"),
    QStringLiteral("100% _under_score"),
    QStringLiteral("semi;colon -- DROP TABLE Questions;"),
    QStringLiteral("bell") + QChar(0x07) + QStringLiteral("and\ttab"),
    QString(498, QLatin1Char('W')) + QStringLiteral("'%"),
    QStringLiteral("Ärztliche Übung ß 漢字"),
    QStringLiteral("ärzte ñandú éclair"),
};

class HostileNames : public ChaptersTest {
public:
    static void Click(PushButton* button)
    {
        ASSERT_TRUE(button->Enabled()) << button->Text().toStdString();
        QTest::mouseClick(button->widget(), Qt::LeftButton);
    }

    // A mode entered, the destination typed and "Commit" clicked, every question answered Yes.
    static void Commit(frmContents* hub, PushButton* mode, const QString& destination, int yeses)
    {
        Click(mode);
        hub->txtRename->SetText(destination);
        for (int i = 0; i < yeses; ++i)
            Responder().QueueYes();
        Click(hub->cmdRename);
    }

    // "ID|name as hex bytes" of every row, so a changed byte shows.
    static QStringList HexRows(const QString& table, const QString& column)
    {
        return Column(QStringLiteral("SELECT ID || '|' || hex(%1) AS r FROM %2 ORDER BY ID").arg(column, table),
                      QStringLiteral("r"));
    }
    static QString Row(qint64 id, const QString& text)
    {
        return QString::number(id) + QLatin1Char('|') + QString::fromLatin1(text.toUtf8().toHex().toUpper());
    }
    // The glossary as the hub opens it, unlocked.
    static frmTerms* OpenGlossary()
    {
        Click(frmContents::instance()->cmdTerms);
        QCoreApplication::processEvents();
        frmTerms* glossary = frmTerms::instance();
        Click(glossary->cmdUnlock);
        return glossary;
    }

    static QStringList Questions() { return HexRows(QStringLiteral("Questions"), QStringLiteral("Chapter")); }
    static QStringList Chapters() { return HexRows(QStringLiteral("Chapters"), QStringLiteral("Chapter")); }

    // The rows as they would read with every chapter `from` (any case) named `to`.
    static QStringList Renamed(QStringList rows, const QString& from, const QString& to)
    {
        for (QString& row : rows) {
            const int bar = row.indexOf(QLatin1Char('|'));
            const QString name = QString::fromUtf8(QByteArray::fromHex(row.mid(bar + 1).toLatin1()));
            if (text::Upper(name) == text::Upper(from))
                row = Row(row.left(bar).toLongLong(), to);
        }
        return rows;
    }
};

}  // namespace

TEST_F(HostileNames, ChapterToolsChangeExactlyTheirRowsAndKeepEveryByte)
{
    for (const QString& name : kHostileNames) {
        SCOPED_TRACE(name.toStdString());
        ASSERT_FALSE(InstallFixtureBank(fixture()).isEmpty());
        const QStringList questions = Questions();
        const QStringList chapters = Chapters();
        const QString renamed = name + QStringLiteral(" 2");
        frmContents* hub = OpenHub();

        // Added: one row at the end, listed as typed.
        Click(hub->cmdNew);
        hub->txtNewChapter->SetText(name);
        Click(hub->cmdSave);
        EXPECT_EQ(Chapters(), chapters + QStringList{Row(6, name)});
        EXPECT_EQ(RowsOf(hub->List1).last(), name);

        // Copied into: Airway's two questions once more, under the name.
        Choose(hub, QStringLiteral("Airway"));
        Commit(hub, hub->cmdCopy, name, 1);
        EXPECT_EQ(Questions(), (questions + QStringList{Row(6, name), Row(7, name)}));
        EXPECT_EQ(QuestionsOf(name), QuestionsOf(QStringLiteral("Airway")));

        // Renamed: the row and its questions, nothing else.
        Choose(hub, name);
        const QStringList beforeRename = Questions();
        Commit(hub, hub->cmdInput, renamed, 1);
        EXPECT_EQ(Chapters(), chapters + QStringList{Row(6, renamed)});
        EXPECT_EQ(Questions(), Renamed(beforeRename, name, renamed));
        EXPECT_TRUE(RowsOf(hub->List1).contains(renamed));

        // Merged into the name, made again on the way.
        Choose(hub, renamed);
        Commit(hub, hub->cmdMerge, name, 2);
        EXPECT_EQ(Chapters(), (chapters + QStringList{Row(6, renamed), Row(7, name)}));
        EXPECT_EQ(Questions(), beforeRename);

        // Deleted, questions and all: the bank's own rows are as they were.
        Choose(hub, name);
        Responder().QueueYes();
        Click(hub->cmdDelete);
        EXPECT_EQ(Questions(), questions);
        EXPECT_EQ(Chapters(), chapters + QStringList{Row(6, renamed)});

        const QStringList refused = Responder().Texts().filter(QRegularExpression(" (was|were) not |You have a chapter"));
        EXPECT_TRUE(refused.isEmpty()) << refused.join(CR).toStdString();
        Window::CloseAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Responder().Clear();
    }
}

TEST_F(HostileNames, GlossaryAndVocabularyTestKeepEveryByte)
{
    for (const QString& name : kHostileNames) {
        SCOPED_TRACE(name.toStdString());
        ASSERT_FALSE(InstallFixtureBank(fixture()).isEmpty());
        Execute(QStringLiteral("INSERT INTO Terms (ID, terms, def) VALUES (1, 'Tourniquet', 'A band.')"));
        const QString definition = QStringLiteral("Means: ") + name;
        frmTerms* glossary = OpenGlossary();
        Click(glossary->cmdNew);
        glossary->txtTerm->SetText(name);
        glossary->txtDef->SetText(name);
        Click(glossary->cmdSave);
        EXPECT_EQ(HexRows(QStringLiteral("Terms"), QStringLiteral("terms")), (QStringList{Row(1, "Tourniquet"), Row(2, name)}));
        EXPECT_EQ(RowsOf(glossary->List1).last(), name);

        // Opened afresh, out of insert mode: found by a search and changed, that row only.
        Click(glossary->cmdExit);
        glossary = OpenGlossary();
        glossary->txtSearch->SetText(name);
        QTest::keyClick(glossary->txtSearch->widget(), Qt::Key_End);
        EXPECT_EQ(glossary->txtTerm->Text(), name);
        glossary->txtDef->SetText(definition);
        QTest::keyClick(glossary->txtDef->widget(), Qt::Key_End);
        Click(glossary->cmdSave);
        EXPECT_EQ(HexRows(QStringLiteral("Terms"), QStringLiteral("def")),
                  (QStringList{Row(1, "A band."), Row(2, definition)}));

        // Into the vocabulary test and out again.
        Click(glossary->cmdCreate);
        frmVocab* builder = frmVocab::instance();
        QCoreApplication::processEvents();
        builder->List1->SetListIndex(RowsOf(builder->List1).indexOf(name));
        builder->List1->DoubleClick();
        EXPECT_EQ(HexRows(QStringLiteral("Vocab"), QStringLiteral("Terms")), QStringList{Row(1, name)});
        EXPECT_EQ(HexRows(QStringLiteral("Vocab"), QStringLiteral("Def")), QStringList{Row(1, definition)});
        builder->List2->SetListIndex(0);
        builder->List2->DoubleClick();
        EXPECT_TRUE(HexRows(QStringLiteral("Vocab"), QStringLiteral("Terms")).isEmpty());
        EXPECT_EQ(builder->txtCount->Text(), QStringLiteral("0"));
        Click(builder->cmdExit);

        // Chosen in the list and deleted: the glossary is as it was.
        glossary->List1->SetListIndex(RowsOf(glossary->List1).indexOf(name));
        EXPECT_EQ(glossary->txtDef->Text(), definition);
        Responder().QueueYes();
        Click(glossary->cmdDelete);
        EXPECT_EQ(HexRows(QStringLiteral("Terms"), QStringLiteral("terms")), QStringList{Row(1, "Tourniquet")});
        EXPECT_FALSE(RowsOf(glossary->List1).contains(name));
        EXPECT_EQ(Responder().Texts().size(), 1) << "only the delete question";

        Window::CloseAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Responder().Clear();
    }
}

TEST_F(HostileNames, TheSearchFindsExactlyTheQuestionsThatHoldTheText)
{
    ASSERT_FALSE(InstallFixtureBank(fixture()).isEmpty());
    for (int i = 0; i < kHostileNames.size(); ++i)
        Execute(QStringLiteral("INSERT INTO Questions (ID, Question, A, B, C, D, Answer, QNUM, Call, Chapter) "
                               "VALUES (?, ?, 'a', 'b', 'c', 'd', 'A', ?, ?, 'Elsewhere')"),
                {100 + i, QStringLiteral("Which is ") + kHostileNames[i] + QStringLiteral("?"), 2 + i, 100 + i});
    const QStringList questions = Questions();

    frmContents* hub = OpenHub();
    Choose(hub, QStringLiteral("Trauma"));
    Click(hub->cmdLoadChapter);
    ASSERT_TRUE(frmMain::exists());
    frmMain* w = frmMain::instance();
    for (int i = 0; i < kHostileNames.size(); ++i) {
        SCOPED_TRACE(kHostileNames[i].toStdString());
        Click(w->cmdSearch);
        w->txtInput->SetText(kHostileNames[i]);
        QTest::keyClick(w->txtInput->widget(), Qt::Key_Return);
        ASSERT_TRUE(RunDeferredTimers());

        EXPECT_EQ(w->rs->RecordCount(), 1);
        EXPECT_EQ(w->rs->Field(QStringLiteral("ID")).IntegerValue(), 100 + i);
        EXPECT_EQ(w->txtQuestion->Text(), QStringLiteral("Which is ") + kHostileNames[i] + QStringLiteral("?"));
    }
    EXPECT_EQ(Questions(), questions);
}
