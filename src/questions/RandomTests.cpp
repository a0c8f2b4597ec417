/*
 * Turns a typed count into a random set of questions and puts it in the window. The text is
 * checked by IsNumeric and reduced by RandomCount, then one of the three selects draws the rows.
 * Its result decides the next step: a set goes to ShowRandomTest, a null pointer to
 * TellNoRandomTest.
 */
#include "questions/RandomTests.h"

#include "data/Text.h"
#include "framework/Dialogs.h"
#include "framework/database/Database.h"
#include "framework/database/RecordSet.h"
#include "mainwindow/frmMain.h"
#include "questions/QuestionQueries.h"
#include "questions/ReloadSteps.h"
#include "shell/BankWrites.h"

#include <QRegularExpression>

#include <climits>
#include <cmath>

namespace questions {
namespace {

// Unlike the helper for the ordinary question sets, this one keeps failure apart from an empty
// result, so a failed draw need not replace the loaded set.
std::shared_ptr<RecordSet> selectOrNull(const std::shared_ptr<Database>& db, const QString& sql,
                                        const QVariantList& params)
{
    if (!db)
        return nullptr;
    auto set = db->SQLSelect(sql, params);
    return db->Error() ? nullptr : set;
}

}  // namespace

bool IsNumeric(const QString& text)
{
    // Accepts "12", " 3. ", ".5" and "1e3"; rejects "12a", "1.2.3" and a lone point. Being static,
    // the pattern is built only once.
    static const QRegularExpression number(
        QStringLiteral(R"(^\s*[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?\s*$)"));
    return number.match(text).hasMatch();
}

int RandomCount(const QString& text)
{
    const double value = std::trunc(text::Val(text));
    // "7.9" gives 7, while "0.5" and "-3" give 0.
    if (!(value > 0))
        return 0;
    // The limit is tested as a double first, since converting a value too large for int is
    // undefined.
    return value >= double(INT_MAX) ? INT_MAX : int(value);
}

std::shared_ptr<RecordSet> SelectRandomFromChapter(const std::shared_ptr<Database>& db, const QString& chapter,
                                                   int count)
{
    return selectOrNull(db,
                        SelectQuestionsWhere(QStringLiteral("*"), QStringLiteral("UPPER(Chapter) = ?"),
                                             QStringLiteral("ORDER BY random() LIMIT ?")),
                        {text::Upper(chapter), count});
}

std::shared_ptr<RecordSet> SelectRandomFromBank(const std::shared_ptr<Database>& db, int count)
{
    return selectOrNull(db, QStringLiteral("SELECT * FROM Questions ORDER BY random() LIMIT ?"), {count});
}

std::shared_ptr<RecordSet> SelectRandomFromChapters(const std::shared_ptr<Database>& db,
                                                    const QStringList& chapters, int count)
{
    // One placeholder per chapter; SQLite reads an empty IN () as matching nothing.
    QStringList placeholders;
    QVariantList params;
    for (const QString& chapter : chapters) {
        placeholders << QStringLiteral("?");
        params << text::Upper(text::Trim(chapter));
    }
    // The count is bound last because its placeholder follows those of the chapters. For "Algebra"
    // and " Logic " with 10 questions the list reads "?,?" and the values are ALGEBRA, LOGIC, 10.
    params << count;
    return selectOrNull(db,
                        SelectQuestionsWhere(QStringLiteral("*"),
                                             QStringLiteral("UPPER(Chapter) IN (") + placeholders.join(QLatin1Char(','))
                                                 + QLatin1Char(')'),
                                             QStringLiteral("ORDER BY random() LIMIT ?")),
                        params);
}

bool ShowRandomTest(frmMain& w, std::shared_ptr<RecordSet> test)
{
    // The display counts the new set; a test also puts the progress bar back at its start.
    if (!ReplaceQuestionSet(w, std::move(test)))
        return false;
    // Reached only once the set has been replaced, so a refused test leaves the bar alone.
    w.ProgressBar1->SetValue(1);
    return true;
}

bool TellNoRandomTest(const Database& db)
{
    // A file written over is not read: said as such, not as a statement that failed.
    if (readonlyfiles::Unreadable(db.WhyReadOnly()))
        return bank::TellNotDone(QStringLiteral("The questions could not be read."), db.FailedReadReason());
    Dialogs::MsgBox(kNoRecordSet);
    return false;
}

}  // namespace questions
