#include "sessions/LastSession.h"

#include "data/Text.h"
#include "framework/Dialogs.h"
#include "framework/database/Database.h"
#include "framework/database/RecordSet.h"
#include "mainwindow/frmMain.h"
#include "questions/QuestionQueries.h"
#include "shell/BankWrites.h"

namespace sessions {

std::optional<StoredSession> ReadLastSession(frmMain& w)
{
    const std::shared_ptr<RecordSet> row = questions::SelectSettings(w.QRVL2D);
    if (row->ReadFailed()) {
        bank::TellNotDone(QStringLiteral("The last session could not be read."),
                          w.QRVL2D ? w.QRVL2D->FailedReadReason() : QString());
        return std::nullopt;
    }
    w.rs2 = row;
    const auto column = [&row](const char* name) { return row->Field(QString::fromLatin1(name)).StringValue(); };
    return StoredSession{column("Correct"), column("Incorrect"), column("Score"),
                         column("Count"),   column("Total"),     column("Chapter")};
}

void TakeSession(frmMain& w, const StoredSession& session)
{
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
    if (reads.Told(unread))
        return false;
    // No chapter stored is no chapter deleted: resuming shows what there is, as ever.
    if (questions::IsWholeBank(chapter) || text::Trim(chapter).isEmpty())
        return true;
    const bool held = !questions::SelectChapterRow(db, chapter)->EOF();
    if (reads.Told(unread))
        return false;
    if (!held)
        Dialogs::MsgBox(QStringLiteral("The chapter of the last session, ") + chapter
                        + QStringLiteral(", no longer exists, so there is no session to resume."));
    return held;
}

}  // namespace sessions
