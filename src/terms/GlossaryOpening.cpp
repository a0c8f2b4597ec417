// Opening the glossary: its own connection, every term into the list, the first stored row on
// show, the list sorted and the terms counted.

#include "terms/frmTerms.h"

#include "framework/YieldPacer.h"

#include <QPointer>

#include <algorithm>

namespace {

// Ascending, without regard to case first, so that "apnea" and "Apgar score" stand together;
// terms equal apart from case keep a fixed order.
bool termBefore(const QString& a, const QString& b)
{
    const int folded = QString::compare(a, b, Qt::CaseInsensitive);
    return folded != 0 ? folded < 0 : QString::compare(a, b, Qt::CaseSensitive) < 0;
}

}  // namespace

void frmTerms::Event_Open()
{
    SetResizeMode(0);
    // The list fills row by row, yielding about once a frame; the user may close the window meanwhile.
    const QPointer<frmTerms> self(this);
    YieldPacer pacer;
    const auto yieldBetweenRows = [&self, &pacer] {
        pacer.YieldIfDue();
        return self && !self->IsClosed();
    };
    if (!entries().open(yieldBetweenRows))
        return;
    sortList();
    entries().showCount();
}

void frmTerms::UpDateDisplay()
{
    entries().showRow();
}

// The list has no sort of its own: its rows are read, ordered and laid in again. Nothing is
// chosen while the window opens, so no Change is raised.
void frmTerms::sortList()
{
    QStringList rows;
    rows.reserve(List1->ListCount());
    for (int row = 0; row < List1->ListCount(); ++row)
        rows << List1->List(row);
    std::stable_sort(rows.begin(), rows.end(), termBefore);
    List1->DeleteAllRows();
    for (const QString& row : std::as_const(rows))
        List1->AddRow(row);
}
