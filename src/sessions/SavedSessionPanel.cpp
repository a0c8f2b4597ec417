// The saved-session panel ("R"): lists the Saved Sessions, one line per run of rows with the
// same number, and loads, deletes or closes. A loaded Saved Session is the question set: what
// the window writes through it afterwards lands in its Clone rows.

#include "mainwindow/frmMain.h"
#include "mainwindow/DrillInProgress.h"

#include "contents/frmContents.h"
#include "data/Text.h"
#include "mainwindow/EditState.h"
#include "framework/Application.h"
#include "framework/database/Database.h"
#include "framework/database/RecordSet.h"
#include "questions/Position.h"
#include "questions/QuestionQueries.h"
#include "questions/ReloadSteps.h"
#include "sessions/CloneTable.h"
#include "shell/BankWrites.h"
#include "framework/YieldPacer.h"

#include <QPointer>

namespace {

const QString kCloneSwitch = QStringLiteral("Clone");

// The list's columns: heading and the Clone column each line shows.
const std::pair<const char*, const char*> kListColumns[] = {
    {"ID", "Bookmark"}, {"Time", "Time"}, {"Date", "Date"}, {"Chapter", "Chapter"}, {"Score", "Score"},
};
constexpr int kIdColumn = 0;
constexpr int kChapterColumn = 3;

void addLine(ListBox& list, RecordSet& row)
{
    QStringList cells;
    for (const auto& column : kListColumns)
        cells << row.Field(QString::fromLatin1(column.second)).StringValue();
    list.AddRow(cells);
}

// The question area comes back; "R" and "CL" are offered again.
void closePanel(frmMain& w)
{
    w.CanRecall->SetVisible(false);
    w.GroupBox14->SetVisible(true);
    w.Canvas1->SetVisible(true);
    w.cmdRecall->SetEnabled(true);
    w.cmdClone->SetEnabled(true);
    // Hiding the panel took the focus from its buttons: the drill goes on from ">Next>".
    questions::FocusOnNext(w);
}

// Asks; false when the answer is No or the window closed while asking.
bool confirmed(frmMain& w, const QString& question, DefaultAnswer defaultAnswer = DefaultAnswer::Yes)
{
    return w.AskYesNo(question, defaultAnswer) == Window::Reply::Yes;
}

}  // namespace

void frmMain::cmdRecall_Action()
{
    if (cmdCancel1)
        cmdCancel1->Push();
    GroupBox14->SetVisible(false);
    Canvas1->SetVisible(false);
    cmdRecall->SetEnabled(false);
    cmdClone->SetEnabled(false);
    CanRecall->SetVisible(true);

    List2->DeleteAllRows();
    List2_Change();
    for (int column = 0; column < int(std::size(kListColumns)); ++column)
        List2->SetHeading(column, QString::fromLatin1(kListColumns[column].first));

    // A new line wherever the number differs from the row before. An empty table lists nothing.
    const QPointer<frmMain> alive(this);
    const std::shared_ptr<RecordSet> rows = sessions::SelectListedColumns(QRVL2D);
    if (rows->ReadFailed())
        bank::TellNotDone(QStringLiteral("The saved sessions could not be read."), QRVL2D->FailedReadReason());
    if (rows->RecordCount() == 0)
        return;
    addLine(*List2, *rows);
    QString look = rows->Field(QStringLiteral("Bookmark")).StringValue();
    YieldPacer pacer;
    for (rows->MoveFirst(); !rows->EOF(); rows->MoveNext()) {
        const QString bookmark = rows->Field(QStringLiteral("Bookmark")).StringValue();
        if (!text::SameText(bookmark, look))
            addLine(*List2, *rows);
        look = bookmark;
        pacer.YieldIfDue();
        if (!alive || IsClosed())
            return;
    }
    // The number of the row read last.
    txtLook->SetText(look);
    List2_Change();
}

void frmMain::List2_Change()
{
    const int line = List2->ListIndex();
    txtID->SetText(line >= 0 ? List2->Cell(line, kIdColumn) : QString());
    txtChapter2->SetText(line >= 0 ? List2->Cell(line, kChapterColumn) : QString());
    const bool chosen = !txtChapter2->Text().isEmpty();
    cmdLoad->SetEnabled(chosen);
    cmdDelete2->SetEnabled(chosen);
    // Nothing listed, nothing to delete.
    cmdDeleteAll->SetEnabled(List2->ListCount() > 0);
}

void frmMain::List2_DoubleClick()
{
    Canvas1->SetVisible(true);
    if (cmdLoad->Enabled())
        cmdLoad->Push();
}

void frmMain::List2_MouseEnter()
{
    List2->SetMouseCursor(MouseCursor::PointingHand);
}

void frmMain::CanRecall_MouseEnter()
{
    CanRecall->SetMouseCursor(MouseCursor::Arrow);
}

void frmMain::cmdLoad_Action()
{
    if (mainwindow::RefusedWhileTyping(*this))
        return;
    if (!confirmed(*this, QStringLiteral("Are you sure you would like to resume Saved Session ") + txtID->Text()
                              + QStringLiteral("? ")))
        return;

    // The first row shown brings the session's counters and its last position along.
    auto session = sessions::SelectSession(QRVL2D, txtID->Text());
    if (!questions::WasRead(*this, session))
        return;
    rs = std::move(session);
    StartNewPass();
    txtCloneTell->SetText(kCloneSwitch);
    UpdateDisplay();

    questions::SeekQuestion(*this, QStringLiteral("Call"), txtLastClone->Text());
    UpdateDisplay();

    closePanel(*this);
    mainwindow::SetDrilledChapter(*this, txtChapter->Text());
}

void frmMain::cmdDelete2_Action()
{
    if (bank::RefusedBeforeStoring(QRVL2D.get()))
        return;
    if (!confirmed(*this, QStringLiteral("Do you really want to delete Session ID ") + txtID->Text()
                              + QStringLiteral("? "),
                   DefaultAnswer::No))
        return;
    // Refused, the session stays listed as it stays saved.
    if (!sessions::DeleteSession(QRVL2D, txtID->Text())) {
        if (QRVL2D)
            bank::TellNotDone(QStringLiteral("The saved session was not deleted."), *QRVL2D);
        return;
    }
    List2->RemoveRow(List2->ListIndex());
    List2->SetListIndex(-1);
    List2_Change();
}

void frmMain::cmdDeleteAll_Action()
{
    if (bank::RefusedBeforeStoring(QRVL2D.get()))
        return;
    if (!confirmed(*this, QStringLiteral("Do you really want to delete all save Sessions? "), DefaultAnswer::No))
        return;
    if (!sessions::DeleteAllSessions(QRVL2D)) {
        if (QRVL2D)
            bank::TellNotDone(QStringLiteral("The saved sessions were not deleted."), *QRVL2D);
        return;
    }
    List2->DeleteAllRows();
    List2_Change();
}

void frmMain::cmdCancel2_Action()
{
    closePanel(*this);
}

// The panel's earlier way of resuming, from a row of Recall. Nothing shows or presses it.
void frmMain::cmdOldLoad_Action()
{
    if (mainwindow::RefusedWhileTyping(*this))
        return;
    const Reply reply =
        AskYesNo(QStringLiteral("Are you sure you would like to resume Saved Session ") + txtID->Text() + QStringLiteral("? "));
    if (reply == Reply::Closed)
        return;
    if (reply == Reply::No) {
        frmContents::instance()->Show();
        Close();
        return;
    }

    if (!QRVL2D)
        return;
    const std::shared_ptr<RecordSet> recall =
        QRVL2D->SQLSelect(QStringLiteral("SELECT * FROM Recall WHERE UPPER(ID) = ?"), {text::Upper(txtID->Text())});
    if (!questions::WasRead(*this, recall))
        return;
    const std::pair<const char*, TextField*> counters[] = {
        {"Correct", txtCorrect}, {"Incorrect", txtIncorrect}, {"Score", txtScore},
        {"Count", txtCount1},    {"Chapter", txtChapter2},
    };
    for (const auto& [column, field] : counters)
        field->SetText(recall->Field(QString::fromLatin1(column)).StringValue());

    const bool wholeBank = questions::IsWholeBank(txtChapter2->Text());
    mainwindow::SetDrilledChapter(*this, txtChapter2->Text());
    auto loaded = questions::SelectFilter(QRVL2D, txtK->Text());
    if (!questions::WasRead(*this, loaded))
        return;
    rs = std::move(loaded);
    const QString column = wholeBank ? QStringLiteral("Call") : QStringLiteral("QNUM");
    const qint64 place = questions::SeekRow(*this, column, recall->Field(column).StringValue());
    if (place == 0)
        rs->MoveFirst();
    UpdateDisplay();
    txtCount->SetText(text::FormatWhole(rs->RecordCount()));
    txtSet->SetText(QStringLiteral("1"));
    ProgressBar1->SetValue(1);
    CanRecall->SetVisible(false);
    cmdClone->SetEnabled(true);
}
