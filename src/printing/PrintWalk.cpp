#include "printing/PrintWalk.h"

#include "data/Text.h"
#include "framework/Application.h"
#include "framework/database/RecordSet.h"
#include "framework/printing/Printing.h"
#include "mainwindow/frmMain.h"
#include "printing/PrintingTexts.h"
#include "printing/frmBuild.h"
#include "questions/Position.h"

namespace printing {

// ---- SetWalk

SetWalk::SetWalk(frmMain& main)
    : main_(&main)
{
}

frmMain& SetWalk::Main() const
{
    return *main_;
}

bool SetWalk::MainOpen() const
{
    return main_ && !main_->IsClosed();
}

RecordSet& SetWalk::Set() const
{
    return questions::QuestionSet(*main_);
}

void SetWalk::ShowFirstRow()
{
    Set().MoveFirst();
    main_->UpdateDisplay();
}

bool SetWalk::OnRow() const
{
    return MainOpen() && !Set().EOF();
}

void SetWalk::Advance()
{
    Set().MoveNext();
    main_->UpdateDisplay();
    main_->ProgressBar1->SetValue(WholeValue(main_->txtQNUM->Text()));
    Application::Yield();
}

void SetWalk::End()
{
    if (MainOpen())
        ShowFirstRow();
}

// ---- NumberedPages

NumberedPages::NumberedPages(PrinterGraphics& g, frmMain& main, DrawHead head)
    : g_(g)
    , main_(main)
    , head_(std::move(head))
{
}

void NumberedPages::NextQuestion()
{
    ++number_;
    main_.txtN->SetText(text::FormatWhole(number_));
    main_.txtP->SetText(text::FormatWhole(nextPage_));
    if (nextPage_ == 0) {
        main_.txtP->SetText(QStringLiteral("1"));
        head_(true);
        nextPage_ = 2;
    }
}

bool NumberedPages::BreakUnlessFits(int needed)
{
    // Measured once: a question that still does not fit on a fresh page is drawn all the same
    // and runs on below the foot line.
    if (g_.Height() >= y + needed)
        return false;
    g_.NextPage();
    y = kBodyTop;
    main_.txtP->SetText(text::FormatWhole(nextPage_));
    ++nextPage_;
    head_(false);
    return true;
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

NumberedPages::DrawHead ChapterTitledHeads(PrinterGraphics& g, const frmBuild& centre, const frmMain& main)
{
    return [&g, &centre, &main](bool firstPage) {
        const QString title = firstPage ? centre.txtTestTitle->Text() : main.txtChapter->Text();
        DrawPageHead(g, {title, kTitlePosition, kFootLinePosition.x(), main.txtP->Text(),
                         centre.recTitleColor->FillColor(), centre.recTextColor->FillColor()});
    };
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

QString QuestionLine(const frmMain& main)
{
    return main.txtN->Text() + QStringLiteral(") ") + main.txtQuestion->Text();
}

QString ChoiceText(const frmMain& main, int choice)
{
    const Control* fields[] = {main.txtA, main.txtB, main.txtC, main.txtD};
    return fields[choice]->Text();
}

QString ChoiceLine(const frmMain& main, int choice)
{
    return QChar(u'A' + choice) + QStringLiteral(") ") + ChoiceText(main, choice);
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

QList<PrintItem> CorrectAnswerItems(const frmMain& main)
{
    QList<PrintItem> items;
    const int correct = CorrectChoice(main.txtAnswer->Text());
    if (correct == 3 && IsAllTheAbove(main.txtD->Text())) {
        items = {{ChoiceLine(main, 0)}, {ChoiceLine(main, 1)}, {ChoiceLine(main, 2)}, {ChoiceLine(main, 3), 2}};
    } else if (correct == 3) {
        items.append({ChoiceLine(main, 3), 1});
    } else if (correct >= 0) {
        items.append({ChoiceLine(main, correct), 2});
    }
    items.append({QStringLiteral("Notes) ") + main.txtNotes->Text(), 1});
    return items;
}

// ---- Positions

int RowIndex(RecordSet& set)
{
    int index = 0;
    set.MovePrevious();
    while (!set.BOF()) {
        ++index;
        set.MovePrevious();
    }
    return index;
}

void MoveToRow(RecordSet& set, int index)
{
    set.MoveFirst();
    for (int i = 0; i < index && !set.EOF(); ++i)
        set.MoveNext();
}

}  // namespace printing
