// "Print Questions With Images": the question set as a numbered test whose questions are
// followed by their four choices and their picture from the folder "Pictures" beside the
// application. Unlike the printed tests, the whole block, picture included, is measured in the
// body size, and the pages after the first are titled with the chapter that opens them.

#include "data/Text.h"
#include "framework/Picture.h"
#include "framework/platform/Platform.h"
#include "framework/printing/PrinterGraphics.h"
#include "mainwindow/frmMain.h"
#include "printing/PrintWalk.h"
#include "printing/frmBuild.h"

namespace {

using namespace printing;

// A question's picture. The stored name is used exactly as stored, but only as a name inside
// "Pictures": a name that would reach another folder opens nothing, and neither does a name
// that is no readable picture. The block is then printed without one.
PicturePtr QuestionPicture(const QString& name)
{
    if (name.isEmpty() || name == QStringLiteral(".") || name == QStringLiteral("..")
        || name.contains(u'/') || name.contains(u'\\') || name.contains(QChar(0)))
        return nullptr;
    const QString folder = Platform::Child(Platform::ApplicationFolder(), QStringLiteral("Pictures"));
    return Picture::Open(Platform::Child(folder, name));
}

QList<PrintItem> QuestionBlock(const frmMain& main)
{
    return {{QuestionLine(main), 1}, {ChoiceLine(main, 0)}, {ChoiceLine(main, 1)},
            {ChoiceLine(main, 2)},   {ChoiceLine(main, 3), 1}};
}

}  // namespace

void frmBuild::cmdPrintPictures_Action()
{
    const std::unique_ptr<SetWalk> walk = SetWalk::Open(*frmMain::instance(), this);
    if (!walk)
        return;
    PrinterGraphics& g = walk->G();
    frmMain& main = walk->Main();
    // The pages after the first are titled with the chapter that opens them.
    NumberedPages pages(*walk, ChapterTitledHeads(g, *this, main));

    walk->EachRow([&] {
        g.SetTextFont(txtFont->Text());
        pages.NextQuestion();
        g.SetTextSize(text::WholePoints(txtPrintFont->Text()));

        const QList<PrintItem> block = QuestionBlock(main);
        int needed = ItemsHeight(g, block);
        PicturePtr picture;
        if (!main.txtImage->Text().isEmpty()) {
            picture = QuestionPicture(main.txtImage->Text());
            if (picture)
                needed += picture->Height() + 3 * g.TextHeight();
        }
        // A block is never split: one that does not fit begins a page, whatever its height.
        if (pages.BreakUnlessFits(needed))
            g.SetTextSize(text::WholePoints(txtPrintFont->Text()));

        pages.y = DrawItems(g, block, pages.y);
        if (picture) {
            g.DrawPicture(*picture, kBodyLeft, pages.y);
            pages.y += picture->Height() + 3 * g.TextHeight();
        }
    });
}
