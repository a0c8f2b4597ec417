/*
 * Puts a read-only sign on a window's label. ShowReadOnlyState shows it at once when the bank
 * already refuses writes; otherwise it registers a callback that checks again when a file is
 * reported. Both ways end in show(), and nothing here takes the sign down again.
 */
#include "shell/ReadOnlyBank.h"

#include "framework/ColourContrast.h"
#include "framework/Framework.h"
#include "framework/database/Database.h"
#include "shell/BankWrites.h"

#include <QPointer>

namespace bank {

namespace {

// Black or white, whichever reads better on the window's colour.
QColor signColour(const Label* label)
{
    const QColor ground = label->WindowColor();
    const QColor black(0, 0, 0);
    const QColor white(255, 255, 255);
    // A tie goes to black.
    return colours::ContrastRatio(black, ground) >= colours::ContrastRatio(white, ground) ? black : white;
}

void show(Label* label, const Database& bank)
{
    label->SetText(kBankReadOnly);
    label->SetBold(true);
    label->SetTextColor(signColour(label));
    label->SetOpaque(true);
    label->SetHelpTag(ReadOnlyForTheRun(bank.Path()));
    label->SetVisible(true);
}

// No bank counts as not read-only, so callers may go on to dereference the pointer only after a
// true answer.
bool readOnly(const Database* bank)
{
    return bank && bank->WritesRefused();
}

}  // namespace

void ShowReadOnlyState(Window& window, Label* label, std::function<const Database*()> bank)
{
    if (readOnly(bank())) {
        show(label, *bank());
        return;
    }
    // The label may be destroyed before the callback runs; the QPointer is null by then and the
    // callback does nothing.
    const QPointer<Label> shown(label);
    // The reported path is ignored and the bank asked for afresh, so a report about another file
    // does not raise the sign. The callback keeps its own copy of the function, and whatever that
    // refers to must still exist when it is called.
    readonlyfiles::WhenFound(&window, [shown, bank](const QString&) {
        if (shown && readOnly(bank()))
            show(shown, *bank());
    });
}

}  // namespace bank
