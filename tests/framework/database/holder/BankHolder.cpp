// The program's hold on its bank, in a process of its own that a test can kill: the bank opened
// through the program's own Database class and held for the run as start-up holds it (the lock of
// the run, the bank known by its bytes), then stores made as the test asks.
//
//     bank_holder PATH
//
// Prints "held" once the bank is held and its bytes learnt (or "refused REASON" and ends). Then
// reads lines "store NAME" from its input: adds a chapter of that name and prints "done NAME" once
// the store is told done and its bytes learnt, or "failed REASON".

#include "framework/database/Database.h"
#include "framework/database/RunBank.h"
#include "support/Patience.h"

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

    const std::string command = "store ";
    for (std::string line; std::getline(std::cin, line);) {
        if (line.rfind(command, 0) != 0)
            continue;
        const QString name = QString::fromStdString(line.substr(command.size()));
        const bool stored =
            bank->SQLExecute(QStringLiteral("INSERT INTO Chapters (Chapter, Line) VALUES (?, '')"), {name});
        if (stored && patience::WaitFor([&] { return bank->BytesLearnt(); }))
            say(QStringLiteral("done ") + name);
        else
            say(QStringLiteral("failed ") + bank->ErrorMessage());
    }
    return 0;
}
