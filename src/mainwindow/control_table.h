#pragma once
// The rows the main window is built from. Each group of controls is a table that reads like
// its design: the place in the window's creation sequence, the control (its member, and so
// its class), its container, its geometry in window coordinates, whether it is shown, its
// caption or text, and the few properties that differ from the framework's defaults.
//
// The creation sequence is the order column across all tables: it is also the stacking
// order, so a control created later lies above an earlier one where they overlap.

#include "framework/Visibility.h"
#include "mainwindow/frmMain.h"

#include <cstddef>
#include <variant>

namespace mainwindow {

// The member a row fills; its type says which control class the row creates.
using Slot = std::variant<PushButton* frmMain::*, RadioButton* frmMain::*, CheckBox* frmMain::*,
                          Label* frmMain::*, TextField* frmMain::*, TextArea* frmMain::*,
                          MagicSpellerTA* frmMain::*, GroupBox* frmMain::*, Canvas* frmMain::*,
                          Rectangle* frmMain::*, ListBox* frmMain::*, PopupMenu* frmMain::*,
                          ComboBox* frmMain::*, ProgressBar* frmMain::*, PopupArrow* frmMain::*,
                          MoviePlayer* frmMain::*>;

// Properties that differ from the framework's defaults.
enum Style : unsigned {
    Plain = 0,
    Bold = 1u << 0,
    AlignLeft = 1u << 1,
    AlignCenter = 1u << 2,
    AlignRight = 1u << 3,
    ReadOnly = 1u << 4,
    Wrapping = 1u << 5,        // labels: several lines
    NoBorder = 1u << 6,        // fields and areas
    Styled = 1u << 7,          // areas: styled text
    VerticalScroll = 1u << 8,  // areas: a vertical scroll bar (never a horizontal one)
    SingleCharacter = 1u << 9, // fields: at most one character
    Disabled = 1u << 10,
    DefaultButton = 1u << 11,  // answers Return
    NoFocus = 1u << 12,        // canvases
    FacingUp = 1u << 13,       // pop-up arrows
    FacingDown = 1u << 14,
    Opaque = 1u << 15,         // labels: fill the box with the window's back colour
};

struct ControlRow {
    int order;               // place in the creation sequence, from 1
    Slot slot;
    const char* name;
    const char* container;   // the group box, canvas or button it lies in; nullptr: the window
    int left, top, width, height;
    bool visible;
    const char* text;        // caption, designed text or a pop-up's first row; nullptr: none
    unsigned style = Plain;
    int textSize = 0;        // 0: the platform's size
    const char* helpTag = nullptr;
    PicturePtr (*backdrop)() = nullptr;   // canvases: a bundle picture, set before anything else
};

struct TimerRow {
    int order;
    Timer* frmMain::*member;
    const char* name;
    int mode;
    int period;   // milliseconds
};

template <class Row>
struct Rows {
    const Row* first = nullptr;
    std::size_t count = 0;
    const Row* begin() const { return first; }
    const Row* end() const { return first + count; }
};

template <class Row, std::size_t N>
constexpr Rows<Row> rows(const Row (&table)[N])
{
    return {table, N};
}

struct ControlGroup {
    Rows<ControlRow> controls;
    Rows<TimerRow> timers;
    void (frmMain::*bind)();   // binds the group's events to their handlers
};

// Gives the window's controls their designed tab indexes.
void ApplyTabIndexes(frmMain& w);

}  // namespace mainwindow

// A row's member and name, written once: C(txtSet) is &frmMain::txtSet, "txtSet".
#define C(member) &frmMain::member, #member
