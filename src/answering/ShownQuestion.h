#pragma once
// Whether the main window shows a question that an answer or a mark may be written to.

class frmMain;

namespace answering {

// The set stands on a row and the editor is not preparing a new question: while it is, the
// fields are empty and the row under the set belongs to another question.
bool QuestionShown(const frmMain& w);

}  // namespace answering
