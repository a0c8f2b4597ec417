/*
 * Builds menu models and connects them to Qt. An item wraps one QAction, which CreateBar places in
 * each window's bar, so a state change shows in every bar at once. A pick runs from the action's
 * triggered signal to Trigger, which hands the item's name to the front window or, with no window
 * in front, falls back to the edit commands and quitting. A static list of live bars lets
 * RestoreAllAsBuilt reach them all.
 */
#include "framework/Menu.h"

#include "framework/Application.h"
#include "framework/Window.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTextEdit>

// ---- MenuItem

MenuItem::MenuItem(const QString& name, const QString& text, MenuItem* parentMenu, bool menu, bool separator)
    // A separator's action carries no text: some styles draw a separator's text as a section heading.
    : action_(new QAction(separator ? QString() : text, this))
    , builtText_(separator ? QString() : text)
    , parentMenu_(parentMenu)
    , menu_(menu)
    , separator_(separator)
{
    // The object name is the item's key: Name() reads it back, and handlers, the bar's lookup and
    // the edit commands all go by it.
    setObjectName(name);
    action_->setObjectName(name);
    action_->setSeparator(separator);
    if (!menu && !separator)
        connect(action_, &QAction::triggered, this, &MenuItem::Trigger);
}

QString MenuItem::Text() const
{
    // The action of a separator has an empty text, so the "-" it was added with is supplied here.
    return separator_ ? QStringLiteral("-") : action_->text();
}

void MenuItem::SetText(const QString& text)
{
    action_->setText(text);
}

bool MenuItem::Enabled() const
{
    return action_->isEnabled();
}

void MenuItem::SetEnabled(bool on)
{
    action_->setEnabled(on);
}

bool MenuItem::Checked() const
{
    return action_->isChecked();
}

void MenuItem::SetChecked(bool on)
{
    // An action shows a check mark only once it is checkable. From then on Qt also flips the mark
    // itself when the user picks the item, before Trigger runs.
    action_->setCheckable(true);
    action_->setChecked(on);
}

bool MenuItem::Visible() const
{
    return action_->isVisible();
}

void MenuItem::SetVisible(bool on)
{
    action_->setVisible(on);
}

QString MenuItem::Shortcut() const
{
    return action_->shortcut().toString(QKeySequence::PortableText);
}

// Turning it off disables the item at once. Turning it on applies the same test as UpdateEnabling
// to the front window; with no window in front the enabling stays as it was.
void MenuItem::SetAutoEnable(bool on)
{
    autoEnable_ = on;
    Window* front = Application::FrontWindow();
    if (!on)
        SetEnabled(false);
    else if (front)
        SetEnabled(front->HasMenuHandler(Name()) || MenuBar::IsStandardEditCommand(Name()));
}

void MenuItem::ShowShortcutOnly()
{
    // A widget-local shortcut on a menu action fires only while its own menu has the keyboard.
    action_->setShortcutContext(Qt::WidgetShortcut);
}

// With a window in front, the choice is entirely that window's and nothing below runs. Otherwise a
// focused text field may take an edit command, and a quit item that was not taken that way ends
// the application.
void MenuItem::Trigger()
{
    if (Window* front = Application::FrontWindow()) {
        front->ChooseMenuItem(Name());
        return;
    }
    if (!MenuBar::ApplyStandardEditCommand(Name()) && quitItem_)
        Application::Quit(0);
}

// ---- MenuBar

void MenuItem::restoreAsBuilt()
{
    // Enabling, shortcut and auto-enable setting are left alone; UpdateEnabling works out the
    // enabling for a window.
    action_->setText(builtText_);
    action_->setVisible(true);
    action_->setChecked(false);
}

MenuBar::MenuBar(const QString& name, QObject* parent)
    : QObject(parent)
{
    setObjectName(name);
    built().append(this);
    // The signal comes from the QObject destructor, when the MenuBar part is already gone, so the
    // handler uses only the address, never a member.
    connect(this, &QObject::destroyed, [this] { built().removeAll(this); });
}

QList<MenuBar*>& MenuBar::built()
{
    static QList<MenuBar*> bars;
    return bars;
}

void MenuBar::RestoreAllAsBuilt()
{
    for (MenuBar* bar : std::as_const(built())) {
        for (MenuItem* item : bar->AllItems())
            item->restoreAsBuilt();
    }
}

MenuItem* MenuBar::add(MenuItem* menu, MenuItem* item)
{
    // The bar owns its items at whatever depth; the lists in menus and bar only point at them.
    item->setParent(this);
    if (menu)
        menu->items_.append(item);
    else
        menus_.append(item);
    // Unnamed items, such as plain separators, cannot be looked up. If a name is added twice,
    // Item() finds the later one, though both stay in the menu.
    if (!item->Name().isEmpty())
        byName_.insert(item->Name(), item);
    return item;
}

MenuItem* MenuBar::AddMenu(const QString& name, const QString& text)
{
    return add(nullptr, new MenuItem(name, text, nullptr, true, false));
}

MenuItem* MenuBar::AddSubmenu(MenuItem* menu, const QString& name, const QString& text)
{
    return add(menu, new MenuItem(name, text, menu, true, false));
}

MenuItem* MenuBar::AddItem(MenuItem* menu, const QString& name, const QString& text, const QString& shortcut)
{
    auto* item = new MenuItem(name, text, menu, false, false);
    if (!shortcut.isEmpty()) {
        item->action_->setShortcut(QKeySequence(shortcut, QKeySequence::PortableText));
        // The key works anywhere in the active window that shows the bar, until ShowShortcutOnly
        // narrows it.
        item->action_->setShortcutContext(Qt::WindowShortcut);
    }
    return add(menu, item);
}

MenuItem* MenuBar::AddSeparator(MenuItem* menu, const QString& name)
{
    return add(menu, new MenuItem(name, QStringLiteral("-"), menu, false, true));
}

MenuItem* MenuBar::Item(const QString& name) const
{
    return byName_.value(name, nullptr);
}

QList<MenuItem*> MenuBar::AllItems() const
{
    QList<MenuItem*> all;
    // Depth first, each menu ahead of its contents: menu A holding a1 and submenu S with s1, then
    // menu B, gives A, a1, S, s1, B. It is a std::function so that the lambda can call itself.
    std::function<void(const MenuItem*)> walk = [&](const MenuItem* menu) {
        for (MenuItem* item : menu->Items()) {
            all.append(item);
            if (item->IsMenu())
                walk(item);
        }
    };
    for (MenuItem* menu : menus_) {
        all.append(menu);
        walk(menu);
    }
    return all;
}

void MenuBar::fill(QMenu* qmenu, const MenuItem* menu) const
{
    for (MenuItem* item : menu->Items()) {
        if (item->IsMenu()) {
            // Menus get a new QMenu per bar with the caption copied now, while plain items and
            // separators share their action. A later SetText on a menu therefore reaches only bars
            // built afterwards.
            QMenu* sub = qmenu->addMenu(item->Text());
            sub->setObjectName(item->Name());
            fill(sub, item);
        } else {
            qmenu->addAction(item->action());
        }
    }
}

QMenuBar* MenuBar::CreateBar(QWidget* parent) const
{
    auto* bar = new QMenuBar(parent);
    // Keeps the bar inside its window on platforms that would otherwise move it to a shared system
    // menu bar.
    bar->setNativeMenuBar(false);
    for (MenuItem* menu : menus_) {
        QMenu* qmenu = bar->addMenu(menu->Text());
        qmenu->setObjectName(menu->Name());
        fill(qmenu, menu);
    }
    return bar;
}

// The window must not be null. Each call overwrites what SetEnabled set on plain items, while
// menus and separators are skipped.
void MenuBar::UpdateEnabling(const Window* window) const
{
    for (MenuItem* item : AllItems()) {
        if (item->IsMenu() || item->IsSeparator())
            continue;
        if (!item->AutoEnable()) {
            item->SetEnabled(false);
            continue;
        }
        item->SetEnabled(window->HasMenuHandler(item->Name()) || IsStandardEditCommand(item->Name()));
    }
}

bool MenuBar::IsStandardEditCommand(const QString& itemName)
{
    static const QStringList names = {QStringLiteral("EditUndo"), QStringLiteral("EditCut"),
                                      QStringLiteral("EditCopy"), QStringLiteral("EditPaste"),
                                      QStringLiteral("EditClear"), QStringLiteral("EditSelectAll")};
    return names.contains(itemName);
}

// True means a focused field received the command, even if it had nothing to do, such as a copy
// without a selection. False means the name is no edit command or the focus is elsewhere,
// including no focus at all.
bool MenuBar::ApplyStandardEditCommand(const QString& itemName)
{
    if (!IsStandardEditCommand(itemName))
        return false;
    QWidget* focus = QApplication::focusWidget();
    if (auto* line = qobject_cast<QLineEdit*>(focus)) {
        if (itemName == QLatin1String("EditUndo")) line->undo();
        else if (itemName == QLatin1String("EditCut")) line->cut();
        else if (itemName == QLatin1String("EditCopy")) line->copy();
        else if (itemName == QLatin1String("EditPaste")) line->paste();
        else if (itemName == QLatin1String("EditClear")) line->del();
        else line->selectAll();
        return true;
    }
    if (auto* area = qobject_cast<QTextEdit*>(focus)) {
        if (itemName == QLatin1String("EditUndo")) area->undo();
        else if (itemName == QLatin1String("EditCut")) area->cut();
        else if (itemName == QLatin1String("EditCopy")) area->copy();
        else if (itemName == QLatin1String("EditPaste")) area->paste();
        else if (itemName == QLatin1String("EditClear")) area->textCursor().removeSelectedText();
        else area->selectAll();
        return true;
    }
    return false;
}
