#pragma once
// Drives bank_holder (BankHolder.cpp): the program holding its bank in a child process, storing
// as asked, killed with SIGKILL as a crash or a power cut would end it.

#include "support/Patience.h"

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

    // Whether the store of a chapter `name` was told done.
    bool Store(const QString& name)
    {
        process.write(("store " + name + "\n").toUtf8());
        return answer() == QStringLiteral("done ") + name;
    }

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
