/*
 * Builds a popup on a QMenu it owns and finds entries again by caption, reading them from the
 * menu's own action list so that no second list has to be kept in step.
 */
#include "kits/speller/ContextualMenu.h"

#include "framework/Menu.h"

#include <QAction>
#include <QMenu>

ContextualMenu::ContextualMenu()
    : menu_(std::make_unique<QMenu>())
{
}

ContextualMenu::~ContextualMenu() = default;

void ContextualMenu::Append(MenuItem* item)
{
    // QMenu does not take ownership of an action added this way, so the menu bar's action outlives
    // this menu.
    if (item && item->action())
        menu_->addAction(item->action());
}

void ContextualMenu::Append(const QString& text, std::function<void()> action, bool enabled)
{
    QAction* entry = menu_->addAction(text);
    entry->setEnabled(enabled);
    // With the entry as context, the connection ends when the entry is deleted; an empty function
    // leaves an entry that does nothing.
    QObject::connect(entry, &QAction::triggered, entry, [action = std::move(action)] {
        if (action)
            action();
    });
}

void ContextualMenu::AppendSeparator()
{
    menu_->addSeparator();
}

QList<QAction*> ContextualMenu::entries() const
{
    QList<QAction*> found;
    for (QAction* action : menu_->actions()) {
        if (!action->isSeparator())
            found.append(action);
    }
    return found;
}

int ContextualMenu::Count() const
{
    return int(entries().size());
}

QStringList ContextualMenu::Texts() const
{
    QStringList texts;
    for (QAction* action : entries())
        texts.append(action->text());
    return texts;
}

bool ContextualMenu::IsEnabled(const QString& text) const
{
    for (QAction* action : entries()) {
        if (action->text() == text && action->isEnabled())
            return true;
    }
    return false;
}

bool ContextualMenu::Choose(const QString& text)
{
    for (QAction* action : entries()) {
        // A disabled entry does not hide a later enabled one with the same caption.
        if (action->text() == text && action->isEnabled()) {
            action->trigger();
            return true;
        }
    }
    return false;
}
