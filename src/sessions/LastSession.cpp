#include "sessions/LastSession.h"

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

}  // namespace sessions
