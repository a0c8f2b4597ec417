#pragma once
// The fields that show the question set's current row, each beside the column it shows. The
// display copies a row into them; a walk over the set reads what they would hold from the row
// itself, without showing it, so both give the same texts.

#include "framework/database/RecordSet.h"

#include <QString>

#include <utility>
#include <vector>

class Control;
class frmMain;

namespace mainwindow {

// Column and field, in the order the display fills them.
std::vector<std::pair<QString, Control*>> RowMirrors(const frmMain& w);

// What a field of the window would hold with the row a set stands on shown.
class ShownRow {
public:
    // How the fields that show no column are read: as they are at each read, or as they were at
    // the first (for a walk that yields, so that nothing run meanwhile changes what it reads).
    enum class Others { Live, Fixed };
    ShownRow(const frmMain& w, RecordSet& set, Others others = Others::Live);
    // A mirror field: its column of the row as the field gives it back. Any other field: its own
    // text, which showing a row leaves as it is.
    QString Text(const Control* field) const;

private:
    std::vector<std::pair<const Control*, DatabaseField>> columnOf_;
    Others others_;
    mutable std::vector<std::pair<const Control*, QString>> fixed_;
};

}  // namespace mainwindow
