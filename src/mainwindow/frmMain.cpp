// The main window as a window: its record, its menu bar and the registration of its menu
// handlers by item name.

#include "mainwindow/frmMain.h"

#include "shell/BundlePictures.h"

namespace {

constexpr int kDesignedWidth = 1277;
constexpr int kDesignedHeight = 765;
// The controls rescale with the window, their texts too: below three quarters of the designed
// size the smallest texts fall under 8 pixels. The window stops there, every text whole.
constexpr int kSmallestPercent = 75;

constexpr int smallest(int designed)
{
    return (designed * kSmallestPercent + 99) / 100;
}

}  // namespace

void frmMain::Layout()
{
    SetBackdrop(bundle::_x_CovemarkNite());
    SetMenuBar(MenuBar2::instance());
    WindowRecord record{QStringLiteral("Quorvel Tamsique Version 2.0 - Apple Version"), kDesignedWidth,
                        kDesignedHeight};
    record.closeBox = false;   // left through "Exit" or File > "Exit" only
    record.minimumSize = {smallest(kDesignedWidth), smallest(kDesignedHeight)};
    record.maximumSize = {32000, 32000};
    record.centred = false;
    ApplyRecord(record);
}

void frmMain::AddMenuHandlers()
{
    struct Registration {
        const char* item;
        bool (frmMain::*handler)();
    };
#define QV_HANDLER(item) {#item, &frmMain::_##item##_Action}
    static const Registration registrations[] = {
        QV_HANDLER(mnuBipassAnswerButton),
        QV_HANDLER(OptionsStartStopwatch),
        QV_HANDLER(mnuUserAnswerButton),
        QV_HANDLER(OptionsStopStopwatch),
        QV_HANDLER(OptionsResetStopwatch),
        QV_HANDLER(OptionsTurboAnswer),
        QV_HANDLER(OptionsDontTell),
        QV_HANDLER(QuestionsUnlockQuestions),
        QV_HANDLER(QuestionsLockQuestions),
        QV_HANDLER(QuestionsDisplayAllIncorrectlyAnsweredQuestionsEntireDatabase),
        QV_HANDLER(QuestionsDisplayIncorrectlyAnsweredQuestionsThisChapter),
        QV_HANDLER(QuestionsDrillQuestionsSavedInElephantModeCurrentChapter),
        QV_HANDLER(QuestionsAllElephant),
        QV_HANDLER(QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsThisChapter),
        QV_HANDLER(QuestionsDisplayLevel1QuestionsOnly),
        QV_HANDLER(QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsFullDatabase),
        QV_HANDLER(ClearElephantChapter),
        QV_HANDLER(ClearAllElephantMemory),
        QV_HANDLER(RandomMultiple),
        QV_HANDLER(RandomFromCurrent),
        QV_HANDLER(RandomAll),
        QV_HANDLER(QuestionsRamdomizeQuestions),
        QV_HANDLER(QuestionsOrderQuestions),
        QV_HANDLER(QuestionsDisplayLevel2QuestionsOnly),
        QV_HANDLER(QuestionsResetToDisplayBothLevels),
        QV_HANDLER(ClearMarkers),
        QV_HANDLER(RenumberQuestions),
        QV_HANDLER(RenumberDatabase),
        QV_HANDLER(SpellCheck),
        QV_HANDLER(ChangeType),
        QV_HANDLER(HelpAboutTavrelon),
        QV_HANDLER(HelpCovemarkWebsite),
        QV_HANDLER(FileExit),
        QV_HANDLER(OptionShowCorrect),
        QV_HANDLER(OptionsReviewMode),
        QV_HANDLER(Help_Videos),
        QV_HANDLER(HelpDownloadCovemarkUserGuide),
        QV_HANDLER(EditSelectAll),
    };
#undef QV_HANDLER
    for (const Registration& r : registrations) {
        const auto handler = r.handler;
        AddMenuHandler(QString::fromUtf8(r.item), [this, handler] { return (this->*handler)(); });
    }
}

MenuItem* frmMain::menuItem(const QString& name) const
{
    MenuBar* bar = MenuBarModel();
    return bar ? bar->Item(name) : nullptr;
}

bool frmMain::_EditSelectAll_Action()
{
    // Claimed and done: Select All through the window selects nothing and goes no further.
    return true;
}
