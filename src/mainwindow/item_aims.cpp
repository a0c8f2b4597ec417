// Which of the main window's controls and menu items act on the question shown. Input given
// while one question was shown and delivered after another came is dropped where it would act
// on the question: a choice clicked, a field typed into, "Read" or "Spell Check" would meet a
// question the student never saw. The rest acts whatever is shown: the moves, "Exit", the
// panels, the options and the launchers.
//
// Every control of the layout tables and every item of the window's menu bar has a row: one
// added later must be placed here (a test holds every one to it).

#include "mainwindow/ItemAims.h"

#include "mainwindow/frmMain.h"

#include <QHash>
#include <QtGlobal>

namespace {

enum Aim : bool { AnyItem = false, ShownItem = true };

struct AimRow {
    const char* name;
    Aim aim;
};

const AimRow kControls[] = {
    // The question canvas: the question, its choices and their letters.
    {"GroupBox14", AnyItem}, {"Canvas1", ShownItem}, {"txtQuestion", ShownItem},
    {"lblA", ShownItem}, {"lblB1", ShownItem}, {"lblC", ShownItem}, {"lblD", ShownItem},
    {"optA", ShownItem}, {"optB", ShownItem}, {"optC", ShownItem}, {"optD", ShownItem},
    {"radA", ShownItem}, {"radB", ShownItem}, {"radC", ShownItem}, {"radD", ShownItem},
    {"txtA", ShownItem}, {"txtB", ShownItem}, {"txtC", ShownItem}, {"txtD", ShownItem},
    // Answering, reading aloud and the question's media.
    {"GroupBox12", AnyItem}, {"cmdAnswer2", ShownItem}, {"cmdRead", ShownItem}, {"cmdStop", AnyItem},
    {"chkSpeak", AnyItem}, {"lblSpeak", AnyItem}, {"cmdPicture", ShownItem}, {"cmdVideo", ShownItem},
    {"cmdTeach2", ShownItem}, {"cmdImage", ShownItem}, {"cmdSpell", ShownItem}, {"cmdTeach", ShownItem},
    {"Canvas4", AnyItem}, {"mov1", ShownItem}, {"cmdCheat", AnyItem},
    // The tool bar: launchers, sessions and search act on no question.
    {"GroupBox11", AnyItem}, {"cmdTerms", AnyItem}, {"cmdBuild", AnyItem}, {"cmdExit", AnyItem},
    {"cmdNotes", AnyItem}, {"cmdTransfer", AnyItem}, {"cmdRecall", AnyItem}, {"cmdSearch", AnyItem},
    {"cmdClone", AnyItem}, {"cmdReview1", AnyItem},
    // The moves go on from whatever question is shown.
    {"GroupBox9", AnyItem}, {"cmdFirst", AnyItem}, {"cmdPrevious", AnyItem}, {"cmdNext", AnyItem},
    {"cmdLast", AnyItem},
    // Editing: "New" starts a question of the chapter; the others store or delete the one shown.
    {"GroupBox10", AnyItem}, {"cmdNew", AnyItem}, {"cmdSave", ShownItem}, {"cmdSave2", ShownItem},
    {"cmdDelete", ShownItem},
    // The chapter bar: the question's own fields, the chapter's counts and the chapter pop-up.
    {"GroupBox13", AnyItem}, {"lblChapter", AnyItem}, {"txtChapter", ShownItem}, {"lblChapter1", AnyItem},
    {"txtQNUM", ShownItem}, {"lblChapter2", AnyItem}, {"txtCall", ShownItem}, {"lblChapter3", AnyItem},
    {"txtLevel", ShownItem}, {"lblLevel", AnyItem}, {"txtCount", AnyItem}, {"lblCount", AnyItem},
    {"txtSqlCall", AnyItem}, {"lblTCount", AnyItem}, {"lblFont", AnyItem}, {"txtIDKey", ShownItem},
    {"cmb1", AnyItem},
    // The copy panel copies the question shown to the chapter chosen.
    {"grpWendlorn", AnyItem}, {"List1", AnyItem}, {"cmdAdd", ShownItem}, {"txtSelectChapter", AnyItem},
    {"lblChapterName", AnyItem}, {"lblQuestionCount", AnyItem}, {"txtQuestionCount", AnyItem},
    {"lblDatabaseCount", AnyItem}, {"txtDatabaseCount", AnyItem}, {"cmdCancel", AnyItem},
    {"txtAddData", AnyItem}, {"txtAddChapter", AnyItem}, {"txtMessage", AnyItem}, {"lblWendlorn", AnyItem},
    {"cmdAnswer", ShownItem}, {"cmdUpdateDatabase", ShownItem},
    // The font panel sets the text's looks; its "Update" stores them with the question shown.
    {"canFont", AnyItem}, {"cmdUpdate", ShownItem}, {"GroupBox16", AnyItem}, {"StaticText16", AnyItem},
    {"txtFont", AnyItem}, {"StaticText17", AnyItem}, {"txtFontSize", AnyItem}, {"StaticText18", AnyItem},
    {"recTextColor", AnyItem}, {"cmdOk", AnyItem}, {"cmdDefaults", AnyItem}, {"txtColor", AnyItem},
    {"cmdColor", AnyItem}, {"cmb2", AnyItem},
    // Hidden buttons the window pushes itself.
    {"cmdPrint2", AnyItem}, {"cmdReset", AnyItem}, {"PushButton2", AnyItem}, {"cmdResume", AnyItem},
    {"cmdResume2", AnyItem}, {"cmdReport", AnyItem}, {"cmdUnanswered", AnyItem}, {"cmdElephant", AnyItem},
    {"cmdPrint", AnyItem}, {"cmdInput", AnyItem}, {"cmdReview", AnyItem}, {"cmdReport2", AnyItem},
    {"cmdResume3", AnyItem}, {"cmdFindFast", AnyItem},
    // Hidden fields: the question's own, and the window's bookkeeping.
    {"txtN", AnyItem}, {"txtTimer", AnyItem}, {"txtSnoop2", AnyItem}, {"txtInput", AnyItem},
    {"txtImage", ShownItem}, {"txtCloneNum", AnyItem}, {"txtKey", ShownItem}, {"txtAnswer", ShownItem},
    {"txtSA", ShownItem}, {"txtP", AnyItem}, {"txtE", ShownItem}, {"txtLastClone", AnyItem},
    {"txtTemp", AnyItem}, {"txtSkin", AnyItem}, {"txtTeach", ShownItem}, {"txtChapterLook", AnyItem},
    {"txtK", AnyItem}, {"txtVideo", ShownItem}, {"txtQNUMLook", AnyItem}, {"txtLastScore", AnyItem},
    {"txtCloneTell", AnyItem},
    // The notes and memories panels: the shown question's notes and memories, and clears of the
    // whole bank's; "Copy" makes the notes the shown question's teaching text.
    {"grp2", AnyItem}, {"txtX", ShownItem}, {"txtElephant", ShownItem}, {"txtSnoop", ShownItem},
    {"sta11", AnyItem}, {"sta12", AnyItem}, {"lblSnoop", AnyItem}, {"txtRemember", ShownItem},
    {"StaticText14", AnyItem}, {"cmdClearSnoop", AnyItem}, {"cmdClearMemory", AnyItem},
    {"cmdClearElephant", AnyItem}, {"grpNotes", AnyItem}, {"txtPrintBox", AnyItem}, {"txtNotes", ShownItem},
    {"cmdCopy", ShownItem},
    // The random-test panel chooses chapters.
    {"canChapters", AnyItem}, {"cmdLoadList", AnyItem}, {"cmdCancel1", AnyItem}, {"cmdClear", AnyItem},
    {"cmdCreate", AnyItem}, {"txtNum", AnyItem}, {"staQ", AnyItem}, {"cmdHelp", AnyItem},
    {"List12", AnyItem}, {"List11", AnyItem}, {"txtCount2", AnyItem}, {"staC", AnyItem},
    {"staI", AnyItem}, {"txtList", AnyItem}, {"staChap", AnyItem},
    // The saved-session panel.
    {"CanRecall", AnyItem}, {"cmdOldLoad", AnyItem}, {"cmdDelete2", AnyItem}, {"cmdCancel2", AnyItem},
    {"cmdDeleteAll", AnyItem}, {"txtID", AnyItem}, {"txtChapter2", AnyItem}, {"staID", AnyItem},
    {"sta15", AnyItem}, {"txtLook", AnyItem}, {"cmdLoad", AnyItem}, {"GroupBox15", AnyItem},
    {"List2", AnyItem},
    // The status bar: the score, the clock and the position.
    {"GroupBox1", AnyItem}, {"GroupBox3", AnyItem}, {"txtTimer2", AnyItem}, {"ProgressBar1", AnyItem},
    {"GroupBox4", AnyItem}, {"txtOption", AnyItem}, {"GroupBox5", AnyItem}, {"txtDate", AnyItem},
    {"lblTime", AnyItem}, {"lblDate", AnyItem}, {"lbl2", AnyItem}, {"PopupArrow1", AnyItem},
    {"PopupArrow2", AnyItem}, {"GroupBox6", AnyItem}, {"lblCovemark", AnyItem}, {"GroupBox8", AnyItem},
    {"lblX", AnyItem}, {"GroupBox7", AnyItem}, {"lblState", AnyItem}, {"txtSet", AnyItem},
    {"lblB", AnyItem}, {"grp1", AnyItem}, {"txtCorrect", AnyItem}, {"lblScore", AnyItem},
    {"lblCount2", AnyItem}, {"lblIncorrect", AnyItem}, {"lblCorrect", AnyItem}, {"txtScore", AnyItem},
    {"txtCount1", AnyItem}, {"txtIncorrect", AnyItem},
};

const AimRow kMenuItems[] = {
    {"FileExit", AnyItem},
    // The edit commands act on the text of the focused field: the question's, where it has it.
    {"EditUndo", ShownItem}, {"EditCut", ShownItem}, {"EditCopy", ShownItem}, {"EditPaste", ShownItem},
    {"EditClear", ShownItem}, {"EditSelectAll", AnyItem}, {"SpellCheck", ShownItem},
    {"RenumberDatabase", AnyItem}, {"RenumberQuestions", AnyItem},
    {"mnuUserAnswerButton", AnyItem}, {"mnuBipassAnswerButton", AnyItem}, {"OptionsTurboAnswer", AnyItem},
    {"OptionsDontTell", AnyItem}, {"OptionShowCorrect", AnyItem}, {"OptionsReviewMode", AnyItem},
    {"ChangeType", AnyItem}, {"OptionsStartStopwatch", AnyItem}, {"OptionsStopStopwatch", AnyItem},
    {"OptionsResetStopwatch", AnyItem},
    {"QuestionsLockQuestions", AnyItem}, {"QuestionsUnlockQuestions", AnyItem},
    {"QuestionsDisplayLevel1QuestionsOnly", AnyItem}, {"QuestionsDisplayLevel2QuestionsOnly", AnyItem},
    {"QuestionsResetToDisplayBothLevels", AnyItem},
    {"QuestionsDisplayIncorrectlyAnsweredQuestionsThisChapter", AnyItem},
    {"QuestionsDisplayAllIncorrectlyAnsweredQuestionsEntireDatabase", AnyItem},
    {"QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsThisChapter", AnyItem},
    {"QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsFullDatabase", AnyItem},
    {"QuestionsDrillQuestionsSavedInElephantModeCurrentChapter", AnyItem}, {"QuestionsAllElephant", AnyItem},
    {"ClearElephantChapter", AnyItem}, {"ClearAllElephantMemory", AnyItem},
    {"RandomFromCurrent", AnyItem}, {"RandomMultiple", AnyItem}, {"RandomAll", AnyItem},
    {"QuestionsOrderQuestions", AnyItem}, {"QuestionsRamdomizeQuestions", AnyItem}, {"ClearMarkers", AnyItem},
    {"HelpCovemarkWebsite", AnyItem}, {"HelpDownloadCovemarkUserGuide", AnyItem}, {"Help_Videos", AnyItem},
    {"HelpAboutTavrelon", AnyItem},
};

const QHash<QString, bool>& aims()
{
    static const QHash<QString, bool> byName = [] {
        QHash<QString, bool> table;
        const auto add = [&table](const auto& rows) {
            for (const AimRow& row : rows)
                table.insert(QString::fromLatin1(row.name), row.aim == ShownItem);
        };
        add(kControls);
        add(kMenuItems);
        return table;
    }();
    return byName;
}

}  // namespace

bool mainwindow::PlacesItemAim(const QString& name)
{
    return aims().contains(name);
}

const Window* frmMain::ItemActedOn(const QString& name) const
{
    const auto found = aims().constFind(name);
    if (found != aims().constEnd())
        return *found ? this : nullptr;
    // A control nobody placed: dropping its input is the safer mistake.
    qWarning("The main window's %s is not placed in its table of what acts on the question shown", qPrintable(name));
    return this;
}
