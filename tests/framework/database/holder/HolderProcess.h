#pragma once
// Drives bank_holder (BankHolder.cpp): the program holding its bank in a child process, storing
// as asked, killed with SIGKILL as a crash or a power cut would end it.

#include "../OtherPrograms.h"
#include "support/Patience.h"
#include "support/TestBank.h"

#include <QProcess>
#include <QString>
#include <gtest/gtest.h>

class HolderProcess {
public:
    ~HolderProcess()
    {
        if (process.state() != QProcess::NotRunning)
            Kill();
    }

    // Whether it holds the bank at `path`; what it said otherwise in `said`.
    bool Hold(const QString& path)
    {
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(QStringLiteral(BANK_HOLDER), {path});
        if (!process.waitForStarted(patience::Ms()))
            return false;
        return answer() == QStringLiteral("held");
    }

    // Whether it holds a fresh copy of the database tests' bank, its journal mode set to `mode` by
    // another tool before; the bank's path in `path`.
    bool HoldFresh(const otherprograms::JournalMode& mode, QString* path)
    {
        *path = InstallFixtureBank(QStringLiteral("database"));
        if (path->isEmpty())
            return false;
        otherprograms::SetJournalMode(*path, mode);
        return !::testing::Test::HasFatalFailure() && Hold(*path);
    }

    // Whether the store of a chapter `name` was told done.
    bool Store(const QString& name) { return ask("store " + name) == QStringLiteral("done ") + name; }

    // Whether the store of a chapter `name` began, its transaction left open.
    bool Begin(const QString& name) { return ask("begin " + name) == QStringLiteral("writing ") + name; }
    // Whether the transaction Begin left open was committed and told done.
    bool Commit(const QString& name) { return ask("commit " + name) == QStringLiteral("done ") + name; }
    // Whether its process opened and closed each of the bank's files, as a file dialog does.
    bool Peek() { return ask(QStringLiteral("peek")) == QStringLiteral("peeked"); }

    // Whether it ended of itself, as a refused copy does, closing what it opened.
    bool Ended()
    {
        return process.waitForFinished(patience::Ms()) && process.exitStatus() == QProcess::NormalExit;
    }

    void Kill()
    {
        process.kill();   // SIGKILL
        EXPECT_TRUE(process.waitForFinished(patience::Ms()));
        EXPECT_EQ(process.exitStatus(), QProcess::CrashExit);
    }

    QString said;

private:
    QString ask(const QString& line)
    {
        process.write((line + QLatin1Char('\n')).toUtf8());
        return answer();
    }

    QString answer()
    {
        while (!process.canReadLine()) {
            if (!process.waitForReadyRead(patience::Ms())) {
                said = QStringLiteral("(no answer)");
                return said;
            }
        }
        said = QString::fromUtf8(process.readLine()).trimmed();
        return said;
    }

    QProcess process;
};
