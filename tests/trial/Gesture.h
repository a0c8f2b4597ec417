#pragma once
// One piece of user input, as the trial logs it and as a replay reads it back: what is done
// ("click", "key", ...), to what (a control named "frmMain.cmdClone", a window "frmMain", the
// open popup, a dialog shown for real, named by its class), where (a point in the target's own
// coordinates) and with what (a key's name, a character, a menu's text, a dialog button's text).

#include <QPoint>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QWidget;
class SpeechRecorder;

namespace trial {

struct Gesture {
    enum Kind {
        Click, DoubleClick, ContextClick, Key, Character, MenuTitle, MenuItem,
        PopupClick, PopupEscape, CloseRequest, BringToFront, SpeechEnds,
        DialogButton, DialogClick, DialogKey,
        FieldTyping,          // a click into a text field and characters typed at once
        ClosingDoubleClick,   // a double-click on a button that closes its window
        DialogDoubleClick,    // a double-click on a closing button of a dialog shown for real
        FieldDrag,            // a drag across a text field, from `at` to `to`
        FieldShortcut,        // a click into a text field, then a Ctrl+letter typed at once
        TwoWindowClicks,      // a click in one window, then at once one in another (`text`, at `to`)
    };

    Kind kind = Click;
    QString target;
    QPoint at;
    QPoint to;   // where a drag ends
    QString text;
    // The target's widget when the trial chose it; a replay finds it again by the name.
    QPointer<QWidget> widget;

    QString Describe() const;
    // What is done to what, without where: "click frmContents.cmdExit", "key Escape -> frmContents".
    QString Aim() const;
    // The gesture a Describe() text stands for; nothing for a text that is none.
    static std::optional<Gesture> Parse(const QString& text);
};

// The names of the keys a gesture can press besides characters: Return, Escape, Tab, arrows...
const QStringList& KeyNames();

// The gesture's input, aimed at its target as found now; empty when the target is not on screen.
using Sending = std::function<void()>;
Sending Prepare(const Gesture& gesture, SpeechRecorder& speech);
// Sends the gesture as real input; false when its target is not on screen now.
bool Send(const Gesture& gesture, SpeechRecorder& speech);

}  // namespace trial
