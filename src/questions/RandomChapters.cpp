// The random-test panel: chapters move between the list of every chapter and the list of
// chapters for the test by double-click, and "Create Test" draws the number of questions in
// txtNum from the chosen chapters together. NZ counts the chosen chapters; it always equals
// the rows of List12, since every opening starts both lists afresh.

#include "mainwindow/frmMain.h"

#include "data/Text.h"
#include "framework/Keys.h"
#include "framework/database/RecordSet.h"
#include "framework/media/Speech.h"
#include "questions/QuestionQueries.h"
#include "questions/RandomTests.h"

namespace {

const QString kHelp = QStringLiteral("Help");
const QString kStop = QStringLiteral("Stop");
const char* const kInstructions[] = {
    "To make a random test from multiple chapters, double click on a chapter title in the left list box and it "
    "will transfer to the right list box.",
    "Then enter the number of questions you would like to select from your chapters.",
    "Finally, click the Create Test Button.",
};

// Moves the double-clicked list's chosen chapter to the end of the other list. The list's own
// chosen row moves, whichever list txtList was last copied from.
bool moveChosenChapter(ListBox* from, ListBox* to)
{
    const int row = from->ListIndex();
    if (row < 0)
        return false;
    const QString chapter = from->List(row);
    to->AddRow(chapter);
    from->RemoveRow(row);
    return true;
}

QStringList rowsOf(const ListBox* list)
{
    QStringList rows;
    for (int row = 0; row < list->ListCount(); ++row)
        rows << list->List(row);
    return rows;
}

}  // namespace

QString frmMain::EscapeSQLData(const QString& text)
{
    QString escaped = text;
    return escaped.replace(QLatin1Char('\''), QLatin1String("''"));
}

bool frmMain::_RandomMultiple_Action()
{
    // The saved-session panel, when it is there, closes first: the two never show together.
    if (cmdCancel2)
        cmdCancel2->Push();
    canChapters->SetVisible(true);
    Canvas1->SetVisible(false);
    cmdLoadList->Push();
    return false;
}

// Both lists start afresh, so a chapter is never in both and the count is the chosen list's.
void frmMain::cmdLoadList_Action()
{
    List11->DeleteAllRows();
    List12->DeleteAllRows();
    auto chapters = questions::SelectChapterList(QRVL2D);
    for (chapters->MoveFirst(); !chapters->EOF(); chapters->MoveNext())
        List11->AddRow(chapters->Field(QStringLiteral("Chapter")).StringValue());
    NZ = 0;
    txtCount2->SetText(QStringLiteral("0"));
}

void frmMain::cmdClear_Action()
{
    cmdLoadList_Action();
}

void frmMain::List11_Change()
{
    txtList->SetText(List11->Text());
}

void frmMain::List12_Change()
{
    txtList->SetText(List12->Text());
}

void frmMain::List11_DoubleClick()
{
    if (!moveChosenChapter(List11, List12))
        return;
    NZ = List12->ListCount();
    txtCount2->SetText(QString::number(NZ));
}

void frmMain::List12_DoubleClick()
{
    if (!moveChosenChapter(List12, List11))
        return;
    NZ = List12->ListCount();
    txtCount2->SetText(QString::number(NZ));
}

void frmMain::List11_MouseEnter()
{
    List11->SetMouseCursor(MouseCursor::PointingHand);
}

void frmMain::List12_MouseEnter()
{
    List12->SetMouseCursor(MouseCursor::PointingHand);
}

void frmMain::List12_Open()
{
    List12->SetAcceptTextDrop(true);
}

// Chapters move by double-click only; a drop changes nothing.
void frmMain::List12_DropObject(const QString&, int) {}

// Return builds the test and goes no further: the window's default button would build a second one.
bool frmMain::txtNum_KeyDown(const QString& key)
{
    if (key != keys::Return)
        return false;
    cmdCreate->Push();
    return true;
}

void frmMain::cmdCreate_Action()
{
    if (!questions::IsNumeric(txtNum->Text())) {
        Dialogs::MsgBox(questions::kNotANumber);
        txtNum->SetText(QString());
        txtNum->SetFocus();
        return;
    }
    const int count = questions::RandomCount(txtNum->Text());
    auto test = questions::SelectRandomFromChapters(QRVL2D, rowsOf(List12), count);
    if (!test) {
        questions::TellNoRandomTest(*QRVL2D);
        return;
    }
    questions::ShowRandomTest(*this, std::move(test));
    Show();
    Canvas1->SetVisible(true);
    canChapters->SetVisible(false);
}

void frmMain::cmdCancel1_Action()
{
    canChapters->SetVisible(false);
    Canvas1->SetVisible(true);
    for (MagicSpellerTA* choice : {txtA, txtB, txtC, txtD})
        choice->SetVisible(true);
}

// The instructions queue behind whatever is being spoken; "Stop" silences everything.
void frmMain::cmdHelp_Action()
{
    if (text::SameText(cmdHelp->Caption(), kHelp)) {
        for (const char* sentence : kInstructions)
            Speech::Speak(QString::fromUtf8(sentence));
        cmdHelp->SetCaption(kStop);
    } else {
        Speech::Speak(QStringLiteral(" "), true);
        cmdHelp->SetCaption(kHelp);
    }
}
