/*
 * Pairs the window's fields with their columns and works out a field's text for the set's current
 * row without writing to the field. A ShownRow looks up its columns when built; Text tries those
 * first, then falls back to the field's own text.
 */
#include "mainwindow/ShownRow.h"

#include "mainwindow/frmMain.h"

namespace mainwindow {

// Copies the control pointers as they are now, so call it only after CreateControls has filled
// them; before that they are null.
std::vector<std::pair<QString, Control*>> RowMirrors(const frmMain& w)
{
    const std::pair<const char*, Control*> mirrors[] = {
        {"Question", w.txtQuestion}, {"A", w.txtA},          {"B", w.txtB},
        {"C", w.txtC},               {"D", w.txtD},          {"Answer", w.txtAnswer},
        {"Chapter", w.txtChapter},   {"QNUM", w.txtQNUM},    {"Call", w.txtCall},
        {"FF", w.txtLevel},          {"Memo", w.txtNotes},   {"X", w.txtX},
        {"Elephant", w.txtElephant}, {"E", w.txtE},          {"Snoop", w.txtSnoop},
        {"Remember", w.txtRemember}, {"Teach", w.txtTeach},  {"Picture", w.txtImage},
        {"Video", w.txtVideo},
    };
    std::vector<std::pair<QString, Control*>> list;
    for (const auto& [column, field] : mirrors)
        list.emplace_back(QString::fromLatin1(column), field);
    return list;
}

ShownRow::ShownRow(const frmMain& w, RecordSet& set, Others others)
    : others_(others)
{
    // Each column found once; the fields read whichever row the set stands on.
    for (const auto& [column, field] : RowMirrors(w))
        columnOf_.emplace_back(field, set.Field(column));
}

QString ShownRow::Text(const Control* field) const
{
    for (const auto& [mirror, column] : columnOf_) {
        if (mirror == field)
            return field->TextOnceSet(column.StringValue());
    }
    if (others_ == Others::Live)
        return field->Text();
    for (const auto& [other, text] : fixed_) {
        if (other == field)
            return text;
    }
    // Kept per field from its own first read, not from construction: a field first read as "5"
    // stays "5" here even if it later shows "6".
    fixed_.emplace_back(field, field->Text());
    return fixed_.back().second;
}

}  // namespace mainwindow
