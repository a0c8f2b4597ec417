// The program's hold on its bank, in a process of its own that a test can kill: the bank opened
// through the program's own Database class and held for the run as start-up holds it (the lock of
// the run, the bank known by its bytes), then stores made as the test asks.
//
//     bank_holder PATH
//
// Prints "held" once the bank is held and its bytes learnt (or "refused REASON" and ends). Then
// reads lines from its input:
//     store NAME   adds a chapter of that name; prints "done NAME" once the store is told done and
//                  its bytes learnt, or "failed REASON"
//     begin NAME   the same store begun in a transaction left open; prints "writing NAME"
//     commit NAME  commits it; prints "done NAME" as a store does
//     peek         opens, reads and closes each of the bank's files that is there, as a file dialog
//                  naming their types does in the program's process; prints "peeked"

#include "framework/database/Database.h"
#include "framework/database/RunBank.h"
#include "support/Patience.h"
#include "support/PeekAtBankFiles.h"

#include <QCoreApplication>

#include <cstdio>
#include <iostream>
#include <string>

namespace {

void say(const QString& line)
{
    std::fputs(line.toUtf8().constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QString path = QCoreApplication::arguments().value(1);
    QString whyNot;
    std::shared_ptr<Database> bank = Database::Connect(path, &whyNot);
    if (!bank || !runbank::Hold(bank, &whyNot)) {
        say(QStringLiteral("refused ") + whyNot);
        return 3;
    }
    if (!patience::WaitFor([&] { return bank->BytesLearnt(); })) {
        say(QStringLiteral("refused the bank's bytes were never learnt"));
        return 3;
    }
    say(QStringLiteral("held"));

    auto told = [&](bool stored, const QString& name) {
        if (stored && patience::WaitFor([&] { return bank->BytesLearnt(); }))
            say(QStringLiteral("done ") + name);
        else
            say(QStringLiteral("failed ") + bank->ErrorMessage());
    };
    auto insert = [&](const QString& name) {
        return bank->SQLExecute(QStringLiteral("INSERT INTO Chapters (Chapter, Line) VALUES (?, '')"), {name});
    };
    for (std::string line; std::getline(std::cin, line);) {
        const QString given = QString::fromStdString(line);
        const QString command = given.section(QLatin1Char(' '), 0, 0);
        const QString name = given.section(QLatin1Char(' '), 1);
        if (command == QLatin1String("store")) {
            told(insert(name), name);
        } else if (command == QLatin1String("begin")) {
            if (bank->BeginTransaction() && insert(name))
                say(QStringLiteral("writing ") + name);
            else
                say(QStringLiteral("failed ") + bank->ErrorMessage());
        } else if (command == QLatin1String("commit")) {
            told(bank->Commit(), name);
        } else if (command == QLatin1String("peek")) {
            PeekAtBankFiles(path);
            say(QStringLiteral("peeked"));
        }
    }
    return 0;
}
