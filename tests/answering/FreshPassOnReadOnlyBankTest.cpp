// A pass begun on a bank that takes no more writes: the marks of an earlier pass cannot be emptied
// there, and none of them shows as counted in the new pass, in every answer mode, whether the pass
// begins from the chapter pop-up or from the hub after "Exit". The hub then loads the chapter it
// shows chosen.

#include "questions/DrillFixture.h"

#include "answering/AnswerMode.h"
#include "support/PathChanges.h"
#include "support/RealInput.h"

#include <ostream>
#include <string>
#include <vector>

namespace {

const QString kDrilled = QStringLiteral("Trauma");   // question 1 answers B
const QString kNext = QStringLiteral("Airway");

// Question 1 answered rightly with clicks, the verdict asked for where the mode asks for it (the
// modes that move on by themselves show question 2 afterwards).
void answerRightly(frmMain* w)
{
    DrillTest::AnswerByClicks(w, w->optB);
}

void exitToHub(frmMain* w)
{
    real::Click(w->cmdExit);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

enum class Way { ChapterPopup, ExitAndHub };

struct Case {
    std::string name;
    const QString* mode;
    Way way;
    PathChange change;
};

void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.name;
}

std::vector<Case> everyCase()
{
    const std::pair<const char*, const QString*> modes[] = {
        {"use_answer_button", &answering::kUseAnswerButton},
        {"bypass_answer_button", &answering::kBypassAnswerButton},
        {"turbo_answer", &answering::kTurboAnswer},
        {"dont_tell", &answering::kDontTell},
        {"show_only_correct", &answering::kShowOnlyCorrectAnswer},
    };
    const std::pair<const char*, Way> ways[] = {{"popup", Way::ChapterPopup}, {"exit", Way::ExitAndHub}};
    const std::pair<const char*, PathChange> changes[] = {{"read_only", PathChange::ReadOnlyFile},
                                                          {"replaced", PathChange::AnotherSoundBank}};
    std::vector<Case> cases;
    for (const auto& [modeName, mode] : modes)
        for (const auto& [wayName, way] : ways)
            for (const auto& [changeName, change] : changes)
                cases.push_back({std::string(modeName) + "_" + wayName + "_" + changeName, mode, way, change});
    return cases;
}

}  // namespace

class FreshPassOnReadOnlyBank : public DrillTest, public ::testing::WithParamInterface<Case> {};

TEST_P(FreshPassOnReadOnlyBank, ShowsNoPositionCountedThatThePassDidNotCount)
{
    SetAnswerMode(*GetParam().mode);
    frmContents* hub = OpenHub();
    frmMain* w = DrillTest::LoadByClicks(hub, kDrilled);
    ASSERT_TRUE(w);
    answerRightly(w);
    ASSERT_EQ(MarkLetters(), QStringLiteral("X---")) << "position 1 counted";

    QString whyNot;
    const std::unique_ptr<PathChangeMade> made = MakePathChange(GetParam().change, &whyNot);
    if (!made)
        GTEST_SKIP() << "cannot be made here: " << whyNot.toStdString();
    const QByteArray standing = WhatStandsAtBankPath();

    if (GetParam().way == Way::ChapterPopup) {
        real::ChooseInPopup(w->cmb1, kNext);
    } else {
        exitToHub(w);
        ASSERT_FALSE(frmMain::exists());
        w = DrillTest::LoadByClicks(frmContents::instance(), kNext);
        ASSERT_TRUE(w);
    }
    ASSERT_EQ(w->txtK->Text(), kNext);
    EXPECT_EQ(w->txtSet->Text(), QStringLiteral("1"));
    EXPECT_EQ(w->lblX->Text(), QString()) << "position 1 was not counted in this pass";
    EXPECT_EQ(Counters(w), QStringList({"0", "0", "0", "0"}));

    // An answer on such a bank is judged and counts nothing, so nothing shows as counted.
    AnswerByClicks(w, w->optA);
    EXPECT_EQ(w->lblX->Text(), QString());
    EXPECT_EQ(Counters(w), QStringList({"0", "0", "0", "0"}));
    EXPECT_EQ(WhatStandsAtBankPath(), standing);
}

INSTANTIATE_TEST_SUITE_P(EveryMode, FreshPassOnReadOnlyBank, ::testing::ValuesIn(everyCase()),
                         [](const ::testing::TestParamInfo<Case>& info) { return info.param.name; });

// "Exit" on such a bank stores no session: the hub shows the chapter drilled chosen, as after a
// session stored, and "Load Chapter" loads it, not the chapter of the earlier session the bank
// still holds.
class HubAfterExitOnReadOnlyBank : public DrillTest, public ::testing::WithParamInterface<PathChange> {};

TEST_P(HubAfterExitOnReadOnlyBank, LoadsTheChapterItShowsChosen)
{
    ASSERT_EQ(Value(QStringLiteral("SELECT Chapter FROM Settings1"), "Chapter"), kNext) << "an earlier session";
    frmContents* hub = OpenHub();
    frmMain* w = DrillTest::LoadByClicks(hub, kDrilled);
    ASSERT_TRUE(w);
    answerRightly(w);
    QString whyNot;
    const std::unique_ptr<PathChangeMade> made = MakePathChange(GetParam(), &whyNot);
    if (!made)
        GTEST_SKIP() << "cannot be made here: " << whyNot.toStdString();

    exitToHub(w);
    ASSERT_FALSE(frmMain::exists());
    EXPECT_EQ(hub->txtChapter->Text(), kDrilled);
    EXPECT_EQ(hub->List1->Text(), kDrilled) << "the row highlighted";
    real::Click(hub->cmdLoadChapter);
    ASSERT_TRUE(frmMain::exists());
    EXPECT_EQ(frmMain::instance()->txtK->Text(), kDrilled);
}

INSTANTIATE_TEST_SUITE_P(Changes, HubAfterExitOnReadOnlyBank,
                         ::testing::Values(PathChange::ReadOnlyFile, PathChange::AnotherSoundBank),
                         [](const ::testing::TestParamInfo<PathChange>& info) {
                             return std::string(info.param == PathChange::ReadOnlyFile ? "read_only" : "replaced");
                         });
