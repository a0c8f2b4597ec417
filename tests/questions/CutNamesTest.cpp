// A chapter name too long for its box ends in an ellipsis and shows its whole text as the tip,
// in the main window's chapter pop-up as in the hub's last-session panel, where the tip gives
// the cut value alone; a field shows it whole, from its beginning.

#include "questions/DrillFixture.h"
#include "support/InputAtYield.h"
#include "support/RealInput.h"


#include <QLineEdit>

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

// A field never cuts a name: a name too long for it shows from its beginning, whenever the user
// is not typing in the field, and whole as its tip; in the hub's "Source" and "Chapter" fields
// and the main window's "Chapter" field, also after a visit to the main window.
TEST_F(CutNamesTest, AFieldShowsTheBeginningOfALongChapterNameAndTheWholeNameAsItsTip)
{
    const QString name = QStringLiteral("Airway management, breathing support, oxygen therapy and ventilation in "
                                        "the field and amb");
    ASSERT_EQ(name.size(), 89);
    for (const char* table : {"Chapters", "Questions"})
        Execute(QStringLiteral("UPDATE %1 SET Chapter = ? WHERE Chapter = 'Airway'").arg(QLatin1String(table)), {name});
    frmContents* hub = OpenHub();
    ClickRow(hub->List1, name);
    const auto showsFromItsBeginning = [&name](TextField* field) {
        const auto* edit = qobject_cast<QLineEdit*>(field->widget());
        EXPECT_EQ(field->Text(), name) << "the whole name, never a shortened one";
        EXPECT_EQ(edit->toolTip(), name);
        EXPECT_EQ(edit->cursorPosition(), 0) << "its beginning in view";
    };
    showsFromItsBeginning(hub->txtChapter);
    showsFromItsBeginning(hub->txtNewChapter);

    // To the main window and back.
    real::Click(hub->cmdLoadChapter);
    ASSERT_TRUE(frmMain::exists());
    frmMain* w = frmMain::instance();
    showsFromItsBeginning(w->txtChapter);
    real::Click(w->cmdExit);
    ASSERT_FALSE(frmMain::exists());
    ASSERT_TRUE(hub->Visible());
    showsFromItsBeginning(hub->txtNewChapter);

    // A name that fits has no tip of its own.
    ClickRow(hub->List1, QStringLiteral("Trauma"));
    EXPECT_EQ(hub->txtChapter->widget()->toolTip(), QString());
}
