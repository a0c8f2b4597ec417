#pragma once
// The skill table of the skill-sheet window: each skill's list text and the picture file of
// its sheet, in list order.

#include <QList>
#include <QString>

namespace skills {

struct SkillSheet {
    QString skill;
    QString pictureFile;
};

const QList<SkillSheet>& SkillSheets();

// The picture file of the first skill whose text equals text apart from case; empty when none.
QString PictureFileOf(const QString& text);

// Where a sheet's picture file lies: the "Pictures" folder of the application's folder.
QString PicturePath(const QString& pictureFile);

}  // namespace skills
