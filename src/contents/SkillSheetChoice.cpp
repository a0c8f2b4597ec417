// The skill-sheet window at work: the list of skills, the chosen sheet shown stretched over the
// sheet canvas, and its picture file printed on one page.
//
// A sheet whose picture file is missing or unreadable shows a blank canvas and prints nothing.

#include "contents/frmSkill.h"

#include "contents/SkillSheets.h"
#include "contents/frmContents.h"
#include "framework/printing/Printing.h"

namespace {

// The sheet is stretched to this size, each side on its own, from the canvas's top-left corner.
constexpr QSize kShownSheet{400, 500};
// The part of the file that is printed, and the page rectangle it is stretched into, in points.
constexpr QRect kPrintedRegion{0, 0, 2000, 1200};
constexpr QRect kPrintedRectangle{0, 0, 1200, 700};

PicturePtr openSheet(const QString& pictureFile)
{
    return pictureFile.isEmpty() ? nullptr : Picture::Open(skills::PicturePath(pictureFile));
}

}  // namespace

void frmSkill::Event_Open()
{
    // Taken once: a later change of the hub's skin does not reach an open skill-sheet window.
    SetBackdrop(frmContents::instance()->Backdrop());
    for (const skills::SkillSheet& sheet : skills::SkillSheets())
        List1->AddRow(sheet.skill);
}

void frmSkill::List1_Change()
{
    const QString chosen = List1->Text();
    const QString pictureFile = skills::PictureFileOf(chosen);
    if (!pictureFile.isEmpty())
        txtImage->SetText(pictureFile);
    txtTitle->SetText(chosen);
    if (txtTitle->Text().isEmpty()) {
        cmdPrint->SetEnabled(false);
        return;
    }
    cmdPrint->SetEnabled(true);

    const PicturePtr sheet = openSheet(txtImage->Text());
    if (!sheet) {
        Canvas4->SetBackdrop(nullptr);
        return;
    }
    auto shown = std::make_shared<Picture>(Canvas4->Width(), Canvas4->Height());
    {
        std::unique_ptr<Graphics> g = shown->NewGraphics();
        g->DrawPicture(*sheet, 0, 0, kShownSheet.width(), kShownSheet.height(), 0, 0, sheet->Width(),
                       sheet->Height());
    }
    Canvas4->SetBackdrop(shown);
}

void frmSkill::cmdPrint_Action()
{
    std::unique_ptr<PrinterGraphics> printer = Printing::OpenPrinterGraphics();
    if (!printer)
        return;
    // The file itself is printed, read afresh, not the stretched picture on show.
    if (const PicturePtr sheet = openSheet(txtImage->Text())) {
        printer->DrawPicture(*sheet, kPrintedRectangle.x(), kPrintedRectangle.y(), kPrintedRectangle.width(),
                             kPrintedRectangle.height(), kPrintedRegion.x(), kPrintedRegion.y(),
                             kPrintedRegion.width(), kPrintedRegion.height());
    }
    printer->Finish();
}

void frmSkill::PushButton1_Action()
{
    Close();
}
