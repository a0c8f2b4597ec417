#include "shell/ReadOnlyBank.h"

#include "framework/Application.h"
#include "framework/Framework.h"
#include "framework/database/DamagedFiles.h"
#include "shell/BankWrites.h"

#include <QPointer>

namespace bank {

namespace {

const char* const kShowsState = "qv_showsBankReadOnly";

void show(Window& window, Label* label)
{
    label->SetText(kBankReadOnly);
    label->SetBold(true);
    label->SetHelpTag(DamagedForTheRun());
    label->SetVisible(true);
    window.setProperty(kShowsState, true);
}

}  // namespace

void ShowReadOnlyState(Window& window, Label* label, std::function<bool()> damaged)
{
    if (damaged()) {
        show(window, label);
        return;
    }
    const QPointer<Label> shown(label);
    damagedfiles::WhenFound(&window, [&window, shown, damaged](const QString&) {
        if (shown && damaged())
            show(window, shown);
    });
}

bool FrontWindowShowsReadOnly()
{
    const Window* front = Application::FrontWindow();
    return front && front->property(kShowsState).toBool();
}

}  // namespace bank
