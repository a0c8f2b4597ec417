/*
 * Turns the QV_MENUBAR2 list into a menu bar. Each row of the list becomes an Entry in kEntries,
 * and the constructor, run by the first call of instance(), walks that table once and adds menus,
 * items and separators in table order.
 */
#include "shell/MenuBar2.h"

namespace {

enum class Kind { Menu, Item, Separator };

struct Entry {
    Kind kind;
    const char* name;
    const char* caption;
    const char* shortcut;
};

// The name is turned into a string here, so it is spelled once in the list.
#define QV_MENUBAR2_ENTRY(kind, name, caption, shortcut) {Kind::kind, #name, caption, shortcut},
const Entry kEntries[] = {QV_MENUBAR2(QV_MENUBAR2_ENTRY)};
#undef QV_MENUBAR2_ENTRY

}  // namespace

MenuBar2* MenuBar2::instance()
{
    static MenuBar2* bar = new MenuBar2();
    return bar;
}

MenuBar2::MenuBar2()
    : MenuBar(QStringLiteral("MenuBar2"))
{
    // Holds the latest menu added, which takes the items and separators that follow it.
    MenuItem* menu = nullptr;
    for (const Entry& entry : kEntries) {
        const QString name = QString::fromUtf8(entry.name);
        switch (entry.kind) {
        case Kind::Menu:
            menu = AddMenu(name, QString::fromUtf8(entry.caption));
            break;
        case Kind::Item:
            AddItem(menu, name, QString::fromUtf8(entry.caption), QString::fromUtf8(entry.shortcut));
            break;
        case Kind::Separator:
            AddSeparator(menu, name);
            break;
        }
    }
    // Has to come after the loop, which adds the item asked for here.
    Item(QStringLiteral("EditSelectAll"))->ShowShortcutOnly();
}
