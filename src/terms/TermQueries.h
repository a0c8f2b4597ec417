#pragma once
// The glossary's statements over the Terms table. Terms are found by their text, ignoring case on
// both sides; the text always travels as a bound value, so a term with a quote in it is just a term.

#include "framework/database/Database.h"
#include "framework/database/RecordSet.h"

#include <memory>

namespace terms {

// Every glossary row, in the table's own order.
std::shared_ptr<RecordSet> SelectAll(Database& db);

// The rows whose term equals text apart from case.
std::shared_ptr<RecordSet> SelectByTerm(Database& db, const QString& text);

// The rows whose term matches pattern apart from case. The pattern is the user's own: "%" and
// "_" keep their LIKE meaning and nothing is added around it, so a plain text finds only the
// term it spells out.
std::shared_ptr<RecordSet> SelectMatching(Database& db, const QString& pattern);

}  // namespace terms
