#pragma once
// Texts of the hub that more than one of its files uses. The two titles differ in their blanks:
// the opening extends the designed title, the size commands write their own.

#include <QString>
#include <QStringList>

namespace hub {

inline const QString kDesignedTitle =
    QStringLiteral("Table Of Contents - Quorvel Tamsique Version 2.0  -  Apple Version");
inline const QString kSizeCommandTitle =
    QStringLiteral("Table Of Contents - Quorvel Tamsique Version 2.0  - Apple Version  - ");

inline const QString kWholeBank = QStringLiteral("All");
inline const QString kModeMax = QStringLiteral("Max");
inline const QString kModeNormal = QStringLiteral("Normal");

inline const QString kSkinPopupFirstRow = QStringLiteral("Available Skins");
inline const QString kHighScoreCaption = QStringLiteral("High Score -->");
inline const QString kNewHighScoreCaption = QStringLiteral("New High Score --> ");

// The rows the opening appends to the skin popup, in this order.
inline const QStringList kSkinPopupRows = {
    QStringLiteral("Apple"),      QStringLiteral("Beach 1"),    QStringLiteral("Beach 2"),
    QStringLiteral("Beach 3"),    QStringLiteral("Beach 4"),    QStringLiteral("Beach 5"),
    QStringLiteral("Blue Linin"), QStringLiteral("Bluff"),      QStringLiteral("Breakers"),
    QStringLiteral("Dune"),       QStringLiteral("Fire"),       QStringLiteral("Gray"),
    QStringLiteral("Covemark 1"), QStringLiteral("Covemark 2"), QStringLiteral("Plasma"),
    QStringLiteral("Tolbeck Cherry"), QStringLiteral("Sunset"), QStringLiteral("White"),
};

}  // namespace hub
