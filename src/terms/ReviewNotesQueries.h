#pragma once
// The statements of the review notes window over the Recall table. A note is found by its
// chapter name, apart from case on both sides; the name always travels as a bound value.
// The table's first row (lowest ID) is also where the hub keeps its window-size mode.

#include "framework/database/Database.h"
#include "framework/database/RecordSet.h"

#include <memory>

namespace reviewnotes {

// Every Recall row, in the table's own order.
std::shared_ptr<RecordSet> SelectAll(Database& db);

// The notes of one chapter name, in table order.
std::shared_ptr<RecordSet> SelectByChapter(Database& db, const QString& chapter);

// The ID of the row the hub reads its window-size mode from; 0 when the table is empty.
qint64 HubRowId(Database& db);

}  // namespace reviewnotes
