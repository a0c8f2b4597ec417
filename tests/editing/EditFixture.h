#pragma once
// The drill's way into the main window ("Load Chapter" from the hub) on a bank made for
// editing, with the editing states and button sets that several tests look at.

#include "questions/DrillFixture.h"

#include <QTest>

inline const QString kNotSavedYet = QStringLiteral(
    "The new question has not been saved yet.  Press Save to store it, or lock the questions to give it up.");
inline const QString kAirwayFirst = QStringLiteral("Which adjunct suits an unconscious patient without a gag reflex?");

class EditTest : public DrillTest {
protected:
    void SetUp() override { ASSERT_FALSE(InstallFixtureBank(QStringLiteral("edit_bank")).isEmpty()); }

public:
    static void Click(Control* control) { QTest::mouseClick(control->widget(), Qt::LeftButton); }
    static void Unlock(frmMain* w) { w->ChooseMenuItem(QStringLiteral("QuestionsUnlockQuestions")); }
    static void Lock(frmMain* w) { w->ChooseMenuItem(QStringLiteral("QuestionsLockQuestions")); }
    static void ClickState(frmMain* w) { w->lblState->MouseDown(0, 0); }

    // A chapter chosen in the main window's popup. "All" reaches the popup through a chapter
    // row of that name, as the shipped bank has; it is added here when the bank has none.
    static void ChooseInPopup(frmMain* w, const QString& entry)
    {
        if (RowsOf(w->cmb1).contains(entry)) {
            ChooseRow(w->cmb1, entry);
            return;
        }
        ASSERT_EQ(entry, QStringLiteral("All")) << "no popup entry " << entry.toStdString();
        w->cmb1->AddRow(entry);
        w->cmb1->SetListIndex(w->cmb1->ListCount() - 1);
    }

    // Keys typed into a field as the user types them.
    static void Type(Control* field, const QString& keys) { QTest::keyClicks(field->widget(), keys); }

    static std::vector<PushButton*> MovingAndLeaving(frmMain* w)
    {
        return {w->cmdFirst, w->cmdPrevious, w->cmdNext, w->cmdLast, w->cmdExit};
    }

    // Every column of every question, row by row, as a second program reads the bank.
    static QStringList AllRows() { return SelectedRows(QStringLiteral("SELECT * FROM Questions ORDER BY ID")); }
};
