/*
 * Builds the about box: Layout() sets the backdrop and a window of fixed size, and
 * CreateControls() places the picture, the OK button and one label for each row of kLines. A row
 * carries both the label's member and its look, so wording and placement change in the table
 * alone. OK closes the window.
 */
#include "shell/frmAbout.h"

#include "shell/BundlePictures.h"

namespace {

const QColor kNoticeGrey(0x66, 0x66, 0x66);

struct AboutLine {
    // A pointer to member needs no window yet, so the table can be constant; this->*line.label
    // finds the real field later.
    Label* frmAbout::*label;
    const char* name;
    int left, top, width, height, textSize;
    bool bold, multiline;
    const char* text;
};

// Values are matched by position with AboutLine's fields. Rows aren't in screen order: StaticText7
// ends at 394 + 87 = 481, just above StaticText6 at 483, which ends at 535, one short of the OK
// button's top.
const AboutLine kLines[] = {
    {&frmAbout::StaticText1, "StaticText1", 34, 282, 743, 32, 14, true, true,
     "Quorvel Tamsique Version 2.0"},
    {&frmAbout::StaticText2, "StaticText2", 34, 311, 449, 24, 15, true, true,
     "Apple OS X  Version - Updated For Mountain Lion"},
    {&frmAbout::StaticText3, "StaticText3", 34, 553, 426, 24, 15, false, false,
     "Quorvel Tamsique for Linux - Build 3.03 - Last Updated August 21, 2012"},
    {&frmAbout::StaticText4, "StaticText4", 34, 338, 564, 22, 15, true, true,
     "Copyright 2011 Covemark Software. All rights reserved."},
    {&frmAbout::StaticText5, "StaticText5", 34, 365, 647, 24, 15, false, true,
     "Written by the Covemark Software development team."},
    {&frmAbout::StaticText6, "StaticText6", 34, 483, 708, 52, 13, false, true,
     "Our thanks go to our friends at the partner firm for their patient help in creating this "
     "software. Their advice made it better in every chapter."},
    {&frmAbout::StaticText7, "StaticText7", 34, 394, 708, 87, 13, false, true,
     "Covemark Software - https://covemark.example.org\r"
     "\r"
     "Sales: 1-800-555-0142\r"
     "Toll Free Tech Support: 1-800-555-0143\r"
     "Code Sealed August 21, 2012\r"},
};

}  // namespace

void frmAbout::Layout()
{
    SetBackdrop(bundle::_x_White());
    WindowRecord record{QStringLiteral("About Quorvel Tamsique Version 2.0 For Apple"), 777, 597,
                        Frame::ModelessDialog};
    // The controls stand at fixed coordinates, and nothing here moves them for another size.
    record.maximizeBox = false;
    record.resizable = false;
    ApplyRecord(record);
}

void frmAbout::CreateControls()
{
    Make(Canvas1, "Canvas1", nullptr, 231, 14, 367, 256);
    Canvas1->SetBackdrop(bundle::_x_AboutQRVL2());
    Make(cmdExit, "cmdExit", nullptr, 686, 536, 71, 20, QStringLiteral("OK"));
    QV_BIND(cmdExit, Action);
    for (const AboutLine& line : kLines) {
        Label* label = Make(this->*line.label, line.name, nullptr, line.left, line.top, line.width, line.height,
                            QString::fromUtf8(line.text));
        label->SetTextSize(line.textSize);
        label->SetBold(line.bold);
        label->SetMultiline(line.multiline);
        label->SetTextColor(kNoticeGrey);
    }
}

void frmAbout::cmdExit_Action()
{
    frmAbout::instance()->Close();
}
