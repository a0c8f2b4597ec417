// The main window's controls as designed: names, classes, containers, geometry, visibility,
// texts and the properties that differ from the defaults. The expected values are written
// out here, control by control, rather than read back from the window's own tables.

#include "DesignedMain.h"

#include "mainwindow/ItemAims.h"
#include "shell/BundlePictures.h"

#include <QSet>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// Compares the main window's controls with a hand-written design. A Designed record describes one
// control, and expectDesigned finds that control by name in the window and checks it field by
// field, so the first two tests are little more than tables of records run through it. The later
// tests ask the window directly about what the records leave out: creation order, fonts and
// read-only flags, pictures, the buttons that Return and Escape reach, visibility through
// containers, timers, and whether a name is placed for the question shown. They all take their
// window from DesignedMain::instance().
struct Designed {
    const char* name;
    const char* kind;        // the control's class; nullptr: not checked
    // The container need not be a group box: cmdReset hangs from the button cmdPrint2, and lblB1
    // from Canvas1.
    const char* container;   // "" for the window
    // Positions count from the window's corner even for a nested control. Canvas1 at 24, 78 sits
    // in GroupBox14 at 14, 67, which puts it 10 to the right of and 11 below its container's
    // corner.
    int left, top, width, height;
    // This is the control's own flag, not whether the user can see it: sta11 is expected to be
    // true although its container grp2 is false.
    bool visible;
    const char* text;        // nullptr: not checked
};

// Gives the container's name in the form the records use. A control without a parent yields a null
// QString, which Qt compares as equal to an empty one, so it matches the "" written for the
// window.
QString containerName(const Control* control)
{
    return control->Parent() ? control->Parent()->Name() : QString();
}

// The ASSERT inside returns from this helper alone, so a missing control ends its own record and
// the caller's loop goes on to the next one. The mismatches after it are EXPECTs, so one run
// reports all wrong fields of a control together.
void expectDesigned(const Window* window, const Designed& d)
{
    // Adds the control's name to any failure below; without it a wrong number would not tell which
    // record it came from.
    SCOPED_TRACE(d.name);
    Control* control = window->Find(QString::fromUtf8(d.name));
    // The lookup must succeed before the lines below dereference the pointer.
    ASSERT_NE(control, nullptr);
    if (d.kind) {
        // The meta object names the control's actual class, so a derived class does not pass for
        // its base: txtNotes has to be a MagicSpellerTA, and TextArea would fail. The comparison
        // is by characters, since the two strings are different pointers.
        EXPECT_STREQ(control->metaObject()->className(), d.kind);
    }
    EXPECT_EQ(containerName(control), QString::fromUtf8(d.container));
    EXPECT_EQ(control->Left(), d.left);
    EXPECT_EQ(control->Top(), d.top);
    EXPECT_EQ(control->Width(), d.width);
    EXPECT_EQ(control->Height(), d.height);
    EXPECT_EQ(control->Visible(), d.visible);
    // An empty string and nullptr differ here: "" demands that the control has no text, while
    // nullptr skips the check.
    if (d.text) {
        EXPECT_EQ(control->Text(), QString::fromUtf8(d.text));
    }
}

}  // namespace

TEST(MainWindowControls, SpotChecksAcrossEveryGroup)
{
    // A sample from the window's groups, not a full list, so a control missing here is not covered
    // by this test. Where a text equals the name, as with lblTime and txtSet, that name is itself
    // the expected initial text.
    const Designed spots[] = {
        // hidden command buttons
        {"cmdPrint2", "PushButton", "", 1297, 205, 111, 21, false, "Print"},
        {"cmdReset", "PushButton", "cmdPrint2", 1302, 207, 29, 12, false, "T"},
        {"cmdInput", "PushButton", "cmdElephant", 1306, 450, 89, 18, false, "Input"},
        {"cmdReview", "PushButton", "", 227, 672, 64, 20, false, "Review"},
        {"cmdFindFast", "PushButton", "", 1277, 28, 111, 15, false, "Find Fast"},
        // status bar
        {"GroupBox1", "GroupBox", "", 2, 718, 1278, 39, true, ""},
        {"txtTimer2", "Label", "GroupBox3", 471, 732, 44, 17, true, "00:00"},
        {"ProgressBar1", "ProgressBar", "GroupBox1", 228, 733, 219, 11, true, nullptr},
        {"txtOption", "Label", "GroupBox4", 20, 732, 186, 16, true, ""},
        {"lblTime", "Label", "GroupBox5", 829, 732, 87, 18, true, "lblTime"},
        {"lbl2", "Label", "GroupBox5", 540, 732, 98, 16, true, "Session Start: "},
        {"PopupArrow2", "PopupArrow", "GroupBox1", 519, 734, 10, 16, true, nullptr},
        {"lblCovemark", "Label", "GroupBox6", 929, 732, 126, 16, true, "Covemark Software"},
        {"lblState", "Label", "GroupBox7", 1114, 732, 65, 16, true, "Locked"},
        {"txtSet", "Label", "GroupBox1", 1233, 730, 33, 16, true, "txtSet"},
        {"lblB", "Label", "GroupBox1", 1191, 732, 33, 16, true, "B"},
        // score panel
        {"grp1", "GroupBox", "", 979, 1, 289, 59, true, ""},
        {"txtCorrect", "TextField", "grp1", 989, 27, 60, 20, true, ""},
        {"lblIncorrect", "Label", "grp1", 1065, 7, 58, 20, true, "Incorrect"},
        {"cmdCheat", "PushButton", "", 1131, 58, 134, 19, true, "Cheat"},
        // memories and notes panels
        {"grp2", "GroupBox", "", 851, 246, 348, 91, false, ""},
        {"sta11", "Label", "grp2", 866, 251, 197, 15, true, "Question Memory/High Scores"},
        {"txtRemember", "TextField", "grp2", 995, 299, 26, 21, false, ""},
        {"StaticText14", "Label", "grp2", 866, 332, 87, 23, false, "Remember"},
        {"cmdClearMemory", "PushButton", "grp2", 1119, 253, 52, 18, true, "Clear"},
        {"grpNotes", "GroupBox", "", 851, 67, 411, 172, false, ""},
        {"txtPrintBox", "TextArea", "grpNotes", 1107, 218, 194, 8, false, ""},
        {"txtNotes", "MagicSpellerTA", "grpNotes", 861, 79, 389, 147, true, ""},
        {"cmdCopy", "PushButton", "", 1208, 228, 57, 20, false, "Copy"},
        // tool bar
        {"cmdTerms", "PushButton", "GroupBox11", 669, 686, 103, 20, true, "Terminology"},
        {"cmdTransfer", "PushButton", "GroupBox11", 976, 686, 78, 20, false, "Transport"},
        {"cmdReview1", "PushButton", "GroupBox11", 835, 686, 64, 20, true, "Review"},
        // chapter bar
        {"lblChapter3", "Label", "GroupBox13", 519, 6, 174, 20, true, "Select Another Chapter"},
        {"txtSqlCall", "TextField", "GroupBox13", 887, 27, 54, 22, true, ""},
        {"txtIDKey", "TextField", "GroupBox13", 145, 38, 172, 22, false, "txtIDKey"},
        {"cmb1", "PopupMenu", "GroupBox13", 488, 28, 269, 20, true, "List Of Chapters"},
        // question canvas
        {"GroupBox14", "GroupBox", "", 14, 67, 828, 562, true, ""},
        {"Canvas1", "Canvas", "GroupBox14", 24, 78, 808, 542, true, nullptr},
        {"lblB1", "Label", "Canvas1", 63, 293, 17, 37, true, "B"},
        {"optC", "RadioButton", "Canvas1", 39, 397, 21, 28, true, ""},
        {"radA", "Canvas", "Canvas1", 33, 169, 22, 21, false, nullptr},
        {"txtD", "MagicSpellerTA", "Canvas1", 88, 507, 735, 95, true, ""},
        {"txtQuestion", "MagicSpellerTA", "Canvas1", 47, 90, 776, 106, true, ""},
        // navigation and editing bars
        {"cmdPrevious", "PushButton", "GroupBox9", 91, 686, 69, 20, true, "<Back<"},
        {"cmdSave2", "PushButton", "GroupBox10", 501, 686, 69, 20, true, "Update"},
        // answer, speech and media
        {"cmdAnswer2", "PushButton", "", 15, 640, 66, 20, false, "Answer"},
        {"cmdStop", "PushButton", "GroupBox12", 162, 641, 49, 20, true, "Stop"},
        {"chkSpeak", "CheckBox", "", 228, 645, 18, 15, true, ""},
        {"lblSpeak", "Label", "", 248, 643, 109, 17, true, "Use Voice Assist"},
        {"cmdTeach2", "PushButton", "", 618, 640, 26, 20, false, "T"},
        {"Canvas4", "Canvas", "", 11, 1, 109, 90, false, nullptr},
        {"mov1", "MoviePlayer", "", 2, 3, 53, 44, false, nullptr},
        // timers
        {"Timer4", "Timer", "", 0, 0, 0, 0, true, nullptr},
    };
    DesignedMain* w = DesignedMain::instance();
    for (const Designed& d : spots)
        expectDesigned(w, d);

    // Members and names agree.
    EXPECT_EQ(w->Find(QStringLiteral("txtQuestion")), w->txtQuestion);
    // Compares pointers: the member and the lookup must lead to the very same object, not merely
    // to two controls that look alike.
    EXPECT_EQ(w->Find(QStringLiteral("cmdFindFast")), w->cmdFindFast);
    EXPECT_EQ(w->Find(QStringLiteral("Timer8")), w->Timer8);
    // The set drops duplicates, so its size falls below the list's as soon as two controls share a
    // name. Lookups by name, on which these tests rest, would then be ambiguous.
    QSet<QString> names;
    for (const Control* c : w->Controls())
        names.insert(c->Name());
    EXPECT_EQ(names.size(), w->Controls().size()) << "every control has a name of its own";
}

TEST(MainWindowControls, HiddenFieldsHoldTheirDesignedTexts)
{
    // Several of these lie wholly outside the window as well as being hidden. txtImage starts at
    // top -38 with height 21 and so ends at -17, above the upper edge; negative positions are part
    // of the design and not slips.
    const Designed fields[] = {
        {"txtN", "TextField", "", 1320, 547, 76, 22, false, ""},
        {"txtTimer", "TextField", "", 1277, 78, 119, 22, false, ""},
        {"txtSnoop2", "TextField", "", 1302, 324, 147, 20, false, ""},
        {"txtInput", "TextField", "", 1066, 655, 165, 21, false, ""},
        {"txtImage", "TextField", "", 132, -38, 218, 21, false, ""},
        {"txtCloneNum", "TextField", "", 2, 39, 113, 18, false, "txtCloneNum"},
        {"txtKey", "TextField", "", 329, 38, 116, 27, false, "txtKey"},
        {"txtAnswer", "TextField", "", 369, 638, 44, 29, false, ""},
        {"txtSA", "TextField", "", 422, 638, 107, 29, false, ""},
        {"txtP", "TextField", "GroupBox16", 859, 234, 37, 21, false, "txtP"},
        {"txtE", "TextField", "GroupBox16", 796, 234, 64, 23, false, "txtE"},
        {"txtLastClone", "TextField", "", 970, 56, 89, 22, false, "txtLastClone"},
        {"txtTemp", "TextField", "", 888, 662, 161, 19, false, ""},
        {"txtSkin", "TextField", "", 1297, 187, 103, 19, false, ""},
        {"txtTeach", "TextField", "", 323, -38, 192, 14, false, ""},
        {"txtChapterLook", "TextField", "", -161, 7, 218, 19, false, ""},
        {"txtK", "TextField", "", -126, 78, 129, 20, false, ""},
        {"txtVideo", "TextField", "", 40, -38, 146, 18, false, ""},
        {"txtQNUMLook", "TextField", "", 700, -39, 143, 19, false, ""},
        {"txtLastScore", "TextField", "", 1297, -8, 80, 22, false, ""},
        {"txtCloneTell", "TextField", "", 850, -28, 123, 23, false, "txtCloneTell"},
    };
    DesignedMain* w = DesignedMain::instance();
    for (const Designed& d : fields)
        expectDesigned(w, d);

    // Only the answer letter is read-only; it takes a single typed character, but a stored
    // letter the program sets stays whole ("A " keeps its blank).
    EXPECT_TRUE(w->txtAnswer->ReadOnly());
    EXPECT_FALSE(w->txtSA->ReadOnly());
    EXPECT_FALSE(w->txtInput->ReadOnly());
    w->txtAnswer->SetText(QStringLiteral("A "));
    EXPECT_EQ(w->txtAnswer->Text(), QStringLiteral("A "));
}

TEST(MainWindowControls, CreationOrderIsTheDesignedStackingOrder)
{
    // A walk through the creation sequence; the panels that come later fill the gaps.
    const char* const sequence[] = {
        "cmdPrint2", "cmdReset", "GroupBox1", "GroupBox3", "txtTimer2", "lblB", "txtN", "PushButton2",
        "txtTimer", "grp1", "txtIncorrect", "grp2", "cmdClearElephant", "cmdResume", "cmdReport",
        "txtSnoop2", "cmdUnanswered", "cmdCheat", "GroupBox11", "cmdReview1", "GroupBox13", "cmb1",
        "cmdElephant", "cmdInput", "grpNotes", "txtNotes", "txtInput", "txtKey", "GroupBox14",
        "txtQuestion", "GroupBox9", "cmdDelete", "cmdAnswer2", "lblSpeak", "txtAnswer", "txtSA",
        "cmdPicture", "cmdTeach", "Timer1", "Timer2", "txtP", "txtE", "Timer3", "Timer5", "Timer6",
        "Canvas4", "cmdCopy", "txtLastClone", "mov1", "cmdReview", "Timer7", "txtTemp", "Timer8",
        "cmdReport2", "cmdResume3", "txtSkin", "cmdFindFast", "txtTeach", "txtK", "txtCloneTell",
    };
    DesignedMain* w = DesignedMain::instance();
    const QList<Control*>& controls = w->Controls();
    // Starts below any valid index so that the first name, expected at index 0, passes the strict
    // comparison.
    int previous = -1;
    for (const char* name : sequence) {
        // A name the window does not know makes Find return null, which the list does not hold;
        // indexOf then gives -1 and the assertion below stops the test.
        const int index = controls.indexOf(w->Find(QString::fromUtf8(name)));
        ASSERT_GE(index, 0) << name;
        // Checks relative order alone. A control created between two listed names passes
        // unnoticed, so new ones may be added in the gaps without touching the sequence.
        EXPECT_GT(index, previous) << name << " is created out of order";
        // Moves on even after a failed comparison, so the next name is measured against the
        // misplaced one. One control created too late can therefore cause further failures after
        // it; look at the first one reported.
        previous = index;
    }
    // The two ends are pinned exactly, because the walk above would not notice a control added
    // before the first name or after the last.
    EXPECT_EQ(controls.first(), w->cmdPrint2);
    EXPECT_EQ(controls.last(), w->txtCloneTell);
}

TEST(MainWindowControls, DesignedPropertiesBeyondTheTables)
{
    DesignedMain* w = DesignedMain::instance();

    for (Label* label : {w->txtTimer2, w->lblTime, w->lblDate, w->lbl2, w->lblX, w->lblState, w->lblB,
                         w->lblA, w->lblB1, w->lblC, w->lblD, w->lblSpeak})
        EXPECT_TRUE(label->Bold()) << label->Name().toStdString();
    for (Label* label : {w->txtSet, w->txtOption, w->lblCovemark, w->lblScore, w->lblChapter, w->sta11})
        EXPECT_FALSE(label->Bold()) << label->Name().toStdString();
    // Together with the bold check above, this fixes the look of the four answer letters, which
    // differ in size from the status bar's lblState.
    for (Label* letter : {w->lblA, w->lblB1, w->lblC, w->lblD})
        EXPECT_EQ(letter->TextSize(), 20);
    EXPECT_EQ(w->lblState->TextSize(), 0);

    // Mirrors are read-only; the scratch field of the chapter bar and the print buffer are not.
    for (TextField* field : {w->txtCorrect, w->txtIncorrect, w->txtCount1, w->txtScore, w->txtX,
                             w->txtElephant, w->txtSnoop, w->txtRemember, w->txtChapter, w->txtQNUM,
                             w->txtCall, w->txtLevel, w->txtCount, w->txtSqlCall})
        EXPECT_TRUE(field->ReadOnly()) << field->Name().toStdString();
    EXPECT_FALSE(w->txtIDKey->ReadOnly());
    for (TextArea* area : {w->txtQuestion, w->txtA, w->txtB, w->txtC, w->txtD, w->txtNotes})
        EXPECT_TRUE(area->ReadOnly()) << area->Name().toStdString();
    EXPECT_FALSE(w->txtPrintBox->ReadOnly());

    // The editing bar waits for the bank to be unlocked.
    EXPECT_FALSE(w->cmdNew->Enabled());
    EXPECT_FALSE(w->cmdSave->Enabled());
    EXPECT_FALSE(w->cmdDelete->Enabled());
    // The exception in the editing buttons: "Update" is enabled from the start, so a change that
    // disables the whole group together fails here.
    EXPECT_TRUE(w->cmdSave2->Enabled());

    // Pairs of control and expected help tag. The empty string for cmdExit is a real expectation,
    // that the button has no tag.
    const struct {
        Control* control;
        const char* tag;
    } tags[] = {
        {w->cmdRecall, "Reloads Saved Session"},
        {w->cmdClone, "Clone This Session"},
        {w->cmdFirst, "Move to first question"},
        {w->cmdPrevious, "Move back a question"},
        {w->cmdNext, "Move forward one question"},
        {w->cmdLast, "Move to last question"},
        {w->cmdRead, "Reads question out loud"},
        {w->cmdStop, "Stops speech"},
        {w->cmdPicture, "Shows stored picture"},
        {w->cmdVideo, "Shows stored video"},
        {w->cmdTeach2, "Speaks information stored in Teach Mode"},
        {w->cmdExit, ""},
    };
    for (const auto& t : tags)
        EXPECT_EQ(t.control->HelpTag(), QString::fromUtf8(t.tag)) << t.control->Name().toStdString();

    // Pictures: the same objects the bundle hands out, so backdrops compare by identity.
    ASSERT_NE(bundle::_x_Bluffc(), nullptr) << "the bundle's pictures are drawn by the build";
    // The off and on pictures must be different objects, or the check below that the four canvases
    // start with the off picture would prove nothing.
    ASSERT_NE(bundle::_x_radOff(), bundle::_x_radOn());
    EXPECT_EQ(w->Backdrop(), bundle::_x_CovemarkNite());
    EXPECT_EQ(w->Canvas1->Backdrop(), bundle::_x_Bluffc());
    for (Canvas* rad : {w->radA, w->radB, w->radC, w->radD})
        EXPECT_EQ(rad->Backdrop(), bundle::_x_radOff()) << rad->Name().toStdString();
    EXPECT_EQ(w->Canvas4->Backdrop(), nullptr);

    // The popup starts with a single row, and since ListIndex counts from 0, index 0 means that
    // this row is the selected one.
    EXPECT_EQ(w->cmb1->ListCount(), 1);
    EXPECT_EQ(w->cmb1->ListIndex(), 0);
    EXPECT_EQ(w->ProgressBar1->Value(), 0);
    EXPECT_EQ(w->ProgressBar1->Maximum(), 100);
    // Requires that the two arrows point differently without saying which way either points;
    // exchanging their directions would still pass.
    EXPECT_NE(w->PopupArrow1->Direction(), w->PopupArrow2->Direction());
    for (RadioButton* opt : {w->optA, w->optB, w->optC, w->optD})
        EXPECT_FALSE(opt->Value());
    EXPECT_FALSE(w->chkSpeak->Value());

    // The movie player takes its movie's size and waits for the user to start it.
    EXPECT_FALSE(w->mov1->HasMovie());
    EXPECT_TRUE(w->mov1->AutoResize());
    EXPECT_FALSE(w->mov1->AutoPlay());
    EXPECT_TRUE(w->mov1->ControllerVisible());
    EXPECT_FALSE(w->mov1->HasBorder());
}

TEST(MainWindowControls, DefaultAndCancelButtons)
{
    DesignedMain* w = DesignedMain::instance();
    QStringList defaults;
    QStringList cancels;
    for (Control* c : w->Controls()) {
        // The cast yields null for anything that is not a push button, so other controls are
        // skipped.
        if (auto* button = qobject_cast<PushButton*>(c)) {
            if (button->Default())
                defaults << button->Name();
            if (button->Cancel())
                cancels << button->Name();
        }
    }
    // Sorting makes the lists independent of creation order, which has a test of its own; the
    // expected names below must be kept in alphabetical order.
    defaults.sort();
    cancels.sort();
    // These are the buttons that carry the flag, whether usable or not: cmdNew, cmdSave and
    // cmdDelete start disabled, and cmdReset and cmdReview start hidden.
    EXPECT_EQ(defaults, QStringList({"cmdCreate", "cmdDelete", "cmdLast", "cmdNew", "cmdNext", "cmdReset",
                                     "cmdReview", "cmdSave", "cmdTeach"}));
    // The question-copy and random-test panels' "Cancel"; both panels start hidden, so Escape finds none.
    EXPECT_EQ(cancels, QStringList({"cmdCancel", "cmdCancel1"}));
    // Two buttons carry the cancel flag, yet the window answers null: the query depends on what is
    // usable at the moment, not on the flag alone.
    EXPECT_EQ(w->CancelButton(), nullptr);
    // Of the default buttons only ">Next>" and "Last" are usable in a drill; Return takes the first.
    EXPECT_EQ(w->DefaultButton(), w->cmdNext);
}

TEST(MainWindowControls, AControlIsSeenOnlyWhileItsContainersAreShown)
{
    DesignedMain* w = DesignedMain::instance();
    // A precondition: were the field not on screen to begin with, the checks for its disappearance
    // below would pass without testing anything.
    ASSERT_TRUE(w->txtCorrect->widget()->isVisible());
    w->grp1->SetVisible(false);
    // Asks the Qt widget, whose isVisible is false as soon as an ancestor is hidden. The control's
    // own visible flag is a different matter and is not examined here.
    EXPECT_FALSE(w->txtCorrect->widget()->isVisible());
    EXPECT_FALSE(w->lblScore->widget()->isVisible());
    // The button overlaps the panel without belonging to it: grp1 reaches down to 1 + 59 = 60 and
    // cmdCheat begins at 58. Containment decides what is hidden, not position.
    EXPECT_TRUE(w->cmdCheat->widget()->isVisible()) << "Cheat lies on the window, not in the panel";

    // Showing a panel does not show the children created hidden.
    w->grp2->SetVisible(true);
    EXPECT_TRUE(w->txtX->widget()->isVisible());
    // Both this field and StaticText14 are designed with their own flag off, so opening grp2 must
    // leave them unseen while txtX appears.
    EXPECT_FALSE(w->txtRemember->widget()->isVisible());
    EXPECT_FALSE(w->StaticText14->widget()->isVisible());
}

TEST(MainWindowControls, TimersHaveTheirDesignedModesAndPeriods)
{
    DesignedMain* w = DesignedMain::instance();
    // Timer1 alone is set to repeat; the rest are off, and their periods are still checked because
    // a period is stored apart from the mode.
    const struct {
        Timer* timer;
        int mode;
        int period;
    } timers[] = {
        {w->Timer1, Timer::ModeMultiple, 1}, {w->Timer2, Timer::ModeOff, 500}, {w->Timer3, Timer::ModeOff, 1},
        {w->Timer4, Timer::ModeOff, 1},      {w->Timer5, Timer::ModeOff, 1},   {w->Timer6, Timer::ModeOff, 0},
        {w->Timer7, Timer::ModeOff, 0},      {w->Timer8, Timer::ModeOff, 10},
    };
    for (const auto& t : timers) {
        // Stops the test on a missing timer, since the lines below read through the pointer.
        ASSERT_NE(t.timer, nullptr);
        EXPECT_EQ(t.timer->Mode(), t.mode) << t.timer->Name().toStdString();
        EXPECT_EQ(t.timer->Period(), t.period) << t.timer->Name().toStdString();
        EXPECT_EQ(t.timer->Owner(), w);
    }
    EXPECT_TRUE(w->Timer1->Running()) << "the stopwatch ticks from creation";
}

// Every control that takes input and every item of the window's menu bar says whether it acts on
// the question shown: one added later must be placed too.
TEST(MainWindowControls, EveryControlAndMenuItemSaysWhetherItActsOnTheQuestionShown)
{
    DesignedMain* w = DesignedMain::instance();
    for (const Control* control : w->Controls()) {
        // Timers take no input from the user, so they need no place.
        if (!qobject_cast<const Timer*>(control)) {
            // An EXPECT rather than an ASSERT, so that one run names all unplaced controls. It
            // passes for a control on either side, as long as its name is placed.
            EXPECT_TRUE(mainwindow::PlacesItemAim(control->Name())) << control->Name().toStdString();
        }
    }
    // The loop below reads through this pointer, so a window without a menu bar has to end the
    // test here.
    ASSERT_NE(w->MenuBarModel(), nullptr);
    for (const MenuItem* item : w->MenuBarModel()->AllItems()) {
        // Separators and the entries that merely open a menu are left out; what remains are the
        // items a user can choose.
        if (!item->IsSeparator() && !item->IsMenu()) {
            EXPECT_TRUE(mainwindow::PlacesItemAim(item->Name())) << item->Name().toStdString();
        }
    }
}
