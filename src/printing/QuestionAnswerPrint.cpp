// "Print Question And Correct Answer": the question set as a flowing print in which every
// question is followed by its correct choice alone (all four when that choice is a D reading
// "All the above.") and its notes. The button is the window's cancel button, so Escape starts
// it too.

#include "mainwindow/frmMain.h"
#include "printing/FlowingPrint.h"
#include "printing/PrintWalk.h"
#include "printing/frmBuild.h"

namespace {

class QuestionAnswerPrint : public printing::CentreFlowingPrint {
public:
    explicit QuestionAnswerPrint(frmBuild& centre)
        : CentreFlowingPrint(*frmMain::instance(), centre)
    {
    }

protected:
    QList<printing::PrintItem> Items() const override { return printing::CorrectAnswerItems(Walk()); }
};

}  // namespace

void frmBuild::PushButton1_Action()
{
    QuestionAnswerPrint(*this).Run();
}
