// "Print Questions With Images": the question set as a numbered test whose questions are
// followed by their four choices and their picture from the folder "Pictures" beside the
// application. Unlike the printed tests, the whole block, picture included, is measured in the
// body size, and the pages after the first are titled with the chapter that opens them.

#include "framework/Picture.h"
#include "framework/platform/Platform.h"
#include "framework/printing/PrinterGraphics.h"
#include "mainwindow/frmMain.h"
#include "printing/PrintWalk.h"
#include "printing/frmBuild.h"

#include <algorithm>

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

class QuestionsWithPictures : public ChapterTitledPrint {
public:
    explicit QuestionsWithPictures(frmBuild& centre)
        : ChapterTitledPrint(*frmMain::instance(), centre)
    {
    }

protected:
    QList<PrintItem> Items() const override { return ChoiceItems(Walk()); }

    void PrintQuestion(PrinterGraphics& g, NumberedPages& pages) const override
    {
        g.SetTextSize(BodySize());
        QList<PrintItem> block = Items();
        block.prepend({QuestionLine(Walk()), 1});
        PicturePtr picture;
        const QString pictureName = Walk().Shown(Main().txtImage);
        if (!pictureName.isEmpty())
            picture = QuestionPicture(pictureName);
        // The whole block is measured, as far down as it prints: the picture hangs from the line
        // after choice D, and the blank space after the block is not counted.
        const int drawn =
            picture ? ItemsHeight(g, block) + g.TextAscent() + picture->Height() : InkHeight(g, block);
        // A block that does not fit begins the next page whole; one taller than a page runs on.
        pages.BreakUnlessFits(0, drawn);
        pages.DrawBlock(block);
        if (picture)
            drawPicture(g, pages, *picture);
    }

private:
    // Unscaled where it fits below the text; a picture taller than the room left is made smaller,
    // on the next page when too little room is left here, so that it stays above the foot line.
    static void drawPicture(PrinterGraphics& g, NumberedPages& pages, const Picture& picture)
    {
        const int body = BodyBottom(g) - pages.BodyTop();
        if (picture.Height() > BodyBottom(g) - pages.y && BodyBottom(g) - pages.y < body / 3)
            pages.BeginPage();
        const int room = BodyBottom(g) - pages.y;
        if (picture.Height() <= room) {
            g.DrawPicture(picture, kBodyLeft, pages.y);
        } else {
            const int width = std::max(1, picture.Width() * room / picture.Height());
            g.DrawPicture(picture, kBodyLeft, pages.y, width, room, 0, 0, picture.Width(), picture.Height());
        }
        pages.y += std::min(picture.Height(), room) + 3 * g.TextHeight();
    }
};

}  // namespace

void frmBuild::cmdPrintPictures_Action()
{
    QuestionsWithPictures(*this).Run();
}
