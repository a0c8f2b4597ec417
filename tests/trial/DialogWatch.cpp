#include "trial/DialogWatch.h"

#include "framework/CommandGate.h"
#include "trial/DialogInput.h"
#include "trial/SessionOutcome.h"
#include "trial/Targets.h"
#include "trial/TrialLog.h"
#include "support/Patience.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace trial {

namespace {

// Long enough for the click's events and what the dialog's end starts to be processed on a
// quiet machine; a loaded one may take longer, so a dialog still up is looked at again, with
// no other input sent meanwhile, and only one up for the run's whole patience was left open by
// its button.
constexpr int kSettleMs = 400;

struct Check {
    QPointer<QWidget> dialog;
    Closing how = Closing::ByClick;
    QString input;
    QString description;   // 'the QMessageBox "You have no ..."'
    bool waits = false;
    int waitedMs = 0;
};

Check& check()
{
    static Check c;
    return c;
}

// What may have taken the input instead of the dialog, for the failure's line.
QString whatElseIsUp()
{
    QStringList up;
    if (QWidget* popup = QApplication::activePopupWidget())
        up << QStringLiteral("a popup is up (%1)").arg(Described(popup));
    if (commands::CommandWorking())
        up << QStringLiteral("a command works");
    if (commands::HeldInputWaits())
        up << QStringLiteral("held input waits");
    return up.isEmpty() ? QString() : QStringLiteral("; ") + up.join(QStringLiteral(", "));
}

void judge()
{
    Check& c = check();
    c.waitedMs += kSettleMs;
    // A dialog the input opened over it (the print dialog asking whether to overwrite its
    // file) shows that the input was taken.
    const bool stillUp = c.dialog && c.dialog->isVisible() && QApplication::activeModalWidget() == c.dialog;
    if (stillUp && c.waitedMs < patience::Ms()) {
        QTimer::singleShot(kSettleMs, qApp, judge);
        return;
    }
    c.waits = false;
    if (stillUp)
        EndSession(DialogLeftOpen, QStringLiteral("FAILED: %1 stayed open %2 ms after %3%4")
                                       .arg(c.description)
                                       .arg(c.waitedMs)
                                       .arg(c.input, whatElseIsUp()));
    if (c.dialog && c.dialog->isVisible())
        Log(QStringLiteral("  the dialog opened a dialog of its own"));
    else
        Log(c.how == Closing::ByClick ? QStringLiteral("  the dialog closed by a click")
                                      : QStringLiteral("  the dialog closed by a key"));
}

}  // namespace

void ExpectClosed(QWidget* dialog, Closing how, const QString& input)
{
    Check& c = check();
    c.dialog = dialog;
    c.how = how;
    c.input = input;
    c.description = QStringLiteral("the %1 \"%2\"").arg(ClassName(dialog), FirstLine(DialogText(dialog)));
    c.waits = true;
    c.waitedMs = 0;
    QTimer::singleShot(kSettleMs, qApp, judge);
}

bool DialogCheckWaits()
{
    return check().waits;
}

}  // namespace trial
