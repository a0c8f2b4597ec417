// The sixteen practice skill sheets: a checklist page per skill, with the steps an examiner
// scores, the points for each and the criteria that fail the attempt outright.

#include "art.h"
#include "art_common.h"

#include <QFontMetricsF>

#include <vector>

namespace art {
namespace {

// One scored row. The text is decoded as UTF-8 and drawn on a single line; the points are printed
// in the row and added to the sheet's total.
struct Step {
    const char* text;
    int points;
};

// The steps are drawn in the order they are stored. The sheets differ in length, from 8 to 18
// steps, and skillSheet fits the row height to the count.
struct Sheet {
    const char* skill;  // the skill's row text, as the skill-sheet window lists it
    std::vector<Step> steps;
};

// Opens each sheet in the table, which holds a copy of it, so a change here reaches them all. It
// is a plain constant, ready before sheets() first runs.
const Step precautions{"Takes or states body substance isolation precautions", 1};

// Builds the table on the first call and returns the same one from then on. The reference stays
// valid until the program ends, so skillSheet may keep a pointer to an entry. Each skill text is a
// lookup key as well as the printed heading: change one letter here but not in the theme that
// paint() passes on, and skillSheet finds no sheet.
const std::vector<Sheet>& sheets()
{
    static const std::vector<Sheet> table = {
        {"Patient Assessment/Management - Medical",
         {precautions,
          {"Makes sure the scene is safe", 1},
          {"Determines the nature of the illness", 1},
          {"Counts the patients and calls for more help if needed", 1},
          {"Forms a general impression and checks responsiveness", 1},
          {"Finds the chief complaint and any threat to life", 1},
          {"Assesses airway and breathing; gives oxygen or ventilates as needed", 3},
          {"Assesses circulation: pulse, skin, major bleeding", 3},
          {"Identifies a priority patient and decides on transport", 1},
          {"Takes the history of the present illness (OPQRST)", 8},
          {"Takes the past medical history (SAMPLE)", 5},
          {"Examines the body systems related to the complaint", 5},
          {"Obtains baseline vital signs", 5},
          {"States a field impression of the patient", 1},
          {"States the treatment the patient needs", 1},
          {"Reassesses the patient and the effect of treatment", 3}}},
        {"Patient Assessment/Management - Trauma",
         {precautions,
          {"Makes sure the scene is safe", 1},
          {"Determines the mechanism of injury", 1},
          {"Counts the patients and calls for more help if needed", 1},
          {"Has the spine protected when the mechanism suggests it", 1},
          {"Forms a general impression and checks responsiveness", 1},
          {"Assesses airway and breathing; gives oxygen or ventilates as needed", 3},
          {"Assesses circulation; controls major bleeding; treats for shock", 4},
          {"Identifies a priority patient and decides on transport", 1},
          {"Examines head, face and scalp", 3},
          {"Examines neck: trachea, jugular veins, cervical spine", 3},
          {"Examines chest: inspects, palpates, listens", 3},
          {"Examines abdomen and pelvis", 3},
          {"Examines each extremity, with pulse, motor and sensation", 4},
          {"Examines the back and buttocks", 2},
          {"Obtains baseline vital signs", 1},
          {"Manages injuries found in the secondary assessment", 1},
          {"Reassesses the patient", 1}}},
        {"Cardiac Arrest Management/AED",
         {precautions,
          {"Checks responsiveness and looks for breathing", 1},
          {"Checks the carotid pulse for no more than 10 seconds", 1},
          {"Sends a helper for the AED", 1},
          {"Starts chest compressions at the right rate and depth", 1},
          {"Gives two breaths after each 30 compressions", 1},
          {"Keeps up CPR for two minutes with few pauses", 1},
          {"Turns on the AED and attaches the pads", 1},
          {"Clears the patient and lets the AED analyse", 1},
          {"Clears the patient again and delivers the shock", 1},
          {"Resumes compressions at once after the shock", 1},
          {"Continues CPR and follows the AED's prompts", 1}}},
        {"Bag Valve Mask - Apneac Patient",
         {precautions,
          {"Checks responsiveness and looks for breathing", 1},
          {"Checks for a pulse", 1},
          {"Opens the airway by hand", 1},
          {"Suctions the mouth and throat", 1},
          {"Sizes and inserts an oral airway", 1},
          {"Ventilates with the bag on room air without delay", 1},
          {"Attaches the reservoir and oxygen at 15 L/min", 1},
          {"Holds a tight mask seal with both hands", 1},
          {"Ventilates 10 to 12 times a minute with visible chest rise", 1},
          {"Avoids over-inflating the chest", 1},
          {"Rechecks the pulse and the ventilation", 1}}},
        {"Spinal Immobilzation - Supine Patient",
         {precautions,
          {"Has a helper hold the head in line", 1},
          {"Checks motor, sensation and circulation in all limbs", 1},
          {"Sizes and applies a cervical collar", 1},
          {"Places the long board beside the patient", 1},
          {"Log-rolls the patient as one unit", 1},
          {"Centres the patient on the board", 1},
          {"Pads the gaps between patient and board", 1},
          {"Secures the torso", 1},
          {"Secures the legs", 1},
          {"Secures the head last", 1},
          {"Rechecks motor, sensation and circulation in all limbs", 1}}},
        {"Spinal Immobilzation - Seated Patient",
         {precautions,
          {"Has a helper hold the head in line", 1},
          {"Checks motor, sensation and circulation in all limbs", 1},
          {"Sizes and applies a cervical collar", 1},
          {"Slides the short device behind the patient", 1},
          {"Secures the device to the torso", 1},
          {"Checks that the torso cannot shift", 1},
          {"Pads behind the head as needed", 1},
          {"Secures the head to the device", 1},
          {"States how the patient is moved to a long board", 1},
          {"Rechecks motor, sensation and circulation in all limbs", 1}}},
        {"Immobilization Skills - Long Bone Injury",
         {precautions,
          {"Holds the injured limb still by hand", 1},
          {"Checks motor, sensation and circulation below the injury", 1},
          {"Measures the splint against the uninjured limb", 1},
          {"Applies the splint", 1},
          {"Immobilizes the joint above the injury", 1},
          {"Immobilizes the joint below the injury", 1},
          {"Secures the hand or foot in the position of function", 1},
          {"Rechecks motor, sensation and circulation below the injury", 1}}},
        {"Immobilization Skills - Joint Injury",
         {precautions,
          {"Holds the injured joint still by hand", 1},
          {"Checks motor, sensation and circulation below the injury", 1},
          {"Chooses splinting material that fits the joint", 1},
          {"Immobilizes the joint in the position found", 1},
          {"Immobilizes the bone above the joint", 1},
          {"Immobilizes the bone below the joint", 1},
          {"Rechecks motor, sensation and circulation below the injury", 1}}},
        {"Immobilization Skills - Traction Splints",
         {precautions,
          {"Holds the injured leg still by hand", 1},
          {"Checks motor, sensation and circulation in the foot", 1},
          {"Has a helper apply manual traction", 1},
          {"Sets the splint's length against the uninjured leg", 1},
          {"Slides the splint under the injured leg", 1},
          {"Applies the strap at the top of the thigh", 1},
          {"Applies the ankle hitch", 1},
          {"Applies mechanical traction", 1},
          {"Places and secures the support straps", 1},
          {"Checks the straps at both ends again", 1},
          {"Rechecks motor, sensation and circulation in the foot", 1},
          {"States how the patient is secured to a long board", 1}}},
        {"Bleeding Control / Shock Management",
         {precautions,
          {"Applies direct pressure to the wound", 1},
          {"Applies a tourniquet when pressure does not stop the bleeding", 1},
          {"Bandages the wound", 1},
          {"Recognises the signs of shock", 1},
          {"Positions the patient properly", 1},
          {"Gives high-concentration oxygen", 1},
          {"Keeps the patient warm", 1},
          {"States the need for immediate transport", 1}}},
        {"Airway, Oxygen, And Ventilation Skills Upper Airway Adjucts And Suction",
         {precautions,
          {"Oral airway: measures from the corner of the mouth to the earlobe", 1},
          {"Oral airway: inserts it without pushing the tongue back", 1},
          {"Nasal airway: measures from the nostril to the earlobe", 1},
          {"Nasal airway: lubricates it", 1},
          {"Nasal airway: inserts it with the bevel towards the septum", 1},
          {"Suction: turns the unit on and checks the vacuum", 1},
          {"Suction: measures the catheter", 1},
          {"Suction: inserts the tip without suction", 1},
          {"Suction: suctions while withdrawing, no longer than 15 seconds", 1}}},
        {"Mouth To Mask With Supplemental Oxygen",
         {precautions,
          {"Connects the one-way valve to the mask", 1},
          {"Opens the airway", 1},
          {"Places the mask with a tight seal", 1},
          {"Gives one-second breaths with visible chest rise", 1},
          {"Ventilates 10 to 12 times a minute", 1},
          {"Connects oxygen at 15 L/min", 1},
          {"Continues to ventilate with oxygen", 1}}},
        {"Oxygen Administration",
         {precautions,
          {"Attaches the regulator to the cylinder", 1},
          {"Opens the cylinder valve", 1},
          {"Checks for leaks", 1},
          {"Checks the cylinder pressure", 1},
          {"Attaches a non-rebreather mask", 1},
          {"Fills the reservoir bag before use", 1},
          {"Sets the flow to 12 to 15 L/min", 1},
          {"Explains the mask and fits it to the patient", 1},
          {"Removes the mask when told to stop", 1},
          {"Shuts off the cylinder and bleeds the regulator", 1}}},
        {"Ventilation Management - Endotracheal",
         {precautions,
          {"Opens the airway by hand", 1},
          {"Inserts a simple airway adjunct", 1},
          {"Ventilates with the bag on room air without delay", 1},
          {"Attaches oxygen and ventilates at the right rate and volume", 1},
          {"Has a helper pre-oxygenate the patient", 1},
          {"Checks the tube's cuff and the laryngoscope's light", 1},
          {"Positions the head", 1},
          {"Inserts the blade and sweeps the tongue aside", 1},
          {"Lifts the jaw with the laryngoscope, without levering on the teeth", 1},
          {"Passes the tube to the right depth", 1},
          {"Inflates the cuff and removes the syringe", 1},
          {"Confirms placement by listening and by carbon dioxide detection", 1},
          {"Secures the tube", 1}}},
        {"Ventilation Management - Dual Lumen Insertion",
         {precautions,
          {"Opens the airway by hand", 1},
          {"Inserts a simple airway adjunct", 1},
          {"Ventilates with the bag and oxygen", 1},
          {"Has a helper pre-oxygenate the patient", 1},
          {"Checks and prepares the device and both cuffs", 1},
          {"Positions the head", 1},
          {"Lifts the tongue and jaw", 1},
          {"Inserts the device to the marked depth", 1},
          {"Inflates both cuffs", 1},
          {"Ventilates through the first tube and listens", 1},
          {"Changes to the other tube when needed", 1},
          {"Confirms ventilation and secures the device", 1}}},
        {"Ventilation Management - Esophageal Obturator Airway Insertion",
         {precautions,
          {"Opens the airway by hand", 1},
          {"Inserts a simple airway adjunct", 1},
          {"Ventilates with the bag and oxygen", 1},
          {"Has a helper pre-oxygenate the patient", 1},
          {"Checks the cuff and the mask", 1},
          {"Positions the head", 1},
          {"Lifts the tongue and jaw", 1},
          {"Inserts the device along the midline until the mask seals", 1},
          {"Ventilates and watches the chest rise", 1},
          {"Inflates the cuff", 1},
          {"Confirms breath sounds and no sounds over the stomach", 1},
          {"Secures the device", 1}}},
    };
    return table;
}

// Printed on each sheet, whatever the skill. The box in skillSheet has room for these five lines:
// they start at 948 and are 32 apart, so the fifth ends at 948 + 4 * 32 + 30 = 1106, inside the
// box's bottom edge at 1120. A sixth would end at 1138, so the box has to grow with the list. The
// text is decoded as Latin-1, unlike the steps.
const char* const criticalCriteria[] = {
    "Did not take or state body substance isolation precautions",
    "Did not recognise or manage a threat to life",
    "Used a technique that could harm the patient",
    "Did not finish the skill within the time allowed",
    "Did not reassess the patient after treatment",
};

const QString sans = QStringLiteral("DejaVu Sans");
const QColor ink(28, 32, 40);
// Shared by the thin lines of the page: the blanks to fill in, the row borders, the award boxes
// and the tick boxes.
const QColor rule(150, 160, 175);
const QColor headerBlue(24, 58, 104);

}  // namespace

// Finds the sheet by its exact skill text, then paints the page from top to bottom. Widths follow
// the given size, but the blocks sit at fixed heights down to 1120 and only the footer is placed
// from the bottom edge, at h - 62. A page lower than 1182 would therefore run the footer into the
// criteria box. An unknown skill gives a null image.
QImage skillSheet(QSize size, const QString& skill)
{
    // Points into the static table, so it outlives the loop. The loop does not stop at a match: if
    // two entries had the same skill text, the later one would be used.
    const Sheet* sheet = nullptr;
    for (const Sheet& s : sheets())
        if (skill == QLatin1String(s.skill))
            sheet = &s;
    // Leaves before any painting. writePicture turns the null image into a "no painter" message
    // with the skill's text in it, so a mismatch between manifest and table fails the build.
    if (!sheet)
        return {};

    QImage image = canvasImage(size, Qt::white);
    // Declared after the image, so it is destroyed before it: a painter must not outlive the image
    // it draws on.
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const qreal w = size.width(), h = size.height();
    const qreal margin = 56;
    // The width between the two margins. The heading, the blanks, the table and the criteria box
    // all take their width from it, so their edges line up.
    const qreal inner = w - 2 * margin;

    // Heading band.
    fillVertical(p, QRectF(0, 0, w, 150), headerBlue, headerBlue.darker(130));
    p.setPen(QColor(196, 214, 240));
    p.setFont(pixelFont(sans, 17, QFont::Bold));
    p.drawText(QRectF(margin, 18, inner, 24), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("PRACTICE SKILL SHEET"));
    // Uses the same rectangle as the caption before it, aligned the other way, so the two stand at
    // opposite ends of one line.
    p.drawText(QRectF(margin, 18, inner, 24), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("Covemark Software"));
    p.setPen(Qt::white);
    p.setFont(pixelFont(sans, 30, QFont::Bold));
    // The box runs from 48 to 140, within the 150 high band. Word wrap lets the longer skill names
    // take more than one line.
    p.drawText(QRectF(margin, 48, inner, 92), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap,
               QString::fromUtf8(sheet->skill));

    // Who and when.
    p.setFont(pixelFont(sans, 17));
    p.setPen(ink);
    const char* const blanks[] = {"Candidate:", "Examiner:", "Date:", "Start time:", "End time:"};
    // Shares of the inner width, one for each label in blanks. Each row adds up to 1: 0.36 + 0.36
    // + 0.28 for the first three, 0.5 + 0.5 for the last two. A new blank needs an entry in both
    // arrays, a new loop limit and a row that still adds up.
    const qreal blankWidths[] = {0.36, 0.36, 0.28, 0.5, 0.5};
    qreal x = margin, y = 178;
    for (int i = 0; i < 5; ++i) {
        // The fourth blank starts the second row, back at the left margin and 40 lower. Its cells
        // run from 218 to 246, which keeps them clear of the table at 268.
        if (i == 3) {
            x = margin;
            y += 40;
        }
        const qreal width = inner * blankWidths[i];
        const QString label = QString::fromLatin1(blanks[i]);
        // Measured with the painter's current font, so the 17 pixel font has to be set before the
        // loop. The extra 8 is the gap between the label and its line.
        const qreal labelWidth = QFontMetricsF(p.font()).horizontalAdvance(label) + 8;
        p.drawText(QRectF(x, y, labelWidth, 28), Qt::AlignLeft | Qt::AlignBottom, label);
        p.setPen(QPen(rule, 1));
        // Stops 16 short of the cell's end, so that the line does not touch the next label.
        p.drawLine(QPointF(x + labelWidth, y + 26), QPointF(x + width - 16, y + 26));
        // Text is drawn with the pen too, so without this the next label would come out in the
        // line colour.
        p.setPen(ink);
        x += width;
    }

    // The steps.
    const qreal tableTop = 268;
    // Both number columns are 110 wide and end at the right margin. On a page 1000 wide, inner is
    // 888, so they start at 724 and 834 and the table ends at 944.
    const qreal possibleX = margin + inner - 220, awardedX = margin + inner - 110;
    const int rows = int(sheet->steps.size());
    // Rows are 42 high up to 12 steps and shrink beyond that: 18 steps give 552 / 19, about 29.
    // The header adds 36 and the total row 40, so the table ends at 344 plus the rows, and the
    // rows together stay under 552. Its bottom is thus above 896 for any number of steps, clear of
    // the criteria box at 900. The 26 high award boxes set the other limit: past 20 steps the rows
    // would be lower than the boxes.
    const qreal rowHeight = qMin<qreal>(42, (860 - tableTop - 40) / (rows + 1));
    p.fillRect(QRectF(margin, tableTop, inner, 36), QColor(226, 234, 244));
    p.setFont(pixelFont(sans, 16, QFont::Bold));
    p.drawText(QRectF(margin + 12, tableTop, possibleX - margin, 36), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Step"));
    p.drawText(QRectF(possibleX, tableTop, 110, 36), Qt::AlignCenter, QStringLiteral("Possible"));
    p.drawText(QRectF(awardedX, tableTop, 110, 36), Qt::AlignCenter, QStringLiteral("Awarded"));
    p.setFont(pixelFont(sans, 17));
    // Added up while the rows are drawn, so the printed total matches the printed points. The
    // medical assessment sheet comes to 41, the trauma one to 35.
    int total = 0;
    qreal rowTop = tableTop + 36;
    for (int i = 0; i < rows; ++i) {
        const Step& step = sheet->steps[std::size_t(i)];
        total += step.points;
        // Shades every second row, starting with the second. The fill comes before the row's text
        // and lines, which it would otherwise cover.
        if (i % 2 == 1)
            p.fillRect(QRectF(margin, rowTop, inner, rowHeight), QColor(246, 248, 251));
        p.setPen(ink);
        // Starts 12 inside the frame and ends 8 before the points column. There is no word wrap
        // here, so a step's text has to fit on one line of this width.
        p.drawText(QRectF(margin + 12, rowTop, possibleX - margin - 20, rowHeight), Qt::AlignLeft | Qt::AlignVCenter,
                   QString::fromUtf8(step.text));
        p.drawText(QRectF(possibleX, rowTop, 110, rowHeight), Qt::AlignCenter, QString::number(step.points));
        p.setPen(QPen(rule, 1));
        // Centred in its column, as 35 + 40 + 35 = 110, and in the row, 13 above and below the
        // middle. The painter has no brush yet, so only the outline is drawn.
        p.drawRect(QRectF(awardedX + 35, rowTop + rowHeight / 2 - 13, 40, 26));
        p.drawLine(QPointF(margin, rowTop + rowHeight), QPointF(margin + inner, rowTop + rowHeight));
        // After the last row this is the top of the total row, which the code below the loop
        // relies on.
        rowTop += rowHeight;
    }
    p.setFont(pixelFont(sans, 17, QFont::Bold));
    p.setPen(ink);
    p.drawText(QRectF(margin + 12, rowTop, possibleX - margin - 20, 40), Qt::AlignRight | Qt::AlignVCenter,
               QStringLiteral("Total"));
    p.drawText(QRectF(possibleX, rowTop, 110, 40), Qt::AlignCenter, QString::number(total));
    p.setPen(QPen(rule, 1));
    // An offset of 7 centres the 26 high box in the 40 high total row.
    p.drawRect(QRectF(awardedX + 35, rowTop + 7, 40, 26));
    p.setPen(QPen(headerBlue, 2));
    // drawRect fills with the current brush, and this frame goes over the finished table. A brush
    // here would paint out the rows.
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(margin, tableTop, inner, rowTop + 40 - tableTop));
    // The column lines and the frame come after the rows, so the shading does not cut through
    // them. They reach to rowTop + 40, the bottom of the total row.
    p.drawLine(QPointF(possibleX, tableTop), QPointF(possibleX, rowTop + 40));
    p.drawLine(QPointF(awardedX, tableTop), QPointF(awardedX, rowTop + 40));

    // Criteria that fail the attempt whatever the points.
    const qreal boxTop = 900;
    const QRectF box(margin, boxTop, inner, 220);
    p.setPen(QPen(QColor(176, 40, 40), 2));
    // The brush stays set after the box is drawn, so the tick boxes below have to choose their
    // own.
    p.setBrush(QColor(252, 244, 244));
    p.drawRoundedRect(box, 8, 8);
    p.setFont(pixelFont(sans, 17, QFont::Bold));
    p.setPen(QColor(150, 30, 30));
    p.drawText(QRectF(box.left() + 18, box.top() + 10, box.width() - 36, 30), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Critical criteria (any one fails the skill)"));
    p.setFont(pixelFont(sans, 16));
    p.setPen(ink);
    // Leaves room for the box's heading, which takes 10 to 40 below the top edge.
    qreal lineTop = box.top() + 48;
    for (const char* criterion : criticalCriteria) {
        p.setPen(QPen(rule, 1));
        // Set again for each line, together with the pen, which the text before it left at ink.
        // Without the white brush the tick boxes would take the pale red of the box around them.
        p.setBrush(Qt::white);
        // The 16 high tick box sits 7 down in a 30 high line, which leaves 7 below it and centres
        // it on the text.
        p.drawRect(QRectF(box.left() + 20, lineTop + 7, 16, 16));
        p.setPen(ink);
        p.drawText(QRectF(box.left() + 48, lineTop, box.width() - 70, 30), Qt::AlignLeft | Qt::AlignVCenter,
                   QString::fromLatin1(criterion));
        lineTop += 32;
    }

    p.setFont(pixelFont(sans, 14, QFont::Normal, true));
    p.setPen(QColor(110, 118, 130));
    // Placed from the bottom edge, unlike the blocks above: it takes the strip from h - 62 to h -
    // 32.
    p.drawText(QRectF(margin, h - 62, inner, 30), Qt::AlignCenter,
               QStringLiteral("For practice with Quorvel Tamsique. Not an official examination form."));
    // Gives a picture without an alpha channel, in the same format writePicture asks for before
    // saving.
    return image.convertToFormat(QImage::Format_RGB32);
}

}  // namespace art
