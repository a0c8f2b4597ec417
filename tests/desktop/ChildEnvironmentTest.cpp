// The program's own choice of event loop is not its children's: a web page opens in the
// environment the desktop session gave the program.

#include "framework/platform/Platform.h"
#include "support/Patience.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

namespace {

// The QT_NO_GLIB line of an environment as `env` prints it (NUL- or line-separated), or nothing.
QByteArray noGLibLine(const QByteArray& environment)
{
    for (const QByteArray& line : environment.split(environment.contains('\0') ? '\0' : '\n')) {
        if (line.startsWith("QT_NO_GLIB="))
            return line;
    }
    return {};
}

}  // namespace

TEST(ChildEnvironment, AProgramStartedForAWebPageHasTheSessionsQtNoGLib)
{
    const QTemporaryDir bin;
    const QString seen = bin.filePath(QStringLiteral("environment"));
    QFile opener(bin.filePath(QStringLiteral("xdg-open")));
    ASSERT_TRUE(opener.open(QIODevice::WriteOnly));
    opener.write(QStringLiteral("#!/bin/sh\n/usr/bin/env > '%1.part' && /bin/mv '%1.part' '%1'\n").arg(seen).toUtf8());
    opener.close();
    opener.setPermissions(opener.permissions() | QFileDevice::ExeOwner);
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", bin.path().toUtf8());
    {
        const Platform::RealBrowser real;
        EXPECT_TRUE(Platform::ShowURL("https://www.covemark.example/guide.pdf"));
    }
    qputenv("PATH", path);
    const QDeadlineTimer guard(patience::Ms());
    while (!QFile::exists(seen) && !guard.hasExpired())
        QThread::msleep(20);
    QFile child(seen);
    ASSERT_TRUE(child.open(QIODevice::ReadOnly)) << "the page's opener never started";
    // What the session gave this process when it started, before the program set anything.
    QFile session(QStringLiteral("/proc/self/environ"));
    ASSERT_TRUE(session.open(QIODevice::ReadOnly));
    EXPECT_EQ(noGLibLine(child.readAll()), noGLibLine(session.readAll()));
}
