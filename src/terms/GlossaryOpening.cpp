// Opening the glossary: its own connection, every term into the list, the first stored row on
// show, the list sorted and the terms counted.

#include "terms/frmTerms.h"

#include "data/Text.h"
#include "framework/platform/Platform.h"
#include "terms/TermQueries.h"

#include <QPointer>

#include <algorithm>

namespace {

const QString kCannotOpenBank = QStringLiteral("Cannot open the database.  Aborting.");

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
    if (!connectBank())
        return;
    txtDef->SetReadOnly(false);
    txtTerm->SetReadOnly(false);

    // The list fills row by row with a yield between rows; the user may close the window meanwhile.
    const QPointer<frmTerms> self(this);
    rs = terms::SelectAll(*QRVL2D);
    for (rs->MoveFirst(); !rs->EOF();) {
        List1->AddRow(rs->Field(QStringLiteral("terms")).StringValue());
        rs->MoveNext();
        Application::Yield();
        if (!self || IsClosed())
            return;
    }
    rs->MoveFirst();
    UpDateDisplay();
    rowOnShow_ = !rs->EOF();

    sortList();
    txtCount->SetText(text::FormatWhole(rs->RecordCount()));
}

void frmTerms::UpDateDisplay()
{
    const QString term = rs->Field(QStringLiteral("terms")).StringValue();
    const QString definition = rs->Field(QStringLiteral("def")).StringValue();
    txtTerm->SetText(term);
    txtDef->SetText(definition);
    lblTerm->SetText(term);
    lblDef->SetText(definition);
}

bool frmTerms::connectBank()
{
    QRVL2D = Database::Connect(Platform::BankPath());
    if (QRVL2D)
        return true;
    Dialogs::MsgBox(kCannotOpenBank);
    Application::Quit(0);
    return false;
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
