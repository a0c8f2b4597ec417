/*
 * Reads glossary rows in no promised order; the vocabulary window sorts its list itself.
 */
#include "terms/TermQueries.h"

#include "data/Text.h"

namespace terms {

std::shared_ptr<RecordSet> SelectAll(Database& db)
{
    return db.SQLSelect(QStringLiteral("SELECT ID, terms, def, chapter FROM Terms"));
}

std::shared_ptr<RecordSet> SelectByTerm(Database& db, const QString& text)
{
    return db.SQLSelect(QStringLiteral("SELECT * FROM Terms WHERE UPPER(terms) = ?"), {text::Upper(text)});
}

std::shared_ptr<RecordSet> SelectMatching(Database& db, const QString& pattern)
{
    // Upper-casing leaves the wildcards alone: "card%" is bound as "CARD%" and finds "Cardiac".
    return db.SQLSelect(QStringLiteral("SELECT * FROM Terms WHERE UPPER(terms) LIKE ?"), {text::Upper(pattern)});
}

}  // namespace terms
