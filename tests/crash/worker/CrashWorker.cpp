// Runs one bulk change of the program on the bank in $HOME, through its real windows offscreen,
// with dialogs answered Yes. A test kills it part way through and looks at the bank.
//
//     crash_worker OPERATION [PAUSE_AT]
//
// Prints "before DIGEST" once the windows are ready, then "changes N" and "after DIGEST" when
// the change is done; with PAUSE_AT it prints "paused PAUSE_AT" just before that change to
// the bank's files instead and waits to be killed.

#include "BankState.h"
#include "PausingVfs.h"

#include "contents/frmContents.h"
#include "framework/Application.h"
#include "framework/Window.h"
#include "framework/database/Database.h"
#include "framework/media/SpeechRecorder.h"
#include "mainwindow/frmMain.h"
#include "support/TestBank.h"
#include "support/TestResponder.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>
#include <functional>
#include <map>
#include <random>

namespace {

TestResponder responder;

// Memories, numbers and marks spread over the sample bank with a fixed seed, so that every
// bulk change has rows to change and every run changes the same ones.
bool seedBank()
{
    auto db = Database::Connect(BankPath());
    if (!db)
        return false;
    std::mt19937 random(20261213);
    const auto pick = [&](const QStringList& choices) { return choices[int(random() % unsigned(choices.size()))]; };
    Transaction seed(db);
    const int questions = db->SQLSelect(QStringLiteral("SELECT COUNT(*) AS n FROM Questions"))->Field("n").IntegerValue();
    std::vector<int> calls(questions);
    for (int i = 0; i < questions; ++i)
        calls[i] = i + 1;
    std::shuffle(calls.begin(), calls.end(), random);
    bool ok = true;
    for (int id = 1; id <= questions; ++id) {
        ok = ok && db->SQLExecute(
            QStringLiteral("UPDATE Questions SET Call = ?, X = ?, E = ?, Elephant = ?, Snoop = ?, XX = ? WHERE ID = ?"),
            {calls[id - 1], pick({"", "X"}), pick({"", "X"}), pick({"", "X"}), pick({"", "X"}), pick({"", "X"}), id});
    }
    ok = ok && db->SQLExecute(QStringLiteral("UPDATE Mark SET XX = CASE WHEN ID % 3 = 0 THEN 'X' ELSE '' END"));
    ok = ok && db->SQLExecute(QStringLiteral("UPDATE Chapters SET Line = ID * 4"));
    return ok && seed.Commit();
}

frmContents* openHub()
{
    frmContents* hub = frmContents::instance();
    QCoreApplication::processEvents();
    return hub;
}

void choose(frmContents* hub, const QString& chapter)
{
    for (int row = 0; row < hub->List1->ListCount(); ++row) {
        if (hub->List1->List(row) == chapter) {
            hub->List1->SetListIndex(row);
            return;
        }
    }
}

// The main window opened on a chapter ("All": the whole bank) from the hub, its clock and
// counters set to fixed values so that what it stores is the same in every run.
frmMain* launch(const QString& chapter)
{
    frmContents* hub = openHub();
    if (chapter == QStringLiteral("All")) {
        hub->cmdLoadAll->Push();
    } else {
        choose(hub, chapter);
        hub->cmdLoadChapter->Push();
    }
    frmMain* w = frmMain::instance();
    w->lblDate->SetText(QStringLiteral("Sunday, December 13, 2026"));
    w->lblTime->SetText(QStringLiteral("5:40 PM"));
    w->txtTimer2->SetText(QStringLiteral("12:34"));
    w->txtCorrect->SetText(QStringLiteral("3"));
    w->txtIncorrect->SetText(QStringLiteral("1"));
    w->txtScore->SetText(QStringLiteral("1"));   // below every high score
    return w;
}

// A chapter tool's mode entered with a destination typed in; its commit answered Yes.
std::function<void()> chapterMode(PushButton* frmContents::*mode, const QString& source, const QString& destination)
{
    frmContents* hub = openHub();
    choose(hub, source);
    (hub->*mode)->Push();
    hub->txtRename->SetText(destination);
    return [hub] {
        responder.QueueYes();
        responder.QueueYes();
        hub->cmdRename->Push();
    };
}

// Each operation readies its windows and gives back the change itself.
const std::map<QString, std::function<std::function<void()>()>> operations = {
    {"renumber",
     [] {
         frmMain* w = launch(QStringLiteral("All"));
         return [w] { w->ChooseMenuItem(QStringLiteral("RenumberDatabase")); };
     }},
    {"clear-memories",
     [] {
         frmMain* w = launch(QStringLiteral("Airway Management"));
         return [w] {
             responder.QueueYes();
             w->cmdClearMemory->Push();
         };
     }},
    {"chapter-new",
     [] {
         frmContents* hub = openHub();
         hub->cmdNew->Push();
         hub->txtNewChapter->SetText(QStringLiteral("Burn Care"));
         return [hub] { hub->cmdSave->Push(); };
     }},
    {"chapter-delete",
     [] {
         frmContents* hub = openHub();
         choose(hub, QStringLiteral("Bleeding and Shock"));
         return [hub] {
             responder.QueueYes();
             hub->cmdDelete->Push();
         };
     }},
    {"chapter-rename",
     [] { return chapterMode(&frmContents::cmdInput, QStringLiteral("Airway Management"), QStringLiteral("Breathing")); }},
    {"chapter-merge",
     [] {
         return chapterMode(&frmContents::cmdMerge, QStringLiteral("Airway Management"),
                            QStringLiteral("Respiratory Emergencies"));
     }},
    {"chapter-copy",
     [] { return chapterMode(&frmContents::cmdCopy, QStringLiteral("The Human Body"), QStringLiteral("Patient Assessment")); }},
    {"clone",
     [] {
         frmMain* w = launch(QStringLiteral("Cardiovascular Emergencies"));
         return [w] { w->cmdClone->Push(); };
     }},
    {"leave",
     [] {
         frmMain* w = launch(QStringLiteral("Patient Assessment"));
         w->cmdNext->Push();
         return [w] { w->cmdExit->Push(); };
     }},
    {"delete-question",
     [] {
         frmMain* w = launch(QStringLiteral("Musculoskeletal Care"));
         for (int i = 0; i < 3; ++i)
             w->cmdNext->Push();
         return [w] {
             responder.QueueYes();
             w->cmdDelete->Push();
         };
     }},
};

void say(const QByteArray& line)
{
    std::fputs(line.constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv)
{
    Application::Initialize(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    const auto operation = operations.find(args.value(1));
    if (operation == operations.end()) {
        std::fprintf(stderr, "usage: crash_worker OPERATION [PAUSE_AT]\n");
        return 2;
    }
    const long pauseAt = args.value(2).toLong();

    crash::InstallPausingVfs();
    Dialogs::SetResponder(&responder);
    SpeechRecorder speech;
    if (!seedBank()) {
        std::fprintf(stderr, "cannot seed the bank at %s\n", qPrintable(BankPath()));
        return 3;
    }
    const std::function<void()> change = operation->second();
    QCoreApplication::processEvents();
    say("before " + crash::ReadBankState(BankPath()).digest);

    crash::ArmPausingVfs(pauseAt);
    change();
    say("changes " + QByteArray::number(qint64(crash::CountedChanges())));
    say("after " + crash::ReadBankState(BankPath()).digest);

    Window::CloseAll();
    QCoreApplication::processEvents();
    Dialogs::SetResponder(nullptr);
    return 0;
}
