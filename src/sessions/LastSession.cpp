#include "sessions/LastSession.h"

#include "framework/database/RecordSet.h"
#include "mainwindow/frmMain.h"
#include "questions/QuestionQueries.h"

namespace sessions {

void TakeLastSession(frmMain& w)
{
    const std::pair<const char*, TextField*> columns[] = {
        {"Correct", w.txtCorrect}, {"Incorrect", w.txtIncorrect}, {"Score", w.txtScore},
        {"Count", w.txtCount1},    {"Total", w.txtQNUMLook},      {"Chapter", w.txtChapterLook},
    };
    w.rs2 = questions::SelectSettings(w.QRVL2D);
    for (const auto& [column, field] : columns)
        field->SetText(w.rs2->Field(QString::fromLatin1(column)).StringValue());
}

}  // namespace sessions
