/*
 * Keeps one table for the whole process of the files that take no more writes, keyed by real path
 * so that different names for a file meet in one entry. Found() adds an entry and then calls the
 * watchers registered through WhenFound(); the other functions look an entry up or clear the
 * table.
 */
#include "framework/database/ReadOnlyFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QVector>

#include <algorithm>

#include <utility>

namespace readonlyfiles {

namespace {

struct Watcher {
    QPointer<QObject> owner;
    std::function<void(const QString&)> call;
};

struct State {
    Why why = Why::None;
    QString detail;
    bool told = false;
};

QHash<QString, State>& files()   // real path -> state
{
    static QHash<QString, State> known;
    return known;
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

// A file that is gone has no real path of its own: its folder's, with its name.
QString realPath(const QString& path)
{
    const QFileInfo info(path);
    const QString real = info.canonicalFilePath();
    if (!real.isEmpty())
        return real;
    // Links in the folder's path are still resolved, so a deleted file keeps the key it had while
    // it stood there.
    const QString folder = QDir(info.absolutePath()).canonicalPath();
    return folder.isEmpty() ? info.absoluteFilePath() : QDir(folder).filePath(info.fileName());
}

}  // namespace

void Found(const QString& path, Why why, const QString& detail)
{
    const QString file = realPath(path);
    // A file found Damaged and later Gone stays Damaged, and the watchers are not called again.
    if (why == Why::None || files().contains(file))
        return;
    // Entered before the watchers run, so that one asking WhyReadOnly() or FirstToTell() finds it.
    files().insert(file, {why, detail, false});
    // A watcher may add another while it runs: call a copy.
    const QVector<Watcher> now = liveWatchers();
    for (const Watcher& w : now) {
        // A watcher called earlier in this loop may have destroyed this one's owner.
        if (w.owner)
            w.call(file);
    }
}

Why WhyReadOnly(const QString& path)
{
    if (files().isEmpty())
        return Why::None;
    return files().value(realPath(path)).why;
}

QString Detail(const QString& path)
{
    if (files().isEmpty())
        return QString();
    return files().value(realPath(path)).detail;
}

void ForgetAll()
{
    // The watchers stay registered, and hear of a file again if it is found again.
    files().clear();
}

bool FirstToTell(const QString& path)
{
    const auto found = files().find(realPath(path));
    if (found == files().end() || found->told)
        return false;
    found->told = true;
    return true;
}

void WhenFound(QObject* owner, std::function<void(const QString& path)> call)
{
    liveWatchers().append({owner, std::move(call)});
}

}  // namespace readonlyfiles
