#pragma once
// Question banks for tests. Each test runs with a fresh temporary HOME, so a bank installed here is the
// test's own copy, at the place where the program looks for it.

#include <QString>

// $HOME/Documents/Covemark Data/QRVL2D.qbk (Documents as QStandardPaths names it).
QString BankPath();
// The bank file's bytes as they are now (none when it cannot be read): compared before and after,
// they show that nothing at all was written.
QByteArray BankFileBytes();

// What the program shows before it ends when the bank at BankPath() cannot be used for `reason`.
QString CannotOpenMessage(const QString& reason);

// Copies the sample bank the build made (QV_BUNDLE_DIR/QRVL2D.qbk) to BankPath(), creating the
// folders. Returns the path, or an empty text after recording a test failure.
QString InstallSampleBank();

// Builds a bank at BankPath() from bank/schema.sql, tests/fixtures/<name>.sql (SQL text run as it is:
// the fixture writes every row it needs, Settings1, Recall and Mark included) and bank/indexes.sql, as
// the sample bank is built. Returns the path, or an
// empty text after recording a test failure.
QString InstallFixtureBank(const QString& name);
