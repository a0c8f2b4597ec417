/*
 * Brings the stored session back from the settings row into the main window. ReadLastSession
 * copies the columns into plain texts, TakeSession puts them in the fields, and
 * StandOnQuestionLeft then moves the question set, which must already hold the session's chapter.
 * SessionChapterHeld needs only a connection, so it can be asked without a window.
 */
#include "sessions/LastSession.h"

#include "data/Text.h"
#include "framework/Dialogs.h"
#include "framework/database/Database.h"
#include "framework/database/RecordSet.h"
#include "mainwindow/frmMain.h"
#include "questions/Position.h"
#include "questions/QuestionQueries.h"
#include "shell/BankWrites.h"

namespace sessions {

std::optional<StoredSession> ReadLastSession(frmMain& w)
{
    const std::shared_ptr<RecordSet> row = questions::SelectSettings(w.QRVL2D);
    // Leaving here keeps rs2 on the set it had before.
    if (row->ReadFailed()) {
        bank::TellNotDone(QStringLiteral("The last session could not be read."),
                          w.QRVL2D ? w.QRVL2D->FailedReadReason() : QString());
        return std::nullopt;
    }
    w.rs2 = row;
    const auto column = [&row](const char* name) { return row->Field(QString::fromLatin1(name)).StringValue(); };
    return StoredSession{column("Correct"), column("Incorrect"), column("Score"),  column("Count"),
                         column("Total"),   column("Chapter"),   column(kQuestionLeftAtColumn)};
}

QString ShownQuestionId(frmMain& w)
{
    RecordSet& set = questions::QuestionSet(w);
    // The table name is checked because a saved session's copy has row IDs too, which would name
    // the wrong question.
    if (set.RowNumber() == 0 || set.RowID() <= 0 || !text::SameText(set.TableName(), QStringLiteral("Questions")))
        return QString();
    return QString::number(set.RowID());
}

void StandOnQuestionLeft(frmMain& w, const StoredSession& session, const QString& column)
{
    RecordSet& set = questions::QuestionSet(w);
    bool isId = false;
    const qint64 left = session.questionId.toLongLong(&isId);
    // An empty ID fails the conversion, so such a session takes this path as well.
    if (!isId || left <= 0) {
        questions::SeekQuestion(w, column, session.total);
        return;
    }
    qint64 place = questions::SeekRow(w, QStringLiteral("ID"), QString::number(left));
    // The scan relies on ascending IDs. With rows 3, 5 and 9 and a deleted question 6, it stops at
    // row 3, whose ID is 9; with a deleted 12 no ID is greater and the last row stands.
    if (place == 0 && set.RecordCount() > 0) {
        place = set.RecordCount();
        for (qint64 row = 1; row <= set.RecordCount(); ++row) {
            set.MoveTo(int(row));
            if (set.Field(QStringLiteral("ID")).IntegerValue() > left) {
                place = row;
                break;
            }
        }
        set.MoveTo(int(place));
    }
    questions::StandOn(w, place);
}

void TakeSession(frmMain& w, const StoredSession& session)
{
    // The question ID is left out, as it has no field here and is used only for finding the row.
    const std::pair<TextField*, const QString*> fields[] = {
        {w.txtCorrect, &session.correct}, {w.txtIncorrect, &session.incorrect}, {w.txtScore, &session.score},
        {w.txtCount1, &session.count},    {w.txtQNUMLook, &session.total},      {w.txtChapterLook, &session.chapter},
    };
    for (const auto& [field, value] : fields)
        field->SetText(*value);
}

bool SessionChapterHeld(const std::shared_ptr<Database>& db)
{
    if (!db)
        return false;
    const QString unread = QStringLiteral("The last session could not be read.");
    const bank::ReadCheck reads(*db);
    const QString chapter = questions::SelectSettings(db)->Field(QStringLiteral("Chapter")).StringValue();
    // Asked before the chapter is used: a failed read could leave it empty, which the next test
    // would accept as nothing stored.
    if (reads.Told(unread))
        return false;
    // No chapter stored is no chapter deleted: resuming shows what there is, as ever.
    if (questions::IsWholeBank(chapter) || text::Trim(chapter).isEmpty())
        return true;
    const bool held = !questions::SelectChapterRow(db, chapter)->EOF();
    // Without this check a failed lookup could be announced as a deleted chapter.
    if (reads.Told(unread))
        return false;
    if (!held)
        Dialogs::MsgBox(QStringLiteral("The chapter of the last session, ") + chapter
                        + QStringLiteral(", no longer exists, so there is no session to resume."));
    return held;
}

}  // namespace sessions
