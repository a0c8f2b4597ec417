/*
 * Keeps one table for the whole process of damaged files by real path, each with a flag for
 * whether the user was told. Found() enters a file once and calls the watchers whose owners still
 * live, while FirstToTell() sets the flag. Entries stay until the process ends.
 */
#include "framework/database/DamagedFiles.h"

#include <QFileInfo>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QVector>

#include <algorithm>

#include <utility>

namespace damagedfiles {

namespace {

struct Watcher {
    QPointer<QObject> owner;
    std::function<void(const QString&)> call;
};

QHash<QString, bool>& damaged()  // real path -> told
{
    static QHash<QString, bool> files;
    return files;
}

QVector<Watcher>& watchers()
{
    static QVector<Watcher> list;
    return list;
}

QVector<Watcher>& liveWatchers()
{
    auto& list = watchers();
    list.erase(std::remove_if(list.begin(), list.end(), [](const Watcher& w) { return w.owner.isNull(); }), list.end());
    return list;
}

QString realPath(const QString& path)
{
    const QFileInfo info(path);
    const QString real = info.canonicalFilePath();
    // The canonical path is empty when nothing stands at the path.
    return real.isEmpty() ? info.absoluteFilePath() : real;
}

}  // namespace

void Found(const QString& path)
{
    const QString file = realPath(path);
    if (damaged().contains(file))
        return;
    // Entered before the watchers run, so one that calls Found() again for this file returns at
    // once.
    damaged().insert(file, false);
    // A watcher may add another while it runs: call a copy.
    const QVector<Watcher> now = liveWatchers();
    for (const Watcher& w : now) {
        // An earlier watcher in this round may have destroyed this owner.
        if (w.owner)
            w.call(file);
    }
}

bool Known(const QString& path)
{
    // While no file is damaged, this spares resolving the path on disk.
    return !damaged().isEmpty() && damaged().contains(realPath(path));
}

bool FirstToTell(const QString& path)
{
    const auto found = damaged().find(realPath(path));
    if (found == damaged().end() || found.value())
        return false;
    found.value() = true;
    return true;
}

void WhenFound(QObject* owner, std::function<void(const QString& path)> call)
{
    liveWatchers().append({owner, std::move(call)});
}

}  // namespace damagedfiles
