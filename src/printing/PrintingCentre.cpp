// Opening the printing centre, choosing a test form and printing it with "Build Test ", and
// leaving with "Exit".

#include "printing/frmBuild.h"

#include "contents/frmContents.h"
#include "data/Text.h"
#include "mainwindow/frmMain.h"
#include "printing/PrintingTexts.h"
#include "shell/BankConnection.h"

#include <QPointer>

void frmBuild::Event_Open()
{
    SetResizeMode(0);

    QRVL2D = bank::ForWindow();
    if (!QRVL2D)
        return;

    setDefaultTitle();
    if (loadSettings())
        applyWindowSizeMode();
}

void frmBuild::setDefaultTitle()
{
    // Reaching the main window opens it when it is not open; its filter is then the one it
    // took over as it opened.
    const QString filter = frmMain::instance()->txtK->Text();
    txtTestTitle->SetText(text::SameText(filter, printing::kWholeBankFilter) ? printing::kWholeBankTitle : filter);
}

void frmBuild::applyWindowSizeMode()
{
    if (text::SameText(frmContents::instance()->txtDetect->Text(), printing::kModeMax))
        Maximize();
    else
        Restore();
}

// ---- Test forms and "Build Test "

void frmBuild::optNoAnswers_Action()
{
    cmdBuild->SetEnabled(true);
}

void frmBuild::optAnswers_Action()
{
    cmdBuild->SetEnabled(true);
}

void frmBuild::optNotes_Action()
{
    cmdBuild->SetEnabled(true);
}

void frmBuild::optNotesAnswers_Action()
{
    cmdBuild->SetEnabled(true);
}

void frmBuild::cmdBuild_Action()
{
    // The forms exclude one another, so one press prints one test: the first chosen form in
    // this order. The print yields, and a form chosen meanwhile waits for the next press.
    const std::pair<RadioButton*, void (frmBuild::*)()> forms[] = {
        {optNotes, &frmBuild::PrintNotesNoAnswers},
        {optNotesAnswers, &frmBuild::PrintAnswersAndNotes},
        {optAnswers, &frmBuild::PrintAnswers},
        {optNoAnswers, &frmBuild::PrintQuestions},
    };
    for (const auto& [radio, print] : forms) {
        if (radio->Value()) {
            (this->*print)();
            return;
        }
    }
}

// ---- "Exit"

void frmBuild::cmdExit_Action()
{
    // The main window takes up the typeface, screen size and text colour stored here.
    frmMain* main = frmMain::instance();
    main->CallFonts();
    main->Show();
    Close();
}
