// Runs one bulk change of the program on the bank in $HOME, through its real windows offscreen,
// with dialogs answered Yes. A test kills it part way through and looks at the bank.
//
//     crash_worker OPERATION [PAUSE_AT]
//
// Prints "before DIGEST" once the windows are ready, then "changes N" and "after DIGEST" when
// the change is done; with PAUSE_AT it prints "paused PAUSE_AT" just before that change to
// the bank's files instead and waits to be killed. The answer operations print "answered ID LETTER"
// and stop ("paused 1") at the first sign on screen that the answer was taken.

#include "BankState.h"
#include "PausingVfs.h"

#include "contents/frmContents.h"
#include "framework/Application.h"
#include "framework/Window.h"
#include "framework/database/Database.h"
#include "framework/database/RecordSet.h"
#include "framework/media/SpeechRecorder.h"
#include "mainwindow/frmMain.h"
#include "support/TestBank.h"
#include "support/TestResponder.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QStringList>
#include <QTest>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <random>

#include <unistd.h>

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

void say(const QByteArray& line);

// Stops the worker for good, as a kill finds it, at the first sign on screen that an answer was
// taken: a counter of the score box changed, or the verdict shown.
class FirstSignOfAnAnswer : public QObject {
public:
    explicit FirstSignOfAnAnswer(frmMain* w)
    {
        for (TextField* counter : {w->txtCorrect, w->txtIncorrect, w->txtCount1})
            QObject::connect(qobject_cast<QLineEdit*>(counter->widget()), &QLineEdit::textChanged, this, &stop);
        w->txtSA->widget()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            stop();
        return QObject::eventFilter(watched, event);
    }

private:
    static void stop()
    {
        say("paused 1");
        for (;;)
            ::pause();
    }
};

// The drill of a chapter in one answer mode: a wrong choice clicked (and "Answer" in the mode that
// waits for it). The worker says which question and letter before it clicks.
std::function<void()> answerIn(const QString& mode)
{
    auto db = Database::Connect(BankPath());
    if (!db || !db->SQLExecute(QStringLiteral("UPDATE Settings1 SET state = ?"), {mode})) {
        std::fprintf(stderr, "cannot set the answer mode\n");
        std::exit(3);
    }
    db.reset();
    frmMain* w = launch(QStringLiteral("Airway Management"));
    return [w, mode] {
        RadioButton* wrong = nullptr;
        QString letter;
        const std::pair<RadioButton*, const char*> choices[] = {{w->optA, "A"}, {w->optB, "B"}, {w->optC, "C"}, {w->optD, "D"}};
        for (const auto& [choice, name] : choices) {
            if (!wrong && w->txtAnswer->Text() != QLatin1String(name)) {
                wrong = choice;
                letter = QString::fromLatin1(name);
            }
        }
        say("answered " + w->rs->Field(QStringLiteral("ID")).StringValue().toUtf8() + " " + letter.toUtf8());
        new FirstSignOfAnAnswer(w);
        QTest::mouseClick(wrong->widget(), Qt::LeftButton);
        if (mode == QStringLiteral("Use Answer Button"))
            QTest::mouseClick(w->cmdAnswer2->widget(), Qt::LeftButton);
    };
}

// Each operation readies its windows and gives back the change itself.
const std::map<QString, std::function<std::function<void()>()>> operations = {
    {"answer-use-button", [] { return answerIn(QStringLiteral("Use Answer Button")); }},
    {"answer-bypass", [] { return answerIn(QStringLiteral("Bypass Answer Button")); }},
    {"answer-turbo", [] { return answerIn(QStringLiteral("Turbo-Answer")); }},
    {"answer-dont-tell", [] { return answerIn(QStringLiteral("Don't Tell Me How I'm Doing")); }},
    {"answer-show-correct", [] { return answerIn(QStringLiteral("Show Only Correct Answer")); }},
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
