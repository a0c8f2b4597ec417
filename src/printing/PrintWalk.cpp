#include "printing/PrintWalk.h"

#include "data/Text.h"
#include "mainwindow/EditState.h"
#include "framework/Application.h"
#include "framework/Dialogs.h"
#include "framework/Window.h"
#include "framework/database/RecordSet.h"
#include "framework/printing/Printing.h"
#include "mainwindow/frmMain.h"
#include "framework/YieldPacer.h"
#include "printing/PrintingTexts.h"
#include "printing/frmBuild.h"
#include "questions/Position.h"
#include "questions/ReloadSteps.h"

#include <algorithm>

namespace printing {

// ---- SetWalk

namespace {

// The walk in progress; null when none is.
SetWalk*& walkInProgress()
{
    static SetWalk* walk = nullptr;
    return walk;
}

SetWalk::Reading& readingOfWalks()
{
    static SetWalk::Reading reading = SetWalk::Reading::FromRows;
    return reading;
}

bool& yieldsWithinARow()
{
    static bool yields = true;
    return yields;
}

void moveToRow(RecordSet& set, qint64 row)
{
    set.MoveFirst();
    for (qint64 i = 1; i < row && !set.EOF(); ++i)
        set.MoveNext();
}

}  // namespace

void SetWalk::SetReading(Reading reading)
{
    readingOfWalks() = reading;
}

std::unique_ptr<SetWalk> SetWalk::Open(frmMain& main, Window* reads, Rows rows)
{
    if (InProgress()) {
        Dialogs::MsgBox(kPrintInProgress);
        return nullptr;
    }
    // Showing the first question at the end would end the add and lose the typed question.
    if (rows == Rows::Shown && mainwindow::RefusedWhileTyping(main))
        return nullptr;
    const QPointer<frmMain> alive(&main);
    std::unique_ptr<PrinterGraphics> printer = Printing::OpenPrinterGraphics();
    if (!printer || !alive || main.IsClosed() || InProgress())
        return nullptr;
    std::unique_ptr<SetWalk> walk(new SetWalk(main, std::move(printer), rows));
    if (reads)
        walk->Needs(reads);
    return walk;
}

SetWalk::SetWalk(frmMain& main, std::unique_ptr<PrinterGraphics> printer, Rows rows)
    : main_(&main)
    , set_(main.rs)
    , owned_(std::move(printer))
    , g_(owned_.get())
    , rows_(rows)
{
    begin();
}

SetWalk::SetWalk(frmMain& main, PrinterGraphics& g)
    : main_(&main)
    , set_(main.rs)
    , g_(&g)
    , rows_(Rows::Shown)
{
    begin();
}

void SetWalk::begin()
{
    if (InProgress())
        return;
    if (!set_)
        set_ = main_->rs = RecordSet::Empty();
    if (rows_ == Rows::Unshown)
        shownRow_ = set_->RowNumber();
    throughDisplay_ = rows_ == Rows::Shown && readingOfWalks() == Reading::ThroughDisplay;
    row_ = std::make_unique<mainwindow::ShownRow>(*main_, *set_);
    current_ = true;
    walkInProgress() = this;
    // The printing centre stays open to its settings, which the print reads as it goes; its
    // print commands refuse while this walk is in progress.
    QList<Window*> spared;
    if (frmBuild::exists())
        spared.append(frmBuild::instance());
    hold_ = std::make_unique<WindowHold>(kPrintInProgress, spared);
    g_->SetPace([this] {
        if (yieldsWithinARow())
            breakingLines_.YieldIfDue();
    });
}

SetWalk::~SetWalk()
{
    Finish();
}

bool SetWalk::InProgress()
{
    return walkInProgress() != nullptr;
}

void SetWalk::Needs(Window* window)
{
    needed_.append(window);
}

frmMain& SetWalk::Main() const
{
    return *main_;
}

RecordSet& SetWalk::Set() const
{
    return *set_;
}

bool SetWalk::Going() const
{
    if (!current_ || !main_ || main_->IsClosed() || main_->rs != set_)
        return false;
    for (const QPointer<Window>& window : needed_) {
        if (!window || window->IsClosed())
            return false;
    }
    return true;
}

bool SetWalk::OnRow() const
{
    return Going() && !set_->EOF();
}

QString SetWalk::Shown(const Control* field) const
{
    if (throughDisplay_ || !row_)
        return field->Text();
    return row_->Text(field);
}

bool SetWalk::EachRow(const std::function<void()>& row, From from)
{
    if (!Going())
        return false;
    if (from == From::FirstRow) {
        set_->MoveFirst();
        if (throughDisplay_)
            showRow();
    }
    YieldPacer pacer;
    // The row and the bar are shown only where they can be seen, before each yield (the bar
    // also at the end): showing them repaints at once, many times a frame, and the display
    // reads the settings row each time.
    bool barBehind = false;
    while (OnRow()) {
        row();
        set_->MoveNext();
        if (throughDisplay_)
            showRow();
        barBehind = true;
        if (pacer.Due()) {
            if (!throughDisplay_)
                showRow();
            showProgress();
            barBehind = false;
            pacer.Yield();
        }
    }
    if (barBehind && main_ && !main_->IsClosed())
        showProgress();
    return Going();
}

void SetWalk::YieldAtPageTurn() const
{
    if (yieldsWithinARow())
        Application::Yield();
}

void SetWalk::SetYieldsWithinARow(bool on)
{
    yieldsWithinARow() = on;
}

void SetWalk::showRow()
{
    if (rows_ == Rows::Shown)
        main_->UpdateDisplay();
}

void SetWalk::showProgress()
{
    if (rows_ == Rows::Shown)
        main_->ProgressBar1->SetValue(WholeValue(Shown(main_->txtQNUM)));
}

void SetWalk::Finish()
{
    if (!current_)
        return;
    current_ = false;
    // Put back only on the set the walk began with: a set that took its place is shown already.
    if (main_ && !main_->IsClosed() && main_->rs == set_) {
        if (rows_ == Rows::Shown)
            questions::ShowFirstQuestion(*main_);
        else
            moveToRow(*set_, shownRow_);
    }
    walkInProgress() = nullptr;
    g_->SetPace({});
    hold_.reset();
    // Handed over once the windows are free again: a job that could not be written is told.
    if (owned_)
        owned_->Finish();
}

// ---- NumberedPages

NumberedPages::NumberedPages(const SetWalk& walk, DrawHead head, int bodyTop)
    : y(bodyTop)
    , walk_(walk)
    , head_(std::move(head))
    , bodyTop_(bodyTop)
{
}

void NumberedPages::NextQuestion()
{
    frmMain& main = walk_.Main();
    ++number_;
    main.txtN->SetText(text::FormatWhole(number_));
    main.txtP->SetText(text::FormatWhole(nextPage_));
    if (nextPage_ == 0) {
        main.txtP->SetText(QStringLiteral("1"));
        head_(true);
        nextPage_ = 2;
    }
}

int BodyBottom(const PrinterGraphics& g)
{
    return std::min(g.Height(), kFootLinePosition.y() - kFootSize);
}

bool ClearOfFoot(const PrinterGraphics& g, int y, int drawn)
{
    // y is the first line's baseline: its letters rise TextAscent above it.
    return y - g.TextAscent() + drawn <= BodyBottom(g);
}

bool NumberedPages::BreakUnlessFits(int needed, int drawn)
{
    // Measured once. A page whose body is still empty keeps the block, however tall: leaving it
    // would print a page with its head alone, and DrawBlock carries the rest over.
    PrinterGraphics& g = walk_.G();
    if (y == bodyTop_ || (g.Height() >= y + needed && ClearOfFoot(g, y, drawn)))
        return false;
    BeginPage();
    return true;
}

void NumberedPages::BeginPage()
{
    PrinterGraphics& g = walk_.G();
    // The head draws in its own sizes and colours; the body goes on in its own.
    const int size = g.TextSize();
    const QColor color = g.ForeColor();
    const bool bold = g.Bold();
    g.NextPage();
    y = bodyTop_;
    walk_.Main().txtP->SetText(text::FormatWhole(nextPage_));
    ++nextPage_;
    head_(false);
    g.SetTextSize(size);
    g.SetForeColor(color);
    g.SetBold(bold);
    walk_.YieldAtPageTurn();
}

void NumberedPages::DrawBlock(const QList<PrintItem>& items)
{
    PrinterGraphics& g = walk_.G();
    const int lineHeight = g.TextHeight();
    for (const PrintItem& item : items) {
        QStringList lines = g.WrapLines(item.text, kWrapWidth);
        if (lines.isEmpty())
            g.DrawString(item.text, kBodyLeft, y, kWrapWidth);
        bool whole = true;
        while (!lines.isEmpty()) {
            qsizetype fit = 0;
            while (fit < lines.size() && ClearOfFoot(g, y, int(fit + 1) * lineHeight))
                ++fit;
            if (fit == 0 && y != bodyTop_) {
                BeginPage();
                whole = false;
                continue;
            }
            // A line taller than a whole page is drawn once, on a page of its own.
            fit = std::max<qsizetype>(fit, 1);
            // Drawn whole, the item's own text goes to the printer, as it was measured.
            g.DrawString(whole && fit == lines.size() ? item.text : lines.mid(0, fit).join(text::CR), kBodyLeft, y,
                         kWrapWidth);
            y += int(fit) * lineHeight;
            lines = lines.mid(fit);
            whole = false;
        }
        y += item.spaceAfter * lineHeight;
    }
}

// ---- Page head and lines

void DrawPageHead(PrinterGraphics& g, const PageHead& head)
{
    g.SetTextSize(kTitleSize);
    g.SetForeColor(head.titleColor);
    g.DrawString(head.title, head.titlePosition.x(), head.titlePosition.y());
    g.SetTextSize(kFootSize);
    g.DrawString(kFootLine, head.footLeft, kFootLinePosition.y());
    g.SetForeColor(head.numberColor);
    g.DrawString(head.pageNumber, kPageNumberPosition.x(), kPageNumberPosition.y());
}

int DrawItems(PrinterGraphics& g, const QList<PrintItem>& items, int y)
{
    for (const PrintItem& item : items) {
        g.DrawString(item.text, kBodyLeft, y, kWrapWidth);
        y += g.StringHeight(item.text, kWrapWidth) + item.spaceAfter * g.TextHeight();
    }
    return y;
}

int ItemsHeight(const PrinterGraphics& g, const QList<PrintItem>& items)
{
    int height = 0;
    for (const PrintItem& item : items)
        height += g.StringHeight(item.text, kWrapWidth) + item.spaceAfter * g.TextHeight();
    return height;
}

int InkHeight(const PrinterGraphics& g, const QList<PrintItem>& items)
{
    if (items.isEmpty())
        return 0;
    return ItemsHeight(g, items) - items.last().spaceAfter * g.TextHeight();
}

QString QuestionLine(const SetWalk& walk)
{
    const frmMain& main = walk.Main();
    return main.txtN->Text() + QStringLiteral(") ") + walk.Shown(main.txtQuestion);
}

QString ChoiceText(const SetWalk& walk, int choice)
{
    const frmMain& main = walk.Main();
    const Control* fields[] = {main.txtA, main.txtB, main.txtC, main.txtD};
    return walk.Shown(fields[choice]);
}

QString ChoiceLine(const SetWalk& walk, int choice)
{
    return QChar(u'A' + choice) + QStringLiteral(") ") + ChoiceText(walk, choice);
}

QList<PrintItem> ChoiceItems(const SetWalk& walk)
{
    return {{ChoiceLine(walk, 0)}, {ChoiceLine(walk, 1)}, {ChoiceLine(walk, 2)}, {ChoiceLine(walk, 3), 1}};
}

int CorrectChoice(const QString& letter)
{
    for (int choice = 0; choice < 4; ++choice) {
        if (text::SameText(letter, QString(QChar(u'A' + choice))))
            return choice;
    }
    return -1;
}

bool IsAllTheAbove(const QString& choiceD)
{
    return text::SameText(choiceD, QStringLiteral("All the above."));
}

QList<PrintItem> CorrectAnswerItems(const SetWalk& walk)
{
    const frmMain& main = walk.Main();
    QList<PrintItem> items;
    const int correct = CorrectChoice(walk.Shown(main.txtAnswer));
    if (correct == 3 && IsAllTheAbove(ChoiceText(walk, 3))) {
        items = {{ChoiceLine(walk, 0)}, {ChoiceLine(walk, 1)}, {ChoiceLine(walk, 2)}, {ChoiceLine(walk, 3), 2}};
    } else if (correct == 3) {
        items.append({ChoiceLine(walk, 3), 1});
    } else if (correct >= 0) {
        items.append({ChoiceLine(walk, correct), 2});
    }
    items.append({QStringLiteral("Notes) ") + walk.Shown(main.txtNotes), 1});
    return items;
}

}  // namespace printing
