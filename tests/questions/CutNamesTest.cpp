// A chapter name too long for its box ends in an ellipsis and shows its whole text as the tip,
// in the main window's chapter pop-up as in the hub's last-session panel, where the tip gives
// the cut value alone.

#include "questions/DrillFixture.h"

#include <QWidget>

using CutNamesTest = DrillTest;

TEST_F(CutNamesTest, ALongChapterNameIsCutAndItsTipIsTheWholeName)
{
    const QString name = QStringLiteral("Airway management, breathing support and oxygen therapy in the field");
    for (const char* table : {"Chapters", "Questions", "Settings1"})
        Execute(QStringLiteral("UPDATE %1 SET Chapter = ? WHERE Chapter = 'Airway'").arg(QLatin1String(table)), {name});
    frmMain* w = Launch(name);
    ASSERT_TRUE(w);

    QWidget* popup = w->cmb1->widget();
    popup->grab();   // as the screen draws it
    EXPECT_EQ(w->cmb1->Text(), name);
    EXPECT_EQ(popup->toolTip(), name);

    QWidget* panel = frmContents::instance()->staScores2->widget();
    EXPECT_EQ(panel->toolTip(), name) << "the value that was cut, not the whole panel";

    // A name that fits has no tip of its own.
    w->cmb1->SetText(QStringLiteral("Trauma"));
    popup->grab();
    EXPECT_EQ(popup->toolTip(), QString());
}
