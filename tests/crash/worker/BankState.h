#pragma once
// What a bank file holds, read as the next program to open it reads it: a journal left behind
// by a killed writer is rolled back first.

#include <QByteArray>
#include <QString>

namespace crash {

struct BankState {
    QString integrity;   // PRAGMA integrity_check: "ok" for a sound file
    QByteArray digest;   // of the schema and every row of every table, values with their types
};

BankState ReadBankState(const QString& path);

}  // namespace crash
