/*
 * Reads Recall for the review notes, sorting by ID so the hub's row heads the full list.
 */
#include "terms/ReviewNotesQueries.h"

#include "data/Text.h"

namespace reviewnotes {

std::shared_ptr<RecordSet> SelectAll(Database& db)
{
    return db.SQLSelect(QStringLiteral("SELECT * FROM Recall ORDER BY ID"));
}

std::shared_ptr<RecordSet> SelectByChapter(Database& db, const QString& chapter)
{
    return db.SQLSelect(QStringLiteral("SELECT * FROM Recall WHERE UPPER(Chapter) = ? ORDER BY ID"),
                        {text::Upper(chapter)});
}

qint64 HubRowId(Database& db)
{
    // MIN without GROUP BY yields one row even from an empty table.
    return db.SQLSelect(QStringLiteral("SELECT MIN(ID) AS first FROM Recall"))->Field(QStringLiteral("first")).IntegerValue();
}

}  // namespace reviewnotes
