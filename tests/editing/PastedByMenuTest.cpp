// A paste by a menu is an edit of the question as a typed key is: pasted into any of the eight
// fields of an unlocked question by the contextual menu's "Paste" or by Edit > "Paste", it offers
// "Update", blocks moving on as typing does, and "Update" stores it.

#include "EditFixture.h"

#include "mainwindow/EditState.h"
#include "support/PasteByMenu.h"
#include "support/RealInput.h"

#include <QApplication>
#include <QCoreApplication>
#include <QClipboard>

namespace {

enum class Way { ContextMenu, EditMenu };

struct Field {
    const char* column;
    Control* (*of)(frmMain*);
    bool oneLine;       // holds a letter or a level: the paste replaces it
    bool inNotesPanel;  // shown once "Notes" opens its panel
};

void closeWindows()
{
    Window::CloseAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// What is pasted: a few words into a text, the other letter or level into a one-line field.
QString pasted(const Field& field, const QString& before)
{
    if (!field.oneLine)
        return QStringLiteral(" pasted words");
    if (QString::fromLatin1(field.column) == QLatin1String("FF"))
        return before == QLatin1String("2") ? QStringLiteral("1") : QStringLiteral("2");
    return before == QLatin1String("D") ? QStringLiteral("A") : QStringLiteral("D");
}

}  // namespace

using PastedByMenuTest = EditTest;

TEST_F(PastedByMenuTest, APasteByEitherMenuIntoAQuestionFieldOffersUpdateWhichStoresIt)
{
    const Field fields[] = {
        {"Question", [](frmMain* w) -> Control* { return w->txtQuestion; }, false, false},
        {"A", [](frmMain* w) -> Control* { return w->txtA; }, false, false},
        {"B", [](frmMain* w) -> Control* { return w->txtB; }, false, false},
        {"C", [](frmMain* w) -> Control* { return w->txtC; }, false, false},
        {"D", [](frmMain* w) -> Control* { return w->txtD; }, false, false},
        {"Memo", [](frmMain* w) -> Control* { return w->txtNotes; }, false, true},
        {"Answer", [](frmMain* w) -> Control* { return w->txtAnswer; }, true, false},
        {"FF", [](frmMain* w) -> Control* { return w->txtLevel; }, true, false},
    };
    for (const Way way : {Way::ContextMenu, Way::EditMenu}) {
        for (const Field& field : fields) {
            SCOPED_TRACE(std::string(way == Way::ContextMenu ? "contextual menu, " : "Edit menu, ") + field.column);
            ASSERT_FALSE(InstallFixtureBank(QStringLiteral("edit_bank")).isEmpty());
            frmMain* w = Launch(QStringLiteral("Airway"));
            ASSERT_TRUE(w);
            real::ChooseFromMenuBar(w, QStringLiteral("mnuQuestions"), QStringLiteral("QuestionsUnlockQuestions"));
            ASSERT_TRUE(mainwindow::InState(*w, mainwindow::EditState::Unlocked));
            if (field.inNotesPanel)
                real::Click(w->cmdNotes);
            ASSERT_FALSE(w->cmdSave2->Visible() && w->cmdSave2->Enabled()) << "nothing to update yet";

            Control* control = field.of(w);
            const QString words = pasted(field, control->Text());
            QApplication::clipboard()->setText(words);
            // The caret in the text; the letter or level selected, to be replaced.
            if (field.oneLine)
                real::Clicks(control, 2, 100);
            else
                real::Click(control);
            if (way == Way::ContextMenu)
                ASSERT_TRUE(pastebymenu::FromTheContextMenu(control));
            else
                pastebymenu::FromTheEditMenu(w);
            ASSERT_TRUE(control->Text().contains(words.trimmed())) << control->Text().toStdString();

            EXPECT_TRUE(w->cmdSave2->Visible() && w->cmdSave2->Enabled()) << "Update offered";
            EXPECT_TRUE(w->typingPending);
            EXPECT_FALSE(w->cmdNext->Visible() && w->cmdNext->Enabled()) << "moving on blocked";
            const QString call = w->txtCall->Text();
            real::Click(w->cmdSave2);
            real::Pump();
            const QString stored =
                Value(QStringLiteral("SELECT %1 AS v FROM Questions WHERE Call = ?").arg(QString::fromLatin1(field.column)),
                      QStringLiteral("v"), {call});
            EXPECT_TRUE(stored.contains(words.trimmed())) << stored.toStdString();
            closeWindows();
        }
    }
}

// A new question that was only pasted is typed: moving on is blocked as after a key, so it is not
// given up without a word, and "Save" stores it.
TEST_F(PastedByMenuTest, ANewQuestionPastedByEitherMenuIsKeptUntilSaved)
{
    for (const Way way : {Way::ContextMenu, Way::EditMenu}) {
        SCOPED_TRACE(way == Way::ContextMenu ? "contextual menu" : "Edit menu");
        ASSERT_FALSE(InstallFixtureBank(QStringLiteral("edit_bank")).isEmpty());
        frmMain* w = Launch(QStringLiteral("Airway"));
        ASSERT_TRUE(w);
        real::ChooseFromMenuBar(w, QStringLiteral("mnuQuestions"), QStringLiteral("QuestionsUnlockQuestions"));
        real::Click(w->cmdNew);
        ASSERT_TRUE(mainwindow::InState(*w, mainwindow::EditState::New));

        const auto paste = [&](Control* field, const QString& words) {
            QApplication::clipboard()->setText(words);
            real::Click(field);
            if (way == Way::ContextMenu)
                ASSERT_TRUE(pastebymenu::FromTheContextMenu(field));
            else
                pastebymenu::FromTheEditMenu(w);
            ASSERT_EQ(field->Text(), words);
        };
        const QString question = QStringLiteral("Where is the cricoid cartilage?");
        paste(w->txtQuestion, question);
        EXPECT_TRUE(w->typingPending);
        for (PushButton* move : MovingAndLeaving(w))
            EXPECT_FALSE(move->Enabled()) << move->Name().toStdString();

        paste(w->txtAnswer, QStringLiteral("B"));
        const QString call = w->txtCall->Text();
        real::Click(w->cmdSave);
        real::Pump();
        EXPECT_EQ(SelectedRows(QStringLiteral("SELECT Question, Answer FROM Questions WHERE Call = ?"), {call}),
                  QStringList{question + QStringLiteral("|B")});
        closeWindows();
    }
}

// A level pasted by a menu is checked as a typed one is: no key's release comes to check it.
TEST_F(PastedByMenuTest, ALevelPastedByEitherMenuIsCheckedAsATypedOne)
{
    const QString outOfRange = QStringLiteral("You must enter a level of either 1 or 2.");
    const QString notNumeric = QStringLiteral("You must enter either 1 or 2");
    const struct {
        const char* pasted;
        QString message;   // empty: kept as pasted
    } cases[] = {{"7", outOfRange}, {"two", notNumeric}, {"2", {}}};
    ASSERT_FALSE(InstallFixtureBank(QStringLiteral("edit_bank")).isEmpty());
    frmMain* w = Launch(QStringLiteral("Airway"));
    ASSERT_TRUE(w);
    real::ChooseFromMenuBar(w, QStringLiteral("mnuQuestions"), QStringLiteral("QuestionsUnlockQuestions"));
    for (const Way way : {Way::ContextMenu, Way::EditMenu}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(way == Way::ContextMenu ? "contextual menu, " : "Edit menu, ") + c.pasted);
            w->txtLevel->SetText(QStringLiteral("1"));
            Responder().Clear();
            QApplication::clipboard()->setText(QString::fromUtf8(c.pasted));
            real::Clicks(w->txtLevel, 2, 100);
            if (way == Way::ContextMenu)
                ASSERT_TRUE(pastebymenu::FromTheContextMenu(w->txtLevel));
            else
                pastebymenu::FromTheEditMenu(w);
            real::Pump();
            EXPECT_EQ(w->txtLevel->Text(), c.message.isEmpty() ? QString::fromUtf8(c.pasted) : QStringLiteral("1"));
            EXPECT_EQ(Responder().Texts(), c.message.isEmpty() ? QStringList() : QStringList({c.message}));
        }
    }
}
