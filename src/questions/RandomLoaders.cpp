// Random tests of N questions from the current chapter or from the whole bank. The Questions
// menu asks for the count in the dialog frmInput, whose OK hands it over in txtInput and calls
// one of the two loaders. A random test continues the running session: the counters, the
// stopwatch and the answer memories stay as they are.

#include "mainwindow/frmMain.h"
#include "mainwindow/DrillInProgress.h"

#include "data/Text.h"
#include "framework/database/RecordSet.h"
#include "questions/QuestionQueries.h"
#include "questions/RandomTests.h"
#include "questions/frmInput.h"

namespace {

const QString kCurrentChapterMode = QStringLiteral("1");
const QString kWholeBankMode = QStringLiteral("2");

// A statement that could not be run leaves the set that was loaded, and says so. True when the
// test took the set's place.
bool showOrReport(frmMain& w, std::shared_ptr<RecordSet> test)
{
    if (!test)
        return questions::TellNoRandomTest(*w.QRVL2D);
    return questions::ShowRandomTest(w, std::move(test));
}

// With the whole bank loaded the current "chapter" is the bank: the filter "All" names no
// chapter of that name.
void loadFromCurrentChapter(frmMain& w, int count)
{
    const QString filter = w.txtK->Text();
    showOrReport(w, questions::IsWholeBank(filter) ? questions::SelectRandomFromBank(w.QRVL2D, count)
                                                   : questions::SelectRandomFromChapter(w.QRVL2D, filter, count));
}

}  // namespace

void frmMain::CallRandomChapter()
{
    loadFromCurrentChapter(*this, questions::RandomCount(txtInput->Text()));
}

// The window now works on the whole bank, once the test is loaded; the hub's filter and the
// chapter popup stay.
void frmMain::CallRandomAll()
{
    const int count = questions::RandomCount(txtInput->Text());
    if (showOrReport(*this, questions::SelectRandomFromBank(QRVL2D, count)))
        mainwindow::SetDrilledChapter(*this, questions::kWholeBank);
}

bool frmMain::_RandomFromCurrent_Action()
{
    frmInput::OpenForRandomTest(kCurrentChapterMode);
    return false;
}

bool frmMain::_RandomAll_Action()
{
    frmInput::OpenForRandomTest(kWholeBankMode);
    return false;
}

// Nothing shows or presses this button: it asks for a count and loads ten questions at once.
void frmMain::cmdInput_Action()
{
    frmInput::OpenForRandomTest(kCurrentChapterMode);
    loadFromCurrentChapter(*this, 10);
}
