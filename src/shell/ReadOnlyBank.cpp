#include "shell/ReadOnlyBank.h"

#include "framework/Application.h"
#include "framework/Framework.h"
#include "framework/database/DamagedFiles.h"
#include "shell/BankWrites.h"

#include <QList>
#include <QPointer>

#include <algorithm>

namespace bank {

namespace {

// The labels windows show the state on, for as long as they live.
QList<QPointer<Label>>& stateLabels()
{
    static QList<QPointer<Label>> labels;
    return labels;
}

void show(Label* label)
{
    label->SetText(kBankReadOnly);
    label->SetBold(true);
    label->SetHelpTag(DamagedForTheRun());
    label->SetVisible(true);
}

}  // namespace

void ShowReadOnlyState(Window& window, Label* label, std::function<bool()> damaged)
{
    stateLabels().append(label);
    if (damaged()) {
        show(label);
        return;
    }
    const QPointer<Label> shown(label);
    damagedfiles::WhenFound(&window, [shown, damaged](const QString&) {
        if (shown && damaged())
            show(shown);
    });
}

bool FrontWindowShowsReadOnly()
{
    const Window* front = Application::FrontWindow();
    QList<QPointer<Label>>& labels = stateLabels();
    labels.removeAll(nullptr);
    return front && std::any_of(labels.begin(), labels.end(), [front](const QPointer<Label>& label) {
        return label->Owner() == front && label->Visible() && label->Text() == kBankReadOnly;
    });
}

}  // namespace bank
