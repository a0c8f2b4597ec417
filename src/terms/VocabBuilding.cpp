// Building the custom vocabulary test: both lists filled at opening, words moved across by a
// double-click with each change stored at once, "Clear List", the spoken help and the hand-over
// to the printing centre.
//
// Words are found by their text apart from case and always travel as bound values, so a term
// with a quote in it is just a term.

#include "terms/frmVocab.h"

#include "data/Text.h"
#include "framework/database/DatabaseRecord.h"
#include "framework/media/Speech.h"
#include "printing/frmBuild.h"
#include "shell/BankConnection.h"
#include "shell/BankWrites.h"
#include "terms/TermQueries.h"
#include "framework/YieldPacer.h"

#include <QPointer>
#include <QList>
#include <QStringList>

#include <algorithm>

namespace {

const QString kClearQuestion =
    QStringLiteral("Do you really want to delete this vocabulary test ?  This process cannot be undone.");
const QString kNotAdded = QStringLiteral("The word was not added to your vocabulary test.");
const QString kNotRemoved = QStringLiteral("The word was not removed from your vocabulary test.");
const QString kHelp = QStringLiteral("Help");
const QString kStop = QStringLiteral("Stop");

const QStringList kSpokenHelp = {
    QStringLiteral("To create and save a custom vocabulary test, double click on a word in the left list box and "
                   "it will be transfered to the right list box and be added to your test."),
    QStringLiteral("To remove a word from the test, double click on the word you want to delete in the right list "
                   "box."),
    QStringLiteral("To start a new test, click on the clear list button and all words will be erased from your "
                   "custom test."),
};

QString duplicateQuestion(const QString& word)
{
    return QStringLiteral("You already have the word ") + word +
           QStringLiteral(" in your vocabulary test.  Do you want a duplicate word added?");
}

std::shared_ptr<RecordSet> selectTest(Database& db)
{
    return db.SQLSelect(QStringLiteral("SELECT ID, Terms, Def, Extra FROM Vocab"));
}

// Test words are stored trimmed, so they are looked up trimmed.
std::shared_ptr<RecordSet> selectTestWord(Database& db, const QString& word)
{
    return db.SQLSelect(QStringLiteral("SELECT * FROM Vocab WHERE UPPER(Terms) = ?"), {text::Upper(text::Trim(word))});
}

// Each row of the test's list carries the ID of its Vocab row, which is what a removal deletes.
void addRow(ListBox* list, const QString& text, const QVariant& tag = {})
{
    list->AddRow(text);
    if (tag.isValid())
        list->SetRowTag(list->ListCount() - 1, tag);
}

// Ascending as the glossary lists them: without regard to case first, then a fixed order for
// words equal apart from case. The list has no sort of its own: its rows are read, ordered and
// laid in again, each with its tag.
void sortRows(ListBox* list)
{
    QList<std::pair<QString, QVariant>> rows;
    for (int row = 0; row < list->ListCount(); ++row)
        rows.append({list->List(row), list->RowTag(row)});
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
        const int folded = QString::compare(a.first, b.first, Qt::CaseInsensitive);
        return folded != 0 ? folded < 0 : QString::compare(a.first, b.first, Qt::CaseSensitive) < 0;
    });
    list->DeleteAllRows();
    for (const auto& [text, tag] : std::as_const(rows))
        addRow(list, text, tag);
}

int wholeValue(const QString& text)
{
    return int(text::WithinWholeRange(text::Val(text)));
}

// A list that could not be read would pass for an empty one: the window says so and goes.
bool closedAsUnread(frmVocab& window, const bank::ReadCheck& reads, const QString& sentence)
{
    if (!reads.Told(sentence))
        return false;
    window.Close();
    return true;
}

}  // namespace

void frmVocab::Event_Open()
{
    QRVL2D = bank::ForWindow();
    if (!QRVL2D)
        return;

    // Both lists fill row by row, yielding about once a frame; the user may close the window meanwhile.
    const QPointer<frmVocab> self(this);
    const bank::ReadCheck reads(*QRVL2D);
    rs = terms::SelectAll(*QRVL2D);
    if (closedAsUnread(*this, reads, QStringLiteral("The glossary could not be read.")))
        return;
    YieldPacer pacer;
    for (rs->MoveFirst(); !rs->EOF(); rs->MoveNext()) {
        List1->AddRow(rs->Field(QStringLiteral("terms")).StringValue());
        pacer.YieldIfDue();
        if (!self || IsClosed())
            return;
    }
    txtCountWords->SetText(text::FormatWhole(rs->RecordCount()));
    sortRows(List1);

    int words = 0;
    cs = selectTest(*QRVL2D);
    if (closedAsUnread(*this, reads, QStringLiteral("The vocabulary test could not be read.")))
        return;
    for (cs->MoveFirst(); !cs->EOF(); cs->MoveNext()) {
        addRow(List2, cs->Field(QStringLiteral("Terms")).StringValue(), cs->Field(QStringLiteral("ID")).IntegerValue());
        ++words;
        pacer.YieldIfDue();
        if (!self || IsClosed())
            return;
    }
    txtCount->SetText(text::FormatWhole(words));
    sortRows(List2);
    // The user begins by picking terms, not in the two counts.
    List1->SetFocus();
}

void frmVocab::List1_Open()
{
    List1->SetAcceptTextDrop(true);
}

void frmVocab::List1_Change()
{
    txtK->SetText(List1->Text());
}

void frmVocab::List2_Change()
{
    txtTerms1->SetText(List2->Text());
    txtK->SetText(List2->Text());
}

void frmVocab::List1_DoubleClick()
{
    const int chosen = List1->ListIndex();
    if (chosen < 0 || !QRVL2D || bank::RefusedBeforeStoring(QRVL2D.get()))
        return;

    // The look-up goes by the word chosen last, which is normally the row just double-clicked.
    rs = selectTestWord(*QRVL2D, txtK->Text());
    if (QRVL2D->Error()) {
        bank::TellNotDone(kNotAdded, *QRVL2D);
        return;
    }
    rs->MoveFirst();
    txtCheck->SetText(rs->EOF() ? QString() : rs->Field(QStringLiteral("terms")).StringValue());
    txtK->SetText(List1->Text());
    if (text::SameText(txtCheck->Text(), text::Trim(txtK->Text()))) {
        if (AskYesNo(duplicateQuestion(txtCheck->Text())) != Reply::Yes)
            return;
    }

    cs = terms::SelectByTerm(*QRVL2D, txtK->Text());
    cs->MoveFirst();
    if (QRVL2D->Error()) {
        bank::TellNotDone(kNotAdded, *QRVL2D);
        return;
    }
    // The glossary behind may have deleted the term meanwhile: there is then nothing to add.
    if (cs->EOF())
        return;
    txtTerms2->SetText(cs->Field(QStringLiteral("terms")).StringValue());
    txtDef2->SetText(cs->Field(QStringLiteral("def")).StringValue());

    // Stored first: a word the bank refused moves nowhere and is not counted.
    DatabaseRecord word;
    word.Column(QStringLiteral("Terms"), text::Trim(txtTerms2->Text()));
    word.Column(QStringLiteral("Def"), text::Trim(txtDef2->Text()));
    if (!QRVL2D->InsertRecord(QStringLiteral("Vocab"), word) || !QRVL2D->Commit()) {
        bank::TellNotDone(kNotAdded, *QRVL2D);
        return;
    }
    addRow(List2, txtTerms2->Text(), QRVL2D->LastRowID());
    List1->RemoveRow(chosen);

    N = wholeValue(txtCount->Text()) + 1;
    txtCount->SetText(text::FormatWhole(N));
}

void frmVocab::List2_DoubleClick()
{
    const int chosen = List2->ListIndex();
    if (chosen < 0 || !QRVL2D || bank::RefusedBeforeStoring(QRVL2D.get()))
        return;

    // The row goes by its own ID, so one double-click deletes exactly the copy listed, also of a
    // word that stands in the test more than once or was stored with blanks trimmed away.
    if (!QRVL2D->SQLExecute(QStringLiteral("DELETE FROM Vocab WHERE ID = ?"), {List2->RowTag(chosen)})) {
        bank::TellNotDone(kNotRemoved, *QRVL2D);
        return;
    }
    // Already gone from the bank (another window cleared the test): nothing moves.
    if (QRVL2D->Changes() == 0)
        return;

    List1->AddRow(List2->List(chosen));
    List2->RemoveRow(chosen);
    txtCount->SetText(text::FormatWhole(wholeValue(txtCount->Text()) - 1));
}

// Every word at once, so the test is never left half cleared.
void frmVocab::cmdClear_Action()
{
    if (bank::RefusedBeforeStoring(QRVL2D.get()) || AskYesNo(kClearQuestion, DefaultAnswer::No) != Reply::Yes
        || !QRVL2D)
        return;
    if (!QRVL2D->SQLExecute(QStringLiteral("DELETE FROM Vocab"))) {
        bank::TellNotDone(QStringLiteral("Your vocabulary test was not cleared."), *QRVL2D);
        return;
    }
    List2->DeleteAllRows();
    txtCount->SetText(QStringLiteral("0"));
}

void frmVocab::cmdHelp_Action()
{
    if (cmdHelp->Text() == kHelp) {
        cmdHelp->SetText(kStop);
        for (const QString& line : kSpokenHelp)
            Speech::Speak(line, false);
    } else {
        Speech::Speak(QStringLiteral(" "), true);
        cmdHelp->SetText(kHelp);
    }
}

void frmVocab::cmdPirint_Action()
{
    frmBuild::instance()->Show();
    Close();
}

// Speech goes on after the window has gone.
void frmVocab::cmdExit_Action()
{
    Close();
}
