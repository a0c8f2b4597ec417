/*
 * Keeps the fixed table of skills and turns a skill's list text into the path of its picture. The
 * skill-sheet window fills its list from SkillSheets and passes the chosen row's text back to
 * PictureFileOf, which yields a bare file name; PicturePath then places that name in a folder.
 * Nothing here opens a file.
 */
#include "contents/SkillSheets.h"

#include "data/Text.h"
#include "framework/platform/Platform.h"

#include <QDir>

namespace skills {

const QList<SkillSheet>& SkillSheets()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The skill text is both the row shown and the lookup key, so it needs changing only
    // here.
    static const QList<SkillSheet> sheets = {
        {QStringLiteral("Patient Assessment/Management - Medical"), QStringLiteral("Med.jpg")},
        {QStringLiteral("Patient Assessment/Management - Trauma"), QStringLiteral("Tra.jpg")},
        {QStringLiteral("Cardiac Arrest Management/AED"), QStringLiteral("Card.jpg")},
        {QStringLiteral("Bag Valve Mask - Apneac Patient"), QStringLiteral("Bag.jpg")},
        {QStringLiteral("Spinal Immobilzation - Supine Patient"), QStringLiteral("Board.jpg")},
        {QStringLiteral("Spinal Immobilzation - Seated Patient"), QStringLiteral("KED.jpg")},
        {QStringLiteral("Immobilization Skills - Long Bone Injury"), QStringLiteral("LongBone.jpg")},
        {QStringLiteral("Immobilization Skills - Joint Injury"), QStringLiteral("JointInjury.jpg")},
        {QStringLiteral("Immobilization Skills - Traction Splints"), QStringLiteral("Traction.jpg")},
        {QStringLiteral("Bleeding Control / Shock Management"), QStringLiteral("Bleeding.jpg")},
        {QStringLiteral("Airway, Oxygen, And Ventilation Skills Upper Airway Adjucts And Suction"),
         QStringLiteral("Airway.jpg")},
        {QStringLiteral("Mouth To Mask With Supplemental Oxygen"), QStringLiteral("Mouth.jpg")},
        {QStringLiteral("Oxygen Administration"), QStringLiteral("O2.jpg")},
        {QStringLiteral("Ventilation Management - Endotracheal"), QStringLiteral("Edo.jpg")},
        {QStringLiteral("Ventilation Management - Dual Lumen Insertion"), QStringLiteral("Dual.jpg")},
        {QStringLiteral("Ventilation Management - Esophageal Obturator Airway Insertion"), QStringLiteral("Eso.jpg")},
    };
    return sheets;
}

QString PictureFileOf(const QString& text)
{
    // "oxygen administration" finds "O2.jpg". Empty or unlisted text matches no row and falls
    // through to the empty string.
    for (const SkillSheet& sheet : SkillSheets()) {
        if (text::SameText(sheet.skill, text))
            return sheet.pictureFile;
    }
    return QString();
}

QString PicturePath(const QString& pictureFile)
{
    // Whether the file exists is not checked; that shows when the picture is opened.
    return QDir(Platform::Child(Platform::ApplicationFolder(), QStringLiteral("Pictures"))).filePath(pictureFile);
}

}  // namespace skills
