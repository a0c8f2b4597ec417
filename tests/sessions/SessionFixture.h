#pragma once
// A fresh copy of the session bank for every test, the hub opened on it and the main window
// launched from it as the student does; Clone rows read back over the test's own connection.

#include "framework/printing/Printing.h"
#include "questions/DrillFixture.h"
#include "support/PrintedJob.h"

#include <QDir>

class SessionTest : public DrillTest {
protected:
    void SetUp() override { ASSERT_FALSE(InstallFixtureBank(QStringLiteral("session_bank")).isEmpty()); }

public:
    static QStringList CloneColumn(const char* column)
    {
        return Column(QStringLiteral("SELECT * FROM Clone ORDER BY ID"), QString::fromLatin1(column));
    }

    // Writes a Saved Session of the given questions (by ID) straight into Clone.
    static void StoreSession(const QString& bookmark, const QList<int>& questions, const QString& markLast = {},
                             const QString& score = QStringLiteral("50"))
    {
        for (int id : questions) {
            Execute(QStringLiteral("INSERT INTO Clone (Date, Time, Question, Answer, QNUM, A, B, C, D, Chapter, Call, "
                                   "Right, Wrong, Score, Bookmark, MarkLast) "
                                   "SELECT 'Friday, May 3, 2024', '9:00:00 AM', Question, Answer, QNUM, A, B, C, D, "
                                   "Chapter, Call, '4', '2', ?, ?, ? FROM Questions WHERE ID = ?"),
                    {score, bookmark, markLast, id});
        }
    }

    // A fresh session bank with `count` saved sessions of two questions each, and Airway's drill
    // launched on it at its second question; null when it did not launch.
    static frmMain* DrillAirwayWithSavedSessions(int count = 4)
    {
        EXPECT_FALSE(InstallFixtureBank(QStringLiteral("session_bank")).isEmpty());
        for (int bookmark = 1; bookmark <= count; ++bookmark)
            StoreSession(QString::number(bookmark), {bookmark, bookmark + 1});
        frmMain* w = Launch(QStringLiteral("Airway"));
        if (w) {
            w->cmdFirst->Push();
            w->cmdNext->Push();
        }
        return w;
    }
};
