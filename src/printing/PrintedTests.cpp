// The printed tests: the main window's question set as a paper test in four forms, without
// answers, with the correct letters, with the notes, or with both. They differ only in the
// lines printed after the four choices and, for the test without answers, in a title set
// twenty points lower.

#include "mainwindow/frmMain.h"
#include "printing/FlowingPrint.h"
#include "printing/PrintWalk.h"
#include "printing/frmBuild.h"

namespace {

using printing::PrintItem;

struct TestForm {
    bool answers;
    bool notes;
    QPoint titlePosition;
};

constexpr TestForm kWithoutAnswers{false, false, {50, 40}};
constexpr TestForm kWithAnswers{true, false, printing::kTitlePosition};
constexpr TestForm kWithNotes{false, true, printing::kTitlePosition};
constexpr TestForm kWithNotesAndAnswers{true, true, printing::kTitlePosition};

class PrintedTest : public printing::CentreFlowingPrint {
public:
    PrintedTest(frmBuild& centre, const TestForm& form)
        : CentreFlowingPrint(*frmMain::instance(), centre)
        , form_(form)
    {
    }

protected:
    QPoint TitlePosition() const override { return form_.titlePosition; }

    QList<PrintItem> Items() const override
    {
        // Every line is printed whatever its field holds: an empty one prints its label alone.
        const printing::SetWalk& walk = Walk();
        QList<PrintItem> items = printing::ChoiceItems(walk);
        if (form_.answers)
            items.append({QStringLiteral("Answer -->  ") + walk.Shown(Main().txtAnswer), 1});
        if (form_.notes)
            items.append({QStringLiteral("Notes) ") + walk.Shown(Main().txtNotes), 1});
        return items;
    }

private:
    TestForm form_;
};

}  // namespace

void frmBuild::PrintAnswersAndNotes()
{
    PrintedTest(*this, kWithNotesAndAnswers).Run();
}

void frmBuild::PrintNotesNoAnswers()
{
    PrintedTest(*this, kWithNotes).Run();
}

void frmBuild::PrintAnswers()
{
    PrintedTest(*this, kWithAnswers).Run();
}

void frmBuild::PrintQuestions()
{
    PrintedTest(*this, kWithoutAnswers).Run();
}
