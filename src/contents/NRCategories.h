#pragma once
// The six categories of the simulated registry exam, in list order: five single categories and
// the whole test in one chapter. Each is a chapter of the bank by that name.

#include <QStringList>

namespace registry {

inline const QStringList kCategories = {
    QStringLiteral("NR - Airway, Respiration, And Ventilation"),
    QStringLiteral("NR - Cardiology And Resuscitation"),
    QStringLiteral("NR - Trauma"),
    QStringLiteral("NR - Medical And OB-Gyn"),
    QStringLiteral("NR - EMS Operations"),
    QStringLiteral("NR - All Categories"),
};

// The average of the five single scores as typed (an empty or non-numeric one counts 0), each
// cut to a whole number and the quotient cut too: always divided by five.
int AverageScore(const QStringList& singleScores);

// The total: the average and the whole test's score halved, or the average alone while the
// whole test has no score.
int TotalScore(int average, const QString& wholeTestScore);

}  // namespace registry
