#include "Measures.h"

#include "Figures.h"
#include "Processes.h"
#include "StatementTrace.h"
#include "Windows.h"

#include "contents/frmContents.h"
#include "framework/Lists.h"
#include "framework/database/Database.h"
#include "framework/database/RunBank.h"
#include "framework/platform/Platform.h"
#include "mainwindow/frmMain.h"
#include "printing/PrintWalk.h"
#include "printing/frmBuild.h"
#include "questions/Position.h"
#include "review/frmRead.h"
#include "support/TestResponder.h"
#include "terms/frmTerms.h"
#include "terms/frmVocab.h"

#include <QAbstractScrollArea>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>

namespace measures {

namespace {

// ---- The bank under measure, generated afresh whenever another size is wanted

struct BankInUse {
    LargeBankSize size{0, 0};
    std::unique_ptr<RawBank> raw;
    bool listStatements = false;
};

BankInUse& bank()
{
    static BankInUse inUse;
    return inUse;
}

[[noreturn]] void fail(const std::string& what)
{
    std::fprintf(stderr, "bench_program: %s\n", what.c_str());
    std::exit(1);
}

void check(bool ok, const std::string& what)
{
    if (!ok)
        fail(what);
}

// The raw connection writes beside the program as the bench's own hand, not as another program:
// the program takes the file as it stands after them for its own.
void rawWrote()
{
    if (const std::shared_ptr<Database> held = runbank::Held())
        held->KnowByItsBytes();
}

// As the program ends: its windows closed and its bank let go, so that a process of the bench's
// own starts as a program on the bank, not as a second copy beside this one.
void endTheRun()
{
    drive::CloseAll();
    runbank::LetGo();
}

void useBank(const LargeBankSize& size)
{
    BankInUse& b = bank();
    if (b.raw && b.size.questions == size.questions && b.size.chapters == size.chapters)
        return;
    // A new file at the path is a new run's bank: the next window opens it.
    endTheRun();
    b.raw.reset();
    const QString path = Platform::BankPath();
    QDir().mkpath(QFileInfo(path).path());
    const std::string error = MakeLargeBank(path.toStdString(), QV_SCHEMA_FILE, size);
    check(error.empty(), "cannot write the bank: " + error);
    b.size = size;
    b.raw = std::make_unique<RawBank>(path.toStdString());
    if (size.questions >= 1000)
        figures::Add("bank file " + std::to_string(size.questions), double(QFileInfo(path).size()) / (1024 * 1024));
}

int perChapter(const LargeBankSize& size)
{
    return (size.questions + size.chapters - 1) / size.chapters;
}

// A different chapter for each repetition, spread over the list.
int chapterRow(int repetition, int chapters)
{
    return (7 + repetition * 97) % chapters;
}

// ---- One timed action: from the click until `done` holds and the screen is painted

struct Timed {
    double program = 0;
    double raw = 0;
};

// With `replay`, the statements the action ran are run again on the raw connection.
Timed timeAction(const std::function<void()>& click, const std::function<bool()>& done, bool replay,
                 const std::string& name = std::string())
{
    if (replay)
        trace::Start();
    const auto start = std::chrono::steady_clock::now();
    click();
    const bool finished = drive::Until(done);
    Timed t;
    t.program = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    const std::vector<TracedStatement> statements = replay ? trace::Stop() : std::vector<TracedStatement>();
    check(finished, "the action did not finish");
    if (replay) {
        t.raw = bank().raw->Replay(statements);
        rawWrote();
    }
    if (replay && bank().listStatements)
        trace::PrintSummary(name, statements);
    return t;
}

bool always()
{
    return true;
}

bool onFirstQuestion()
{
    return drive::MainOnFirstQuestion() != nullptr;
}

void file(benchmark::State& state, const std::string& name, const Timed& t, bool replay)
{
    state.SetIterationTime(t.program / 1000);
    figures::Add(name, t.program);
    if (replay) {
        state.counters["raw_ms"] = t.raw;
        figures::Add(name + " raw", t.raw);
    }
}

void add(const std::string& name, int repetitions, std::function<void(benchmark::State&)> body)
{
    benchmark::RegisterBenchmark(name.c_str(), [body](benchmark::State& state) { body(state); })
        ->UseManualTime()
        ->Iterations(1)
        ->Repetitions(std::max(1, repetitions))
        ->DisplayAggregatesOnly(repetitions > 1)
        ->Unit(benchmark::kMillisecond);
}

// ---- Windows in the state a measure starts from

frmContents* hubAlone()
{
    if (frmMain::exists())
        drive::CloseAll();
    return drive::Hub();
}

frmContents* freshHub()
{
    drive::CloseAll();
    return drive::Hub();
}

frmMain* launchWholeBank()
{
    frmContents* hub = freshHub();
    drive::Click(hub->cmdLoadAll);
    check(drive::Until(onFirstQuestion), "the whole bank did not load");
    return frmMain::instance();
}

frmMain* mainOnWholeBank()
{
    if (frmMain::exists()) {
        frmMain* main = frmMain::instance();
        if (main->Visible() && main->txtK->Text() == QStringLiteral("All"))
            return main;
    }
    return launchWholeBank();
}

// The printing centre's test with answers of the main window's set, into a PDF.
Timed printTestWithAnswers(TestResponder& responder)
{
    frmMain* main = mainOnWholeBank();
    drive::Click(main->cmdBuild);
    check(frmBuild::exists(), "the printing centre did not open");
    frmBuild* centre = frmBuild::instance();
    drive::Click(centre->optAnswers);
    const QString pdf = QDir::home().filePath(QStringLiteral("test.pdf"));
    QFile::remove(pdf);
    responder.Clear();
    responder.QueuePrintToPdf(pdf);
    const Timed t = timeAction([&] { drive::Click(centre->cmdBuild); }, always, false);
    check(QFileInfo(pdf).size() > 0, "the printed test was not written");
    QFile::remove(pdf);
    if (frmBuild::exists())
        drive::Click(frmBuild::instance()->cmdExit);
    drive::Settle();
    return t;
}

QString wholeBankText(const LargeBankSize& size)
{
    return QString::number(size.questions);
}

// ---- The drill on the whole bank: every step at the first, the middle and the last position

const char* const kStands[] = {"first", "middle", "last"};

// A position near the first, the middle or the last of n; offset keeps repeated measures apart.
int standPosition(int stand, int n, int offset)
{
    const int at[] = {1 + offset, n / 2 + offset, n - offset};
    return std::clamp(at[stand], 1, n);
}

// Stands the main window on a position of its set, with no choice ticked (set-up, not timed).
void standAt(frmMain* main, int position)
{
    main->rs->MoveFirst();
    for (int row = 1; row < position; ++row)
        main->rs->MoveNext();
    questions::StandOn(*main, position);
    main->UpdateDisplay();
    for (RadioButton* choice : {main->optA, main->optB, main->optC, main->optD})
        choice->SetValue(false);
    drive::Settle();
}

struct AnswerMeasure {
    const char* mode;
    const char* menuItem;
    bool answerButton;   // the click is followed by "Answer"
};
const AnswerMeasure kAnswerModes[] = {
    {"Use Answer Button", "mnuUserAnswerButton", true},
    {"Bypass Answer Button", "mnuBipassAnswerButton", false},
    {"Turbo-Answer", "OptionsTurboAnswer", false},
    {"Don't Tell Me How I'm Doing", "OptionsDontTell", false},
    {"Show Only Correct Answer", "OptionShowCorrect", false},
};

struct MoveMeasure {
    const char* name;
    PushButton* frmMain::*button;
};
const MoveMeasure kMoves[] = {
    {">Next>", &frmMain::cmdNext}, {"<Back<", &frmMain::cmdPrevious},
    {"First", &frmMain::cmdFirst}, {"Last", &frmMain::cmdLast},
};

std::string answerName(const AnswerMeasure& m, int stand)
{
    return std::string("answer, ") + m.mode + ", " + kStands[stand];
}

std::string moveName(const MoveMeasure& m, int stand)
{
    return std::string(m.name) + ", " + kStands[stand];
}

// Where a move starts from so that it moves: Next not from the last, Back not from the first.
int moveStart(const MoveMeasure& m, int stand, int n)
{
    const int p = standPosition(stand, n, 0);
    if (m.button == &frmMain::cmdNext)
        return std::min(p, n - 1);
    if (m.button == &frmMain::cmdPrevious)
        return std::max(p, 2);
    return p;
}

int expectedAfter(const MoveMeasure& m, int start, int n)
{
    if (m.button == &frmMain::cmdNext)
        return start + 1;
    if (m.button == &frmMain::cmdPrevious)
        return start - 1;
    return m.button == &frmMain::cmdFirst ? 1 : n;
}

// The main window open on the whole bank with the hub beside it, showing the wrongly answered
// questions of the whole bank, as a pick from the hub's list leaves them.
frmMain* mainBesideHubOnWholeBank(frmContents*& hub)
{
    hub = frmContents::instance();
    if (frmMain::exists() && hub->Visible() && frmMain::instance()->Visible()
        && frmMain::instance()->txtK->Text() == QStringLiteral("All") && hub->txtK->Text() == QStringLiteral("All"))
        return frmMain::instance();
    hub = freshHub();
    drive::Click(hub->Reset);   // "Find All"
    check(hub->List2->ListCount() > 0, "the hub lists no wrongly answered question");
    drive::DoubleClickRow(hub->List2, 0);
    check(drive::Until([] { return frmMain::exists() && frmMain::instance()->Visible(); }),
          "the hub's pick did not open the main window");
    return frmMain::instance();
}


// ---- Rows other commands walk: Saved Sessions, glossary terms, the words of the vocabulary test

constexpr int kSavedSessions = 50;
constexpr int kTerms = 5000;

// Sessions 1 to 49 of a run of questions each, and session 50 of the whole bank saved at its
// last question: the list reads every row, the load and the review walk the whole bank.
void storeSessions(const LargeBankSize& size)
{
    RawBank& raw = *bank().raw;
    raw.Execute("DELETE FROM Clone");
    const int run = std::max(1, size.questions / kSavedSessions);
    const std::string columns = "INSERT INTO Clone (Date, Time, Question, Answer, QNUM, A, B, C, D, Chapter, "
                                "Picture, Call, Memo, Right, Wrong, Bookmark, Score, Video, Teach, MarkLast) "
                                "SELECT 'Monday, December 14, 2026', '9:00:00 AM', Question, Answer, QNUM, A, B, C, D, "
                                "Chapter, Picture, Call, Memo, '3', '1', ";
    raw.Execute("BEGIN");
    for (int session = 1; session < kSavedSessions; ++session)
        raw.Execute(columns + "'" + std::to_string(session) + "', '75', Video, Teach, "
                    "(SELECT Call FROM Questions WHERE ID = " + std::to_string((session - 1) * run + 1) + ") "
                    "FROM Questions WHERE ID > " + std::to_string((session - 1) * run) + " AND ID <= "
                    + std::to_string(session * run) + " ORDER BY ID");
    raw.Execute(columns + "'" + std::to_string(kSavedSessions) + "', '75', Video, Teach, "
                "(SELECT Call FROM Questions ORDER BY ID DESC LIMIT 1) FROM Questions ORDER BY ID");
    raw.Execute("COMMIT");
    rawWrote();
}

void storeTerms()
{
    const std::string numbers = "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < "
                                + std::to_string(kTerms) + ") ";
    RawBank& raw = *bank().raw;
    raw.Execute("DELETE FROM Terms; DELETE FROM Vocab");
    // In no order, as a glossary grows; the windows sort them.
    raw.Execute(numbers + "INSERT INTO Terms (terms, def, chapter) SELECT 'term ' || ((i * 7919) % "
                + std::to_string(kTerms) + ") || ' of the glossary', "
                "'The definition of a term, as long as a textbook gives it: ' || hex(randomblob(60)), "
                "'Chapter 001 - Topics' FROM n");
    raw.Execute(numbers + "INSERT INTO Vocab (Terms, Def, Extra) SELECT terms, def, '' FROM Terms");
    rawWrote();
}

// The saved-session panel open over the main window, as "R" opens it (set-up, not timed).
void openSessionPanel(frmMain* main)
{
    if (!main->CanRecall->Visible())
        drive::Click(main->cmdRecall);
    check(main->List2->ListCount() > 0, "the saved-session panel lists nothing");
}

void closeSessionPanel(frmMain* main)
{
    if (main->CanRecall->Visible())
        drive::Click(main->cmdCancel2);
}

// A fresh main window on the whole bank, its saved-session panel open on the session of the
// whole bank, and "Yes" ready for "Load" to ask (set-up, not timed).
frmMain* wholeBankSessionChosen(TestResponder& responder)
{
    frmMain* main = launchWholeBank();
    openSessionPanel(main);
    drive::ClickRow(main->List2, kSavedSessions - 1);
    responder.Clear();
    responder.QueueYes();
    return main;
}

// The review over the main window, from "Review", until it shows its text.
Timed openReview(frmMain* main, const std::string& name)
{
    const Timed t = timeAction([&] { drive::Click(main->cmdReview1); },
                               [] { return frmRead::exists() && frmRead::instance()->Visible(); }, false, name);
    check(!frmRead::instance()->txtRead->Text().isEmpty(), "the review shows no text");
    drive::Click(frmRead::instance()->cmdExit);
    drive::Settle();
    return t;
}


// ---- Drags across the longest texts the program shows

// The one chapter of the drag's bank is five times the bank's questions: 100,000 by default.
int dragChapter(const LargeBankSize& size)
{
    return 5 * size.questions;
}
constexpr int kDragMoves = 60;
constexpr int kLongQuestion = 50000;   // characters of the chapter's first question

// A drag of kDragMoves moves across the text area's or the list's view, from its top left to near its bottom
// right, filed as the milliseconds of all its moves and of its slowest.
void dragAcross(benchmark::State& state, Control* area, const std::string& name)
{
    QWidget* view = static_cast<QAbstractScrollArea*>(area->widget())->viewport();
    const std::vector<double> moves =
        drive::Drag(view, QPoint(4, 4), QPoint(view->width() * 3 / 4, view->height() * 3 / 4), kDragMoves);
    double total = 0;
    for (double ms : moves)
        total += ms;
    state.SetIterationTime(total / 1000);
    figures::Add(name, total);
    figures::Add(name + " slowest", *std::max_element(moves.begin(), moves.end()));
    state.counters["moves_per_s"] = kDragMoves * 1000 / std::max(total, 0.001);
}

// The drag's bank: one chapter whose first question is a long one, loaded in the main window.
frmMain* mainOnTheDragChapter(const LargeBankSize& size)
{
    useBank({dragChapter(size), 1});
    std::string question;
    for (int word = 0; int(question.size()) < kLongQuestion; ++word)
        question += "word" + std::to_string(word % 97) + " ";
    bank().raw->Execute("UPDATE Questions SET Question = '" + question + "' WHERE ID = 1");
    rawWrote();
    frmContents* hub = freshHub();
    drive::ClickRow(hub->List1, 0);
    drive::Click(hub->cmdLoadChapter);
    check(drive::Until(onFirstQuestion), "the drag's chapter did not load");
    frmMain* main = frmMain::instance();
    check(main->txtQuestion->Text().size() >= kLongQuestion, "the main window does not show the long question");
    return main;
}

}  // namespace

void Register(const BenchOptions& o, TestResponder& responder)
{
    const LargeBankSize large = o.size;
    const int reps = o.repetitions;
    bank().listStatements = o.statements;

    add("hub Find All", reps, [=](benchmark::State& state) {
        useBank(large);
        frmContents* hub = hubAlone();
        for (auto _ : state) {
            drive::ClickRow(hub->List1, chapterRow(figures::Count("hub Find All"), large.chapters));
            const Timed t = timeAction([&] { drive::Click(hub->Reset); }, always, true, "hub Find All");
            check(hub->txtK->Text() == QStringLiteral("All"), "Find All did not choose the whole bank");
            check(hub->txtN->Text() == QString::number(large.questions / 10), "Find All did not list the wrong answers");
            file(state, "hub Find All", t, true);
        }
    });

    add("hub chapter choice", reps, [=](benchmark::State& state) {
        useBank(large);
        frmContents* hub = hubAlone();
        for (auto _ : state) {
            // A click on the row already chosen chooses nothing.
            int row = chapterRow(figures::Count("hub chapter choice") + 1, large.chapters);
            if (row == hub->List1->ListIndex())
                row = (row + 1) % large.chapters;
            const Timed t = timeAction([&] { drive::ClickRow(hub->List1, row); }, always, true, "hub chapter choice");
            check(hub->txtK->Text() == hub->List1->List(row), "the chapter was not chosen");
            file(state, "hub chapter choice", t, true);
        }
    });

    // The hub opening as "Launch Program" opens it: its chapter list and the statistics of its
    // chapter filter.
    add("hub opening", reps, [=](benchmark::State& state) {
        useBank(large);
        for (auto _ : state) {
            drive::CloseAll();
            const Timed t = timeAction([&] { frmContents::instance()->Show(); },
                                       [] { return frmContents::exists() && frmContents::instance()->Visible(); },
                                       true, "hub opening");
            check(!frmContents::instance()->txtN->Text().isEmpty(), "the hub opened without its statistics");
            file(state, "hub opening", t, true);
        }
    });

    // A bank from before the index gets it at the run's first opening, the first window of a
    // start-up that needs the bank: timed in a process of its own, the bank without its index.
    add("first opening of a bank without the index", reps, [=](benchmark::State& state) {
        useBank(large);
        for (auto _ : state) {
            endTheRun();
            bank().raw->Execute("DROP INDEX IF EXISTS QuestionsByChapter");
            const double ms = processes::RunForFigure(o.self, {QStringLiteral("--first-opening")},
                                                      QProcessEnvironment::systemEnvironment(),
                                                      QStringLiteral("first-opening"));
            check(ms > 0, "the first opening did not report its time");
            check(bank().raw->HasRow("SELECT 1 FROM sqlite_master WHERE name = 'QuestionsByChapter'"),
                  "the first opening did not build the index");
            file(state, "first opening of a bank without the index", {ms, 0}, false);
        }
    });

    add("Load Chapter", reps, [=](benchmark::State& state) {
        useBank(large);
        const auto loadChapter = [&](int row) {
            frmContents* hub = freshHub();
            drive::ClickRow(hub->List1, chapterRow(row, large.chapters));
            const Timed t = timeAction([&] { drive::Click(hub->cmdLoadChapter); }, onFirstQuestion, true,
                                       "Load Chapter");
            check(frmMain::instance()->txtCount->Text() == QString::number(perChapter(large)),
                  "Load Chapter did not load the chapter");
            return t;
        };
        // The first main window of a process also pays for Qt's first use of its kinds of control
        // and the skin's pictures, as the one-question opening, measured warm, does not: it is
        // reported on its own, and the runs compared with the goal come after it.
        if (!figures::Has("Load Chapter, first main window of the process"))
            figures::Add("Load Chapter, first main window of the process", loadChapter(large.chapters - 1).program);
        for (auto _ : state)
            file(state, "Load Chapter", loadChapter(figures::Count("Load Chapter")), true);
    });

    add("Load All Chapters", reps, [=](benchmark::State& state) {
        useBank(large);
        for (auto _ : state) {
            frmContents* hub = freshHub();
            const Timed t = timeAction([&] { drive::Click(hub->cmdLoadAll); }, onFirstQuestion, true,
                                       "Load All Chapters");
            check(frmMain::instance()->txtCount->Text() == wholeBankText(large),
                  "Load All Chapters did not load the whole bank");
            file(state, "Load All Chapters", t, true);
        }
    });

    // Answers and moves on the whole bank, where the position marks are longest, at its first,
    // middle and last positions; every answer lands on a position not yet counted.
    const int moves = std::max(10, 5 * reps);
    for (int m = 0; m < int(std::size(kAnswerModes)); ++m) {
        for (int stand = 0; stand < 3; ++stand) {
            const AnswerMeasure mode = kAnswerModes[m];
            const std::string name = answerName(mode, stand);
            add(name, moves, [=](benchmark::State& state) {
                useBank(large);
                frmMain* main = mainOnWholeBank();
                if (main->txtOption->Text() != QLatin1String(mode.mode))
                    main->ChooseMenuItem(QLatin1String(mode.menuItem));
                check(main->txtOption->Text() == QLatin1String(mode.mode), "the answer mode was not chosen");
                for (auto _ : state) {
                    standAt(main, standPosition(stand, large.questions, m * moves + figures::Count(name)));
                    const int counted = main->txtCount1->Text().toInt();
                    const Timed t = timeAction(
                        [&] {
                            drive::Click(main->optA);
                            if (mode.answerButton)
                                drive::Click(main->cmdAnswer2);
                        },
                        always, false);
                    check(main->txtCount1->Text().toInt() == counted + 1, "the answer was not counted once");
                    file(state, name, t, false);
                }
            });
        }
    }
    for (const MoveMeasure& move : kMoves) {
        for (int stand = 0; stand < 3; ++stand) {
            const std::string name = moveName(move, stand);
            add(name, moves, [=](benchmark::State& state) {
                useBank(large);
                frmMain* main = mainOnWholeBank();
                const int start = moveStart(move, stand, large.questions);
                for (auto _ : state) {
                    standAt(main, start);
                    const Timed t = timeAction([&] { drive::Click(main->*move.button); }, always, false);
                    check(main->txtSet->Text().toInt() == expectedAfter(move, start, large.questions),
                          move.name + std::string(" did not move where it should"));
                    file(state, name, t, false);
                }
            });
        }
    }

    // The hub's pick of the last wrongly answered question of the whole bank, from the first.
    add("hub pick", reps, [=](benchmark::State& state) {
        useBank(large);
        for (auto _ : state) {
            frmContents* hub = nullptr;
            frmMain* main = mainBesideHubOnWholeBank(hub);
            drive::Click(main->cmdFirst);
            const int row = hub->List2->ListCount() - 2;   // each question is followed by an empty row
            const QString question = hub->List2->List(row);
            const Timed t = timeAction([&] { drive::DoubleClickRow(hub->List2, row); }, always, true, "hub pick");
            check(main->txtQuestion->Text() == question && main->txtSet->Text().toInt() > large.questions - 10,
                  "the hub's pick did not show the question");
            file(state, "hub pick", t, true);
        }
    });

    // "Resume Test" with the main window open beside the hub at the last question of the whole bank.
    add("Resume Test", reps, [=, &responder](benchmark::State& state) {
        useBank(large);
        for (auto _ : state) {
            frmContents* hub = nullptr;
            // "Resume Test" resumes the session stored before it, after storing the drill open
            // beside the hub: both are the whole bank at its last question, so the stored session
            // is made so first ("Exit" stores it), then a drill is opened there again.
            frmMain* main = mainBesideHubOnWholeBank(hub);
            drive::Click(main->cmdLast);
            drive::Click(main->cmdExit);
            check(drive::Until([] { return !frmMain::exists() || !frmMain::instance()->Visible(); }),
                  "Exit did not leave the drill");
            drive::Click(mainBesideHubOnWholeBank(hub)->cmdLast);
            responder.Clear();
            responder.QueueYes();
            const auto resumedAtLast = [&] {
                frmMain* main = frmMain::exists() ? frmMain::instance() : nullptr;
                return main && main->Visible() && main->txtSet->Text() == wholeBankText(large);
            };
            const Timed t = timeAction([&] { drive::Click(hub->cmdReLoad); }, resumedAtLast, true, "Resume Test");
            check(frmMain::instance()->txtCall->Text() == wholeBankText(large),
                  "Resume Test did not show the last question");
            file(state, "Resume Test", t, true);
        }
    });


    // The saved-session panel with 50 Saved Sessions: listing them, loading the one of the whole
    // bank (its last question found again), the review of that loaded session from its first
    // question, and "Delete All".
    add("saved-session list", reps, [=](benchmark::State& state) {
        useBank(large);
        storeSessions(large);
        frmMain* main = mainOnWholeBank();
        for (auto _ : state) {
            closeSessionPanel(main);
            const Timed t = timeAction([&] { drive::Click(main->cmdRecall); }, always, true, "saved-session list");
            check(main->List2->ListCount() == kSavedSessions, "the panel did not list every session");
            file(state, "saved-session list", t, true);
        }
        closeSessionPanel(main);
    });

    add("saved-session load", reps, [=, &responder](benchmark::State& state) {
        useBank(large);
        storeSessions(large);
        for (auto _ : state) {
            frmMain* main = wholeBankSessionChosen(responder);
            const Timed t = timeAction([&] { drive::Click(main->cmdLoad); }, always, true, "saved-session load");
            check(main->txtCall->Text() == wholeBankText(large) && main->txtCount->Text() == wholeBankText(large),
                  "the session of the whole bank did not load at its last question");
            file(state, "saved-session load", t, true);
        }
    });

    add("review text, whole bank", reps, [=, &responder](benchmark::State& state) {
        useBank(large);
        storeSessions(large);
        for (auto _ : state) {
            frmMain* main = wholeBankSessionChosen(responder);
            drive::Click(main->cmdLoad);
            drive::Click(main->cmdFirst);
            file(state, "review text, whole bank", openReview(main, "review text, whole bank"), false);
        }
    });

    add("Delete All", reps, [=, &responder](benchmark::State& state) {
        useBank(large);
        frmMain* main = mainOnWholeBank();
        for (auto _ : state) {
            storeSessions(large);
            closeSessionPanel(main);
            openSessionPanel(main);
            responder.Clear();
            responder.QueueYes();
            const Timed t = timeAction([&] { drive::Click(main->cmdDeleteAll); }, always, false);
            check(main->List2->ListCount() == 0, "Delete All left sessions listed");
            file(state, "Delete All", t, false);
        }
        closeSessionPanel(main);
    });

    // The glossary and the vocabulary test builder over 5,000 terms and a test of 5,000 words.
    add("glossary opening", reps, [=](benchmark::State& state) {
        useBank(large);
        storeTerms();
        for (auto _ : state) {
            frmContents* hub = freshHub();
            const Timed t = timeAction([&] { drive::Click(hub->cmdTerms); },
                                       [] { return frmTerms::exists() && frmTerms::instance()->Visible(); }, true,
                                       "glossary opening");
            check(frmTerms::instance()->List1->ListCount() == kTerms, "the glossary did not list every term");
            file(state, "glossary opening", t, true);
        }
    });

    add("test builder opening", reps, [=](benchmark::State& state) {
        useBank(large);
        storeTerms();
        for (auto _ : state) {
            drive::Click(freshHub()->cmdTerms);
            check(frmTerms::exists(), "the glossary did not open");
            const Timed t = timeAction([&] { drive::Click(frmTerms::instance()->cmdCreate); },
                                       [] { return frmVocab::exists() && frmVocab::instance()->Visible(); }, true,
                                       "test builder opening");
            check(frmVocab::instance()->List1->ListCount() == kTerms && frmVocab::instance()->List2->ListCount() == kTerms,
                  "the test builder did not list every term and word");
            file(state, "test builder opening", t, true);
        }
    });

    // "CL" with the whole bank loaded: every row of the set becomes a row of a new Saved Session,
    // beside raw SQLite inserting the same rows.
    add("CL", reps, [=, &responder](benchmark::State& state) {
        useBank(large);
        frmMain* main = mainOnWholeBank();
        for (auto _ : state) {
            bank().raw->Execute("DELETE FROM Clone");
            rawWrote();
            responder.Clear();
            // Untraced: the trace of 20,000 inserts would cost more than they do. Raw SQLite inserts
            // the rows written again, as one transaction with one compiled statement.
            Timed t = timeAction([&] { drive::Click(main->cmdClone); }, always, false);
            check(responder.Texts().contains(QStringLiteral("Cloning Operation Completed")), "CL did not save");
            t.raw = bank().raw->InsertAgain("Clone", "SELECT Date, Time, Question, Answer, QNUM, A, B, C, D, Chapter, "
                                                     "Picture, Call, Memo, Right, Wrong, Bookmark, Score, Video, Teach, "
                                                     "MarkLast FROM Clone ORDER BY ID");
            rawWrote();
            file(state, "CL", t, true);
        }
        bank().raw->Execute("DELETE FROM Clone");
        rawWrote();
    });

    if (o.wholePrintRuns > 0)
        add("printed test with answers, whole bank", o.wholePrintRuns, [=, &responder](benchmark::State& state) {
            useBank(large);
            for (auto _ : state)
                file(state, "printed test with answers, whole bank", printTestWithAnswers(responder),
                     false);
        });

    // Whole processes on the large bank: the memory of a bench process holding the main window, and
    // the start-up of the program beside that of a bare Qt program.
    add("resident memory", 1, [=](benchmark::State& state) {
        useBank(large);
        endTheRun();
        for (auto _ : state) {
            const auto start = std::chrono::steady_clock::now();
            for (const char* scope : {"chapter", "all"}) {
                const double mb = processes::RunForFigure(o.self, {QStringLiteral("--resident"), QLatin1String(scope)},
                                                          QProcessEnvironment::systemEnvironment(),
                                                          QStringLiteral("resident"));
                check(mb > 0, std::string("the memory probe on ") + scope + " failed");
                figures::Add(std::string("resident ") + scope, mb);
                state.counters[std::string("MB_") + scope] = mb;
            }
            state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        }
    });

    add("start to the splash shown", 1, [=](benchmark::State& state) {
        useBank(large);
        endTheRun();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        if (!o.display.isEmpty()) {
            environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
            environment.insert(QStringLiteral("DISPLAY"), o.display);
        }
        for (auto _ : state) {
            // One start of each first, as a user's machine has started them before (font and
            // media caches, the files in memory); then the two alternate.
            processes::StartToShown(QStringLiteral(QV_PROGRAM), environment);
            processes::StartToShown(QStringLiteral(QV_BARE_WINDOW), environment);
            for (int run = 0; run < o.startRuns; ++run) {
                const double program = processes::StartToShown(QStringLiteral(QV_PROGRAM), environment);
                const double bare = processes::StartToShown(QStringLiteral(QV_BARE_WINDOW), environment);
                check(program > 0 && bare > 0, "a start-up did not report its window shown");
                figures::Add("splash shown", program);
                figures::Add("bare window shown", bare);
            }
            state.SetIterationTime(figures::Median("splash shown") / 1000);
            state.counters["bare_ms"] = figures::Median("bare window shown");
        }
    });

    add("open on a bank of one question", reps, [=](benchmark::State& state) {
        useBank({1, 1});
        for (auto _ : state) {
            frmContents* hub = freshHub();
            const Timed t = timeAction([&] { drive::Click(hub->cmdLoadAll); }, onFirstQuestion, true,
                                       "open on a bank of one question");
            file(state, "open on a bank of one question", t, true);
        }
    });

    add("printed test with answers, 1,000 questions", reps, [=, &responder](benchmark::State& state) {
        useBank({1000, std::max(1, 1000 / perChapter(large))});
        for (auto _ : state)
            file(state, "printed test with answers, 1,000 questions", printTestWithAnswers(responder), false);
    });

    // The same print the way the prints once read their rows: each shown in the main window.
    add("printed test with answers, 1,000 questions, through the display", reps, [=, &responder](benchmark::State& state) {
        useBank({1000, std::max(1, 1000 / perChapter(large))});
        printing::SetWalk::SetReading(printing::SetWalk::Reading::ThroughDisplay);
        for (auto _ : state)
            file(state, "printed test with answers, 1,000 questions, through the display",
                 printTestWithAnswers(responder), false);
        printing::SetWalk::SetReading(printing::SetWalk::Reading::FromRows);
    });

    // The review of one chapter of 2,000 questions, in a bank of the same size in chapters of 2,000.
    add("review text, 2,000-question chapter", reps, [=](benchmark::State& state) {
        const LargeBankSize chapters2000{large.questions, std::max(1, large.questions / 2000)};
        useBank(chapters2000);
        for (auto _ : state) {
            frmContents* hub = freshHub();
            drive::ClickRow(hub->List1, figures::Count("review text, 2,000-question chapter") % chapters2000.chapters);
            drive::Click(hub->cmdLoadChapter);
            check(drive::Until(onFirstQuestion), "the chapter did not load");
            file(state, "review text, 2,000-question chapter",
                 openReview(frmMain::instance(), "review text, 2,000-question chapter"), false);
        }
    });

    // Drags of 60 moves, each handled as the window system gives it: across the main window's
    // long question, across the review of the chapter right after it shows, and across the
    // glossary's list.
    add("drag across a long question", reps, [=](benchmark::State& state) {
        for (auto _ : state)
            dragAcross(state, mainOnTheDragChapter(large)->txtQuestion, "drag across a long question");
    });
    add("drag across the review of a long chapter", reps, [=](benchmark::State& state) {
        for (auto _ : state) {
            frmMain* main = mainOnTheDragChapter(large);
            drive::Click(main->cmdReview1);
            check(drive::Until([] { return frmRead::exists() && frmRead::instance()->Visible(); }),
                  "the review did not open");
            dragAcross(state, frmRead::instance()->txtRead, "drag across the review of a long chapter");
            check(!frmRead::instance()->txtRead->SelText().isEmpty(), "the drag chose nothing in the review");
        }
    });
    add("drag across the glossary's list", reps, [=](benchmark::State& state) {
        useBank(large);
        storeTerms();
        for (auto _ : state) {
            drive::Click(freshHub()->cmdTerms);
            check(frmTerms::exists() && frmTerms::instance()->List1->ListCount() == kTerms,
                  "the glossary did not list every term");
            dragAcross(state, frmTerms::instance()->List1, "drag across the glossary's list");
        }
    });
}

int FirstOpeningProbe()
{
    const Timed t = timeAction([] { frmContents::instance()->Show(); },
                               [] { return frmContents::exists() && frmContents::instance()->Visible(); }, false);
    if (frmContents::instance()->txtN->Text().isEmpty())
        return 1;
    std::printf("first-opening %.1f\n", t.program);
    std::fflush(stdout);
    std::_Exit(0);
}

int ResidentProbe(const QString& scope)
{
    frmContents* hub = drive::Hub();
    if (scope == QStringLiteral("chapter")) {
        drive::ClickRow(hub->List1, 0);
        drive::Click(hub->cmdLoadChapter);
    } else {
        drive::Click(hub->cmdLoadAll);
    }
    if (!drive::Until(onFirstQuestion))
        return 1;
    std::printf("resident %.1f\n", processes::ResidentMegabytes());
    std::fflush(stdout);
    std::_Exit(0);
}

}  // namespace measures

namespace measures {

namespace {

using figures::Duration;
using figures::Line;
using figures::Median;
using figures::Ratio;

std::string met(bool ok)
{
    return ok ? " (met)" : " (NOT met)";
}

std::string megabytes(double mb)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.0f MB", mb);
    return text;
}

std::string thousands(int n)
{
    std::string text = std::to_string(n);
    for (int i = int(text.size()) - 3; i > 0; i -= 3)
        text.insert(size_t(i), ",");
    return text;
}

// A read beside raw SQLite, held to at most 3x raw plus `allowance` milliseconds.
void againstRaw(std::vector<Line>& lines, const std::string& what, const std::string& measure, double allowance,
                const std::string& allowanceText)
{
    if (!figures::Has(measure))
        return;
    const double program = Median(measure);
    const double raw = Median(measure + " raw");
    std::string goal = "<= 3x raw" + allowanceText;
    if (!allowanceText.empty())
        goal += " = " + Duration(3 * raw + allowance);
    lines.push_back({what, Duration(program), Duration(raw), Ratio(program / std::max(raw, 0.001)),
                     goal + met(program <= 3 * raw + allowance)});
}

}  // namespace

void PrintTable(const BenchOptions& o)
{
    std::vector<Line> lines;
    const std::string questions = thousands(o.size.questions);
    const int chapterSize = perChapter(o.size);

    againstRaw(lines, "hub \"Find All\" (whole-bank statistics, " + thousands(o.size.questions / 10) + " wrong listed)",
               "hub Find All", 0, "");
    againstRaw(lines, "hub chapter choice (one chapter's statistics)", "hub chapter choice", 0, "");
    againstRaw(lines, "hub opening (chapter list and statistics)", "hub opening", 0, "");
    const double fixed = Median("open on a bank of one question");
    const std::string plusFixed = figures::Has("open on a bank of one question") ? " + one-question open" : "";
    againstRaw(lines, "\"Load All Chapters\" (until question 1 shows)", "Load All Chapters", fixed, plusFixed);
    againstRaw(lines, "\"Load Chapter\" (one chapter of " + std::to_string(chapterSize) + ")", "Load Chapter", fixed,
               plusFixed);
    if (figures::Has("Load Chapter, first main window of the process"))
        lines.push_back({"\"Load Chapter\", the first main window of the process",
                         Duration(Median("Load Chapter, first main window of the process")), "", "", "reported"});
    if (figures::Has("open on a bank of one question")) {
        const double raw = Median("open on a bank of one question raw");
        lines.push_back({"main window opened on a bank of one question (fixed cost)", Duration(fixed), Duration(raw),
                         Ratio(fixed / std::max(raw, 0.001)), "reported"});
    }
    // Each step at the first, middle and last position, held to 16 ms at each.
    auto alongTheSet = [&](const std::string& what, const std::function<std::string(int)>& measure) {
        if (!figures::Has(measure(0)))
            return;
        std::string program;
        bool ok = true;
        for (int stand = 0; stand < 3; ++stand) {
            const double ms = Median(measure(stand));
            program += (stand ? " / " : "") + Duration(ms);
            ok = ok && ms < 16;
        }
        lines.push_back({what + " (whole bank; first / middle / last)", program, "", "", "< 16 ms each" + met(ok)});
    };
    for (const AnswerMeasure& mode : kAnswerModes)
        alongTheSet(std::string("answer, \"") + mode.mode + "\"" + (mode.answerButton ? " (click and \"Answer\")" : ""),
                    [&](int stand) { return answerName(mode, stand); });
    for (const MoveMeasure& move : kMoves)
        alongTheSet(std::string("\"") + move.name + "\"", [&](int stand) { return moveName(move, stand); });
    if (figures::Has("hub pick")) {
        const double ms = Median("hub pick");
        const double raw = Median("hub pick raw");
        lines.push_back({"hub pick of the last wrongly answered question (" + questions + ", main window open)",
                         Duration(ms), Duration(raw), Ratio(ms / std::max(raw, 0.001)), "< 50 ms" + met(ms < 50)});
    }
    againstRaw(lines, "\"Resume Test\" at the last question (" + questions + ", main window open)", "Resume Test", 50,
               " + 50 ms");
    // Commands that walk rows, each held to a second ("CL" to 3x raw SQLite as well); raw SQLite
    // beside the others is shown for comparison.
    auto withinASecond = [&](const std::string& what, const std::string& measure, bool threeTimesRaw = false) {
        if (!figures::Has(measure))
            return;
        const double ms = Median(measure);
        const bool besideRaw = figures::Has(measure + " raw");
        const double raw = besideRaw ? Median(measure + " raw") : 0;
        const bool ok = ms <= 1000 && (!threeTimesRaw || ms <= 3 * raw);
        lines.push_back({what, Duration(ms), besideRaw ? Duration(raw) : "",
                         besideRaw ? Ratio(ms / std::max(raw, 0.001)) : "",
                         (threeTimesRaw ? "<= 1 s and <= 3x raw" : "<= 1 s") + met(ok)});
    };
    if (figures::Has("first opening of a bank without the index")) {
        const double ms = Median("first opening of a bank without the index");
        lines.push_back({"first hub opening of a process, bank without the index (built then)", Duration(ms), "", "",
                         ms <= 1000 ? "<= 1 s (met)" : "over 1 s: the hub should say it prepares the bank"});
    }
    withinASecond("\"CL\" (the whole bank saved as a session, " + questions + " rows)", "CL", true);
    const int sessionRows = 2 * o.size.questions - o.size.questions / kSavedSessions;
    withinASecond("saved-session list (" + std::to_string(kSavedSessions) + " sessions, " + thousands(sessionRows) + " rows)",
                  "saved-session list");
    withinASecond("saved-session load (the whole bank's, at its last question)", "saved-session load");
    withinASecond("review text, whole bank (a loaded session)", "review text, whole bank");
    withinASecond("review text, 2,000-question chapter", "review text, 2,000-question chapter");
    withinASecond("\"Delete All\" of the saved sessions", "Delete All");
    // A drag keeps up with the pointer when each move is handled within a frame of the screen.
    auto drag = [&](const std::string& what, const std::string& measure) {
        if (!figures::Has(measure))
            return;
        const double perSecond = kDragMoves * 1000 / std::max(Median(measure), 0.001);
        const double slowest = Median(measure + " slowest");
        char moves[64];
        std::snprintf(moves, sizeof moves, "%.0f moves a second", perSecond);
        lines.push_back({what, moves, "slowest move " + Duration(slowest), "",
                         "slowest <= 16 ms" + met(slowest <= 16)});
    };
    drag("drag of " + std::to_string(kDragMoves) + " moves across a question of " + thousands(kLongQuestion)
             + " characters", "drag across a long question");
    drag("drag of " + std::to_string(kDragMoves) + " moves across the glossary's list of " + thousands(kTerms)
             + " terms", "drag across the glossary's list");
    drag("drag of " + std::to_string(kDragMoves) + " moves across the review of a chapter of "
             + thousands(dragChapter(o.size)) + " questions, as it shows", "drag across the review of a long chapter");
    withinASecond("glossary opening (" + thousands(kTerms) + " terms)", "glossary opening");
    withinASecond("test builder opening (" + thousands(kTerms) + " terms, " + thousands(kTerms) + " words)",
                  "test builder opening");

    auto print = [&](const std::string& what, const std::string& measure, int count) {
        if (!figures::Has(measure))
            return;
        const double ms = Median(measure);
        // At least 1,000 questions a second.
        const double allowed = 1.0 * count;
        char perQuestion[48];
        std::snprintf(perQuestion, sizeof perQuestion, "%.2f ms a question", ms / count);
        lines.push_back({what, Duration(ms), perQuestion, "", "<= " + Duration(allowed) + met(ms <= allowed)});
    };
    print("printed test with answers, 1,000 questions, to PDF", "printed test with answers, 1,000 questions", 1000);
    if (figures::Has("printed test with answers, 1,000 questions, through the display"))
        lines.push_back({"the same, each row shown in the main window as the prints once did",
                         Duration(Median("printed test with answers, 1,000 questions, through the display")), "",
                         "", "reported"});
    print("printed test with answers, whole bank (" + questions + "), to PDF",
          "printed test with answers, whole bank", o.size.questions);
    if (figures::Has("resident chapter")) {
        const double file = Median("bank file " + std::to_string(o.size.questions));
        const std::string fileText = "bank file " + megabytes(file);
        lines.push_back({"resident memory, main window on one chapter", megabytes(Median("resident chapter")),
                         fileText, "", "reported"});
        const double all = Median("resident all");
        lines.push_back({"resident memory, main window on the whole bank", megabytes(all), fileText, "",
                         "<= file + 100 MB = " + megabytes(file + 100) + met(all <= file + 100)});
    }
    if (figures::Has("splash shown")) {
        const double program = Median("splash shown");
        const double bare = Median("bare window shown");
        const std::string where = o.display.isEmpty() ? "offscreen" : "Xvfb";
        lines.push_back({"start to the splash shown (" + where + ", whole process)", Duration(program),
                         "bare Qt window of the same size: " + Duration(bare), Ratio(program / bare),
                         "<= 1.5x" + met(program <= 1.5 * bare)});
    }
    std::printf("\nQuorvel Tamsique on a generated bank of %s questions in %d chapters; medians of %d runs "
                "(moves: %d, whole-bank print: %d, start-ups: %d each)\n\n",
                questions.c_str(), o.size.chapters, o.repetitions, std::max(10, 5 * o.repetitions), o.wholePrintRuns,
                o.startRuns);
    figures::PrintTable(lines);
}

}  // namespace measures
