#pragma once
// The chapter review: the main window's question set as one read-only text, every question
// followed by its correct answer and teaching text, read aloud entry by entry. The window has
// no connection of its own: it walks the main window's set and reads each question back from
// the main window's fields, and every walk leaves that set on its first row.

#include "framework/Framework.h"
#include "kits/elastic/ElasticWindow.h"
#include "review/ReviewText.h"

class frmRead : public ElasticWindow {
    QV_WINDOW(frmRead)
public:
    PushButton* cmdRead = nullptr;
    PushButton* cmdPrint = nullptr;
    PushButton* cmdStop = nullptr;
    PushButton* cmdExit = nullptr;
    PushButton* cmdNo = nullptr;       // "Don't Number": shown while the text is numbered
    GroupBox* frm1 = nullptr;
    ReadingArea* txtRead = nullptr;    // the review text: a whole chapter
    TextField* txtV = nullptr;         // takes the focus off the text; lies beyond the right edge
    PushButton* cmdYes = nullptr;      // "Number": shown while the text is not numbered
    PushButton* PushButton1 = nullptr; // "Show Me All Answers"
    TextField* txtGuide = nullptr;     // "Show All" while every choice is listed, else empty

    // ---- Commands
    void cmdRead_Action();
    void cmdPrint_Action();
    void cmdStop_Action();
    void cmdExit_Action();
    void cmdNo_Action();
    void cmdYes_Action();
    void PushButton1_Action();

    void Event_Open() override;

protected:
    frmRead() = default;
    void Layout() override;
    void CreateControls() override;

private:
    // What a mode button sets before its text is built.
    struct TextMode {
        review::EntryLayout layout;
        const char* guide;      // the all-answers mark
        bool numbered;          // "Don't Number" is the button offered, the focus goes to txtV
    };
    static const TextMode kNumbered, kUnnumbered, kAllAnswers;

    void rebuild(const TextMode& mode);
    void showTitle();
    // Walks the main window's set from its current row to its end, appending one entry per
    // row (and queueing it for speech when asked), then brings the set back to its first row.
    void buildText(review::EntryLayout layout, bool spoken);
};
