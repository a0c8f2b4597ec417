// The simulated-exam window's record and its controls, in their designed order.

#include "contents/frmNR.h"

#include "contents/NRCategories.h"
#include "framework/Visibility.h"
#include "shell/BundlePictures.h"

#include <type_traits>

namespace {

// Paragraphs are parted by two carriage returns. The whole text goes into txtRead in one call, so
// a new paragraph needs the same pair to stand apart.
const QString kExplanation = QStringLiteral(
    "Candidates who seek National Registry certification are often anxious about its written exam. It is "
    "harder than the exams of their classes and is built on scenario questions, and many believe that "
    "preparing with scenario-based questions will serve them better.\r\r"
    "Our aim is a competent practitioner rather than a clever exam taker. This program covers the whole "
    "textbook, and a student who has mastered the text and tested that knowledge here can handle any "
    "scenario-based exam.\r\r"
    "The program includes scenario-based questions and, as a bonus, a 100-question test in the style of the "
    "National Registry test, with the same percentage weight for each category. Take it category by category, "
    "and the high score of each category is recorded, or take it as one test that includes all categories.\r\r"
    "A caution: this is not the National Registry test, and the real one will be completely different. This "
    "test is an exercise with scenario-based questions and no substitute for working through the other "
    "questions of the program.\r\r"
    "The program keeps track of the questions you answer wrongly, so that you can concentrate on your weak "
    "points. See the user guide and the instruction videos for the ways it helps you prepare.");

// Score labels and fields: label left 386, field left 333, both 20 high.
struct ScoreRow {
    // Pointers to members let the table name controls that do not exist yet. Applied to this
    // window, each one yields the very field that Make fills.
    Label* frmNR::*label;
    const char* labelName;
    int labelTop;
    int labelWidth;
    TextField* frmNR::*field;
    const char* fieldName;
    // Kept apart from labelTop because the last three rows set the field one pixel below its
    // label, as in 224 and 225 for the average.
    int fieldTop;
    QString text;
};

}  // namespace

// The size is fixed because the controls are placed by absolute coordinates within 996 by 365. The
// explanation reaches 696 + 254 = 950 across and the lowest buttons end at 347. The two flags are
// set before ApplyRecord, which takes the record as it stands.
void frmNR::Layout()
{
    SetBackdrop(bundle::_x_back1());
    WindowRecord record{QStringLiteral("National Registry Simulated Exam"), 996, 365};
    record.maximizeBox = false;
    record.resizable = false;
    ApplyRecord(record);
}

namespace {

// White bold text is for labels that lie directly on the backdrop picture. Only the alignment
// varies: headings over a column are centred, captions beside or above a control run left.
void onBackdrop(Label* label, TextAlign align)
{
    label->SetAlignment(align);
    label->SetTextColor(Qt::white);
    label->SetBold(true);
}

// Read-only because these figures come from stored high scores and GetScore's arithmetic, not from
// typing. Right alignment keeps the digits of the column in line.
void scoreField(TextField* field)
{
    field->SetReadOnly(true);
    field->SetAlignment(TextAlign::Right);
}

}  // namespace

// Make and QV_PLACE hand back the control they create, which lets the styling helpers wrap the
// call. Handlers are bound last, once no control they may use is still null.
void frmNR::CreateControls()
{
    onBackdrop(Make(StaticText1, "StaticText1", nullptr, 32, 40, 267, 20, QStringLiteral("Chapter Name")), TextAlign::Left);
    QV_PLACE(txtChapter, nullptr, 32, 66, 263, 22, Shown)->SetReadOnly(true);
    QV_PLACE(List1, nullptr, 32, 100, 263, 100, Shown);
    List1->SetScrollbarVertical(true);
    Make(cmdLaunch, "cmdLaunch", nullptr, 106, 214, 115, 20, QStringLiteral("Launch Chapter"));
    onBackdrop(Make(StaticText8, "StaticText8", nullptr, 370, 25, 164, 20, QStringLiteral("High Scores")), TextAlign::Center);
    onBackdrop(Make(StaticText2, "StaticText2", nullptr, 681, 25, 267, 20, QStringLiteral("About This Test")),
               TextAlign::Center);

    QV_PLACE(txtRead, nullptr, 696, 50, 254, 261, Shown);
    txtRead->SetStyled(true);
    txtRead->SetScrollbarVertical(true);
    txtRead->SetScrollbarHorizontal(false);
    txtRead->SetText(kExplanation);
    txtRead->SetReadOnly(true);
    Make(cmdRead, "cmdRead", nullptr, 793, 326, 60, 20, QStringLiteral("Read"));
    Make(cmdExit, "cmdExit", nullptr, 887, 327, 61, 20, QStringLiteral("Exit"));
    QV_PLACE(txtK, nullptr, 266, 12, 108, 22, Hidden);
    QV_PLACE(txtLastScore, nullptr, 70, 326, 155, 16, Hidden);

    // Categories 0 to 4 caption txt1 to txt5, and category 5, the whole test, captions txtScore1
    // below the average. The captions follow the order of kCategories, so reordering that list
    // changes which caption stands beside which field.
    const ScoreRow rows[] = {
        {&frmNR::txtAir, "txtAir", 65, 285, &frmNR::txt1, "txt1", 65, registry::kCategories[0]},
        {&frmNR::txtHeart, "txtHeart", 93, 285, &frmNR::txt2, "txt2", 93, registry::kCategories[1]},
        {&frmNR::txtTra, "txtTra", 124, 176, &frmNR::txt3, "txt3", 124, registry::kCategories[2]},
        {&frmNR::txtMed, "txtMed", 154, 285, &frmNR::txt4, "txt4", 154, registry::kCategories[3]},
        {&frmNR::txtEMS, "txtEMS", 183, 285, &frmNR::txt5, "txt5", 183, registry::kCategories[4]},
        {&frmNR::txtAverage, "txtAverage", 224, 171, &frmNR::txtScore, "txtScore", 225,
         QStringLiteral("Average Score")},
        {&frmNR::txtAll, "txtAll", 258, 285, &frmNR::txtScore1, "txtScore1", 259, registry::kCategories[5]},
        {&frmNR::txtAll1, "txtAll1", 300, 285, &frmNR::txtTotal, "txtTotal", 301,
         QStringLiteral("NR - Total Average")},
    };
    // The field stands left of its label: it starts at 333 and is 40 wide, so it ends at 373, 13
    // pixels before the label at 386.
    for (const ScoreRow& row : rows) {
        onBackdrop(Make(this->*row.label, row.labelName, nullptr, 386, row.labelTop, row.labelWidth, 20, row.text),
                   TextAlign::Left);
        scoreField(Make(this->*row.field, row.fieldName, nullptr, 333, row.fieldTop, 40, 20));
    }

    // The first rule at 214 parts the five single categories, whose last field ends at 203, from
    // the average at 224. The second at 290 parts the whole test, ending at 279, from the total at
    // 300.
    const struct {
        Line* frmNR::*line;
        const char* name;
        int y;
    } rules[] = {{&frmNR::Line1, "Line1", 214}, {&frmNR::Line2, "Line2", 290}};
    for (const auto& rule : rules) {
        // The width and the end points describe the same stretch, 331 + 224 = 555, so a change to
        // one must be carried into the other.
        Line* line = Make(this->*rule.line, rule.name, nullptr, 331, rule.y, 224, 3);
        line->SetPoints(331, rule.y, 555, rule.y);
        line->SetLineColor(Qt::white);
        line->SetBorderWidth(3);
    }

    // Each pair matches a handler declared in the header, such as List1 and Change for
    // List1_Change.
    QV_BIND(List1, Change);
    QV_BIND(List1, DoubleClick);
    QV_BIND(cmdLaunch, Action);
    QV_BIND(cmdRead, Action);
    QV_BIND(cmdExit, Action);
}

