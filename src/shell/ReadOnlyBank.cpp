#include "shell/ReadOnlyBank.h"

#include "framework/ColourContrast.h"
#include "framework/Framework.h"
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
    return colours::ContrastRatio(black, ground) >= colours::ContrastRatio(white, ground) ? black : white;
}

void show(Label* label, readonlyfiles::Why why)
{
    label->SetText(kBankReadOnly);
    label->SetBold(true);
    label->SetTextColor(signColour(label));
    label->SetOpaque(true);
    label->SetHelpTag(ReadOnlyForTheRun(why));
    label->SetVisible(true);
}

}  // namespace

void ShowReadOnlyState(Window& window, Label* label, std::function<readonlyfiles::Why()> why)
{
    if (why() != readonlyfiles::Why::None) {
        show(label, why());
        return;
    }
    const QPointer<Label> shown(label);
    readonlyfiles::WhenFound(&window, [shown, why](const QString&) {
        if (shown && why() != readonlyfiles::Why::None)
            show(shown, why());
    });
}

}  // namespace bank
