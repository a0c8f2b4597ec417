#pragma once

#include <QString>

// The key the developer buttons would encrypt the bank with. It lives in the preferences
// (setting "bank/encryptionKey"), not in the program, and defaults to the key the bank
// was shipped with.
QString BankEncryptionKey();
