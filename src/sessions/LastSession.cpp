#include "sessions/LastSession.h"

#include "framework/database/Database.h"
#include "framework/database/RecordSet.h"
#include "mainwindow/frmMain.h"
#include "questions/QuestionQueries.h"
#include "shell/BankWrites.h"

namespace sessions {

bool TakeLastSession(frmMain& w)
{
    const std::pair<const char*, TextField*> columns[] = {
        {"Correct", w.txtCorrect}, {"Incorrect", w.txtIncorrect}, {"Score", w.txtScore},
        {"Count", w.txtCount1},    {"Total", w.txtQNUMLook},      {"Chapter", w.txtChapterLook},
    };
    const std::shared_ptr<RecordSet> row = questions::SelectSettings(w.QRVL2D);
    if (row->ReadFailed())
        return bank::TellNotDone(QStringLiteral("The last session could not be read."),
                                 w.QRVL2D ? w.QRVL2D->FailedReadReason() : QString());
    w.rs2 = row;
    for (const auto& [column, field] : columns)
        field->SetText(w.rs2->Field(QString::fromLatin1(column)).StringValue());
    return true;
}

}  // namespace sessions
