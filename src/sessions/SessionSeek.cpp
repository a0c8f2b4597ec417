/*
 * Searches by moving the window's own question set, so a found row is already the current one when
 * StandOn sets the counter and marks.
 */
#include "sessions/SessionSeek.h"

#include "data/Text.h"
#include "framework/Application.h"
#include "framework/database/RecordSet.h"
#include "mainwindow/frmMain.h"
#include "questions/Position.h"

#include <QPointer>

namespace sessions {

qint64 SeekRow(frmMain& w, const QString& column, const QString& value, bool* alive)
{
    const QPointer<frmMain> window(&w);
    const std::shared_ptr<RecordSet> set = w.rs;
    if (!set)
        return 0;
    qint64 place = 1;
    for (set->MoveFirst(); !set->EOF(); set->MoveNext(), ++place) {
        if (text::SameText(set->Field(column).StringValue(), value))
            return place;
        Application::Yield();
        // alive is written only here, so the caller sets it to true beforehand.
        if (!window || w.IsClosed()) {
            *alive = false;
            return 0;
        }
        if (w.rs != set)
            return 0;
    }
    return 0;
}

bool StandOn(frmMain& w, qint64 place)
{
    // After a failed search the set may be past its last row, so it is moved back.
    if (place == 0) {
        place = 1;
        questions::QuestionSet(w).MoveFirst();
    }
    questions::SetPosition(w, place);
    return questions::WalkMarksTo(w, place);
}

}  // namespace sessions
