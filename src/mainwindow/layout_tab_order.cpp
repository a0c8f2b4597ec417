// The main window's tab indexes. An index counts among the controls of the same container
// (the window, a group box or a canvas); controls not listed keep their creation place.

#include "mainwindow/control_table.h"

void mainwindow::ApplyTabIndexes(frmMain& w)
{
    w.SetTabIndexes({
        // Score panel, in grp1.
        {"txtCorrect", 0}, {"txtScore", 1}, {"txtCount1", 2}, {"txtIncorrect", 3},
        // Chapter bar.
        {"txtChapter", 0}, {"txtQNUM", 1}, {"txtCall", 2}, {"txtLevel", 3}, {"txtCount", 4},
        {"txtSqlCall", 5}, {"txtIDKey", 6}, {"cmb1", 7},
        // Question canvas.
        {"optC", 0}, {"optD", 1}, {"optA", 2}, {"optB", 3}, {"txtA", 4}, {"txtB", 5}, {"txtC", 6},
        {"txtD", 7}, {"txtQuestion", 8},
        // Notes and memories panels.
        {"txtX", 0}, {"txtElephant", 1}, {"txtSnoop", 2}, {"txtRemember", 6}, {"cmdClearSnoop", 8},
        {"cmdClearMemory", 9}, {"cmdClearElephant", 10}, {"grp2", 86}, {"grpNotes", 115},
        {"txtPrintBox", 47}, {"txtNotes", 48}, {"cmdCopy", 178},
        // Tool, navigation and editing bars.
        {"GroupBox11", 109}, {"GroupBox9", 163}, {"GroupBox10", 164},
        {"cmdTerms", 0}, {"cmdBuild", 1}, {"cmdExit", 2}, {"cmdNotes", 3}, {"cmdTransfer", 5},
        {"cmdRecall", 6}, {"cmdSearch", 8}, {"cmdClone", 135}, {"cmdReview1", 136},
        {"cmdFirst", 0}, {"cmdPrevious", 1}, {"cmdNext", 2}, {"cmdLast", 3},
        {"cmdNew", 0}, {"cmdSave", 1}, {"cmdSave2", 2}, {"cmdDelete", 3},
        // Answer, speech and media controls.
        {"cmdAnswer2", 165}, {"GroupBox12", 166}, {"cmdRead", 0}, {"cmdStop", 1}, {"chkSpeak", 167},
        {"lblSpeak", 168}, {"cmdPicture", 171}, {"cmdVideo", 172}, {"cmdTeach2", 173},
        {"cmdImage", 174}, {"cmdSpell", 175}, {"cmdTeach", 176}, {"Canvas4", 141}, {"mov1", 180},
        // Random-test panel.
        {"canChapters", 162}, {"cmdLoadList", 7}, {"cmdCancel1", 8}, {"cmdClear", 9},
        {"cmdCreate", 10}, {"txtNum", 11}, {"staQ", 12}, {"cmdHelp", 13}, {"List12", 14},
        {"List11", 15}, {"txtCount2", 16}, {"staC", 17}, {"staI", 18}, {"txtList", 19},
        {"staChap", 20},
        // Saved-session panel.
        {"CanRecall", 177}, {"cmdOldLoad", 1}, {"cmdDelete2", 2}, {"cmdCancel2", 3},
        {"cmdDeleteAll", 6}, {"txtID", 7}, {"txtChapter2", 8}, {"staID", 9}, {"sta15", 10},
        {"txtLook", 11}, {"cmdLoad", 12}, {"GroupBox15", 13}, {"List2", 0},
        // Font panel.
        {"canFont", 154}, {"cmdUpdate", 129}, {"GroupBox16", 130}, {"StaticText16", 0},
        {"txtFont", 1}, {"StaticText17", 2}, {"txtFontSize", 3}, {"StaticText18", 4},
        {"recTextColor", 5}, {"cmdOk", 6}, {"cmdDefaults", 7}, {"txtColor", 8}, {"cmdColor", 9},
        {"cmb2", 10},
        // Hidden fields and buttons.
        {"txtAnswer", 169}, {"txtSA", 170}, {"txtInput", 132}, {"txtN", 64}, {"txtP", 68},
        {"txtTimer", 71}, {"txtE", 98}, {"txtSnoop2", 102}, {"txtImage", 138}, {"txtCloneNum", 151},
        {"txtKey", 160}, {"txtLastClone", 179}, {"txtTemp", 182}, {"txtSkin", 185},
        {"txtTeach", 187}, {"txtChapterLook", 188}, {"txtK", 189}, {"txtVideo", 190},
        {"txtQNUMLook", 191}, {"txtLastScore", 192}, {"txtCloneTell", 193},
        {"cmdPrint", 46}, {"cmdPrint2", 61}, {"PushButton2", 66}, {"cmdInput", 72}, {"cmdReset", 75},
        {"cmdResume", 94}, {"cmdResume2", 97}, {"cmdReport", 101}, {"cmdUnanswered", 105},
        {"cmdElephant", 114}, {"cmdReview", 181}, {"cmdReport2", 183}, {"cmdResume3", 184},
        {"cmdFindFast", 186},
        // Question-copy panel.
        {"grpWendlorn", 119}, {"List1", 0}, {"cmdAdd", 1}, {"txtSelectChapter", 2},
        {"txtQuestionCount", 5}, {"txtDatabaseCount", 7}, {"cmdCancel", 8}, {"txtAddData", 9},
        {"txtAddChapter", 10}, {"txtMessage", 11}, {"cmdAnswer", 13}, {"cmdUpdateDatabase", 14},
    });
    // From the choices, Tab goes on to the button that carries the drill on: "Answer" where the
    // answer mode shows it, else ">Next>".
    w.SetTabFollowers("optC", {"cmdAnswer2", "cmdNext"});
}
