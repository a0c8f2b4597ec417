// Another program empties the bank (": > QRVL2D.qbk") just as an answer's store begins, after the
// program's last look at the file and before SQLite reads it: every answer mode's store says at
// once that the file was emptied, as every other store of the program says it, never what SQLite
// found in the empty file ("no such table").

#include "editing/EditFixture.h"

#include "answering/AnswerMode.h"
#include "support/PathChanges.h"
#include "support/RealInput.h"
#include "support/WriteInAStore.h"

#include <functional>

namespace {

struct AnswerStore {
    const char* name;
    QString mode;
    std::function<void(frmMain*)> before;   // what the user does before the store that meets it
    std::function<void(frmMain*)> store;
};

void PrintTo(const AnswerStore& store, std::ostream* out)
{
    *out << store.name;
}

const AnswerStore kAnswerStores[] = {
    {"bypass", answering::kBypassAnswerButton, [](frmMain*) {}, [](frmMain* w) { real::Click(w->optB); }},
    {"turbo", answering::kTurboAnswer, [](frmMain*) {}, [](frmMain* w) { real::Click(w->optB); }},
    {"dont_tell", answering::kDontTell, [](frmMain*) {}, [](frmMain* w) { real::Click(w->optB); }},
    {"show_only_correct", answering::kShowOnlyCorrectAnswer, [](frmMain*) {},
     [](frmMain* w) { real::Click(w->optB); }},
    {"answer_button", answering::kUseAnswerButton, [](frmMain* w) { real::Click(w->optB); },
     [](frmMain* w) { real::Click(w->cmdAnswer2); }},
    {"copy_panel_answer", answering::kBypassAnswerButton,
     [](frmMain* w) {
         real::Click(w->cmdTransfer);
         real::Click(w->optB);
     },
     [](frmMain* w) { real::Click(w->cmdAnswer); }},
};

class EmptiedAsAnAnswerIsStored : public EditTest, public ::testing::WithParamInterface<AnswerStore> {
protected:
    void SetUp() override { ASSERT_FALSE(InstallFixtureBank(QStringLiteral("copy_bank")).isEmpty()); }
};

}  // namespace

TEST_P(EmptiedAsAnAnswerIsStored, SaysEmptiedAtOnce)
{
    const AnswerStore& answer = GetParam();
    SetAnswerMode(answer.mode);
    WriteInAStore otherProgram;
    frmMain* w = Launch(QStringLiteral("Cardiac"));
    ASSERT_TRUE(w);
    w->cmdNext->Push();   // Cardiac two: the answer is B
    answer.before(w);
    ASSERT_TRUE(Responder().Texts(DialogKind::Message).isEmpty())
        << Responder().Texts(DialogKind::Message).join(" | ").toStdString();

    otherProgram.GiveAsTheStoreBegins([] { EXPECT_TRUE(WriteInPlace(InPlaceWrite::Emptied)); });
    answer.store(w);

    ASSERT_TRUE(otherProgram.Sent()) << "no store began";
    const QStringList told = Responder().Texts(DialogKind::Message);
    ASSERT_FALSE(told.isEmpty());
    EXPECT_TRUE(told.first().contains(QStringLiteral("emptied by another program"))) << told.first().toStdString();
    for (const QString& line : told)
        EXPECT_FALSE(line.contains(QStringLiteral("no such table"))) << line.toStdString();
    EXPECT_EQ(BankFileBytes(), QByteArray()) << "nothing reaches the emptied file";
}

INSTANTIATE_TEST_SUITE_P(EveryAnswerMode, EmptiedAsAnAnswerIsStored, ::testing::ValuesIn(kAnswerStores),
                         [](const ::testing::TestParamInfo<AnswerStore>& info) { return std::string(info.param.name); });
