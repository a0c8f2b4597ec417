#pragma once
// The contextual menu of a spell-checking text area while it is being built: the kit puts its
// spelling entries in, then the area's MagicSpeller_ConstructContextualMenu handler may
// append entries of its own - above all the window's menu bar items (EditCopy and the like),
// which keep their shared action, so choosing one runs it as the menu bar does.
// A thin wrapper over QMenu; separators are not counted as entries.

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class MenuItem;
class QAction;
class QMenu;

class ContextualMenu {
public:
    ContextualMenu();
    ~ContextualMenu();
    ContextualMenu(const ContextualMenu&) = delete;
    ContextualMenu& operator=(const ContextualMenu&) = delete;

    // A menu bar item, under its own caption and shortcut.
    void Append(MenuItem* item);
    // An entry of the caller's own; the text is shown as given ("&" marks a mnemonic).
    void Append(const QString& text, std::function<void()> action, bool enabled = true);
    void AppendSeparator();

    int Count() const;
    QStringList Texts() const;                  // the entries' captions, in order
    bool IsEnabled(const QString& text) const;
    // Chooses the first enabled entry with this caption as the user would; false if none.
    bool Choose(const QString& text);

    QMenu* menu() const { return menu_.get(); }   // framework use only

private:
    QList<QAction*> entries() const;
    std::unique_ptr<QMenu> menu_;
};
