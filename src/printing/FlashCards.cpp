// Flash cards: the question set printed four cards to a page in two passes over the same sheets,
// the questions on side 1 and their correct choices on side 2, each card in the same slot of
// the same page on both sides. Nothing else goes on a page. "Help" reads aloud how to feed the
// sheets back for the second pass, and "Stop" silences it.

#include "data/Text.h"
#include "framework/media/Speech.h"
#include "framework/printing/PrinterGraphics.h"
#include "mainwindow/frmMain.h"
#include "printing/PrintWalk.h"
#include "printing/frmBuild.h"

namespace {

using namespace printing;

constexpr int kCardLeft = 150;
constexpr int kCardWidth = 288;
constexpr int kCardTops[] = {75, 250, 425, 600};

const QString kHelpCaption = QStringLiteral("Help");
const QString kStopCaption = QStringLiteral("Stop");

const QStringList kPaperHandling = {
    QStringLiteral("When making flashcards it is important that you know that the software does not "
                   "automatically format the paper for you.  Its simply reads your questions and converts them "
                   "to flashcards in the same order they are displayed."),
    QStringLiteral("So. it is important that you follow these directions. First, print side one of the flash "
                   "cards. Remove the paper from the printer and take the first sheet on top and lay it on a "
                   "table."),
    QStringLiteral(" Place the next sheet in the stack on top of the sheet on the table.  Repeat this until all "
                   "the sheets are on the table."),
    QStringLiteral("The paper should now placed back into the print in the correct orientation."),
    QStringLiteral("Print side two.  You paper should be in the correct order."),
};

QString FrontText(const SetWalk& walk)
{
    return walk.Shown(walk.Main().txtQuestion);
}

QString BackText(const SetWalk& walk)
{
    // A row without a correct letter still takes its slot, with an empty back, so the cards
    // after it stay behind their fronts.
    const int correct = CorrectChoice(walk.Shown(walk.Main().txtAnswer));
    return correct < 0 ? QString() : ChoiceText(walk, correct);
}

void PrintCards(frmBuild& centre, QString (*cardText)(const SetWalk&))
{
    const std::unique_ptr<SetWalk> walk = SetWalk::Open(*frmMain::instance(), &centre);
    if (!walk)
        return;
    PrinterGraphics& g = walk->G();

    int slot = 0;
    walk->EachRow([&] {
        const QString text = cardText(*walk);
        g.SetTextFont(centre.txtFont->Text());
        g.SetTextSize(text::WholePoints(centre.txtPrintFont->Text()));
        g.SetForeColor(centre.recTextColor->FillColor());
        g.DrawString(text, kCardLeft, kCardTops[slot], kCardWidth);
        // The page after a fourth card is begun even when no card follows; an empty page is
        // never fed.
        if (++slot == 4) {
            g.NextPage();
            slot = 0;
        }
    });
}

}  // namespace

void frmBuild::cmdFlash1_Action()
{
    PrintCards(*this, FrontText);
}

void frmBuild::cmdFlash2_Action()
{
    PrintCards(*this, BackText);
}

void frmBuild::cmdRead_Action()
{
    // The caption is the button's state: the end of the reading leaves "Stop".
    if (text::SameText(cmdRead->Caption(), kHelpCaption)) {
        for (const QString& instruction : kPaperHandling)
            Speech::Speak(instruction);
        cmdRead->SetCaption(kStopCaption);
    } else if (text::SameText(cmdRead->Caption(), kStopCaption)) {
        Speech::Stop();
        cmdRead->SetCaption(kHelpCaption);
    }
}
