/*
 * Opens and closes the database's files, which on POSIX drops the process's fcntl locks on them.
 */
#include "support/PeekAtBankFiles.h"

#include <QFile>

void PeekAtBankFiles(const QString& bankPath)
{
    for (const char* end : {"", "-journal", "-wal", "-shm"}) {
        QFile file(bankPath + QString::fromLatin1(end));
        if (file.open(QIODevice::ReadOnly))
            file.read(64);
    }
}
