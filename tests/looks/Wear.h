#pragma once
// The sample bank installed with the skin of that name stored, so that the windows open in it.

#include "framework/database/Database.h"
#include "support/TestBank.h"

#include <QString>

inline bool WearSkin(const QString& skin)
{
    if (InstallSampleBank().isEmpty())
        return false;
    const auto db = Database::Connect(BankPath());
    return db && db->SQLExecute(QStringLiteral("UPDATE Settings1 SET skin = ?"), {skin}) && db->Commit();
}

// The skin's name as a test's name.
inline std::string SkinTestName(const QString& skin)
{
    return QString(skin).remove(QLatin1Char(' ')).toStdString();
}
