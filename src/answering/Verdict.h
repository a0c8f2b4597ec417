#pragma once
// The last steps of every verdict, shared by the main "Answer" and the copy panel's "Answer":
// shows the letter and the verdict where the answer mode allows, counts one more answer and
// recomputes the score when `counts`, moves on where the mode says, and only then speaks the
// verdict of the question just answered, so the next question's reading (queued by moving on)
// never cuts it off.

class frmMain;

namespace answering {

void FinishVerdict(frmMain& w, bool counts);

}  // namespace answering
