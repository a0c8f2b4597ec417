#pragma once
// Menu bars are models built once; every window that shows a bar gets its own Qt bar over
// the model's shared actions, so an item's caption, check mark and enabling carry over from
// window to window. Choosing an item runs the handler that the front window registered
// under the item's name.

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;
class Window;

class MenuItem : public QObject {
    Q_OBJECT
public:
    QString Name() const { return objectName(); }
    QString Text() const;
    void SetText(const QString& text);
    bool Enabled() const;
    void SetEnabled(bool on);
    bool Checked() const;
    void SetChecked(bool on);
    bool Visible() const;
    void SetVisible(bool on);
    QString Shortcut() const;            // portable text, e.g. "Ctrl+Q"
    // Shows the shortcut beside the caption without claiming the key, for a key that another
    // item of the same bar owns.
    void ShowShortcutOnly();
    bool IsSeparator() const { return separator_; }
    bool IsMenu() const { return menu_; }
    // Enabled automatically when the front window has a handler for it (the default);
    // an item without automatic enabling is shown disabled.
    bool AutoEnable() const { return autoEnable_; }
    void SetAutoEnable(bool on);
    // A quit item quits the application by its own action when no handler takes it.
    bool IsQuitItem() const { return quitItem_; }
    void SetQuitItem(bool on) { quitItem_ = on; }

    MenuItem* ParentMenu() const { return parentMenu_; }
    const QList<MenuItem*>& Items() const { return items_; }
    int Count() const { return items_.size(); }
    MenuItem* Item(int index) const { return items_.value(index); }

    // Chooses the item as the user does, in the front window.
    void Trigger();

    QAction* action() const { return action_; }   // framework use only

private:
    friend class MenuBar;
    MenuItem(const QString& name, const QString& text, MenuItem* parentMenu, bool menu, bool separator);

    void restoreAsBuilt();

    QAction* action_;
    QString builtText_;
    MenuItem* parentMenu_;
    QList<MenuItem*> items_;
    bool menu_;
    bool separator_;
    bool autoEnable_ = true;
    bool quitItem_ = false;
};

class MenuBar : public QObject {
    Q_OBJECT
public:
    explicit MenuBar(const QString& name, QObject* parent = nullptr);

    MenuItem* AddMenu(const QString& name, const QString& text);
    MenuItem* AddSubmenu(MenuItem* menu, const QString& name, const QString& text);
    // The shortcut is portable text ("Ctrl+Shift+N"); empty for none.
    MenuItem* AddItem(MenuItem* menu, const QString& name, const QString& text,
                      const QString& shortcut = QString());
    MenuItem* AddSeparator(MenuItem* menu, const QString& name = QString());

    MenuItem* Item(const QString& name) const;   // any item or menu, by name
    const QList<MenuItem*>& Menus() const { return menus_; }
    QList<MenuItem*> AllItems() const;           // every item in menu order, separators included

    // Builds a window's own Qt bar over the shared actions.
    QMenuBar* CreateBar(QWidget* parent) const;
    // Enables the auto-enabled items for which the window has a handler.
    void UpdateEnabling(const Window* window) const;

    // Every item of every bar back to its caption as built, shown and unchecked, as a new
    // process has them (the bars outlive the windows that change them).
    static void RestoreAllAsBuilt();

    // Undo, Cut, Copy, Paste, Clear and Select All on the focused text field or area.
    static bool IsStandardEditCommand(const QString& itemName);
    static bool ApplyStandardEditCommand(const QString& itemName);

private:
    static QList<MenuBar*>& built();
    MenuItem* add(MenuItem* menu, MenuItem* item);
    void fill(QMenu* qmenu, const MenuItem* menu) const;

    QList<MenuItem*> menus_;
    QHash<QString, MenuItem*> byName_;
};
