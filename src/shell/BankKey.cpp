/*
 * Asks the settings anew on each call and stores nothing when it falls back to the default.
 */
#include "shell/BankKey.h"

#include <QSettings>

QString BankEncryptionKey()
{
    QSettings settings(QStringLiteral("Covemark"), QStringLiteral("Quorvel Tamsique"));
    return settings.value(QStringLiteral("bank/encryptionKey"), QStringLiteral("quillfen37")).toString();
}
