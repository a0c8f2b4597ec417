#pragma once
// Framework use only: a list's type-ahead timed by the keys' own stamps rather than by the clock.
// Keys that waited for a command come in one burst; a pause the user made between them still
// starts a new search, as it does when they come as typed. Otherwise as Qt's own: letters typed
// within the keyboard input interval search together, the same letter again steps to the next row
// that starts with it, and a search wraps around from the row after the current one.

#include <QString>

#include <optional>

class QAbstractItemView;

class TypeAhead {
public:
    // The key stamped `stamp` typed `text` into `view`: its current row moves to the match.
    void Search(QAbstractItemView* view, const QString& text, unsigned long stamp);

private:
    QString typed_;
    std::optional<unsigned long> lastStamp_;
};
