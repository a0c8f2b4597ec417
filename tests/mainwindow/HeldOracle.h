#pragma once
// Which steps of a script the command's own change touches, judged by the test alone: from
// what the command changed when it ran with no input (screen::Change) and from where each step
// went in a run of the idle program. A touched step may rightly be lost while the command works;
// the held run must end where the idle program ends given the script without those steps.

#include "InputScript.h"
#include "ScreenChange.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWindow>

#include <vector>

namespace oracle {

// Where a step went in a run of the idle program.
struct Delivery {
    bool inPopup = false;   // a dropped-down menu took it
    QString actsOn;         // the control or menu item it pressed, as script::PathOf names it
    QString through;        // for a menu item, the window whose handler it ran: the front one
    // A key the focus took for what it does: typed into it, or moving the focus on from it (not a
    // shortcut, a key of an open menu, nor Return or Escape pressing the window's button).
    bool toFocus = false;
    QString focus;          // for a key to the focus, the widget that took it
    bool byShortcut = false;   // a key the active window's shortcuts took (a menu's letter, an item's keys)
    // A key the widget that the last press in its window focuses (or would have) would take, had
    // it the focus: a key meant for it.
    bool forThePressedFocus = false;
    // A key typed to a window the script's own input had closed by then: the held run typed it
    // while the window was up, so the two runs give it to different windows.
    bool typedToAClosedWindow = false;
    // A press given where its window no longer stands as it stood, moved or resized by the
    // script's own input: the same spot of the screen meets another part of the window.
    bool aimedAtAMovedWindow = false;
    // A press aimed at a window the script's own input closed and showed anew since it began: the
    // held run gave it to the window that stood there then, gone by the time it is given back.
    bool aimedAtAWindowShownAnew = false;
    // It showed a window of the program's (not a menu): the window manager activates that window
    // once it comes up, after whatever input was given before then.
    bool showedAWindow = false;
    bool known = false;     // given, or left out while a dropped-down menu would have taken it
};

// Records, while each step is given to the idle program, where it went.
class DeliveryWatch : public QObject {
public:
    explicit DeliveryWatch(std::size_t steps);
    ~DeliveryWatch() override;
    void Giving(int step, const script::Step& what, const script::Spot& where);
    // The step has been given: a press the program dropped on its way (the second press of a
    // quick series) was still aimed at what lies at its spot.
    void Given(int step, const script::Step& what, const script::Spot& where);
    // A step left out where it is given: a press goes to what lies at its spot then, a key to a
    // dropped-down menu up then or else a plain key to the focus of its window then, whatever each
    // met in the run it was given in.
    void LeftOut(int step, const script::Step& what, const script::Spot& where);
    const std::vector<Delivery>& Deliveries() const { return deliveries_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A press given or left out: the widget it focuses, for the keys after it in its window.
    void Pressing(const script::Step& what, const script::Spot& where);
    void Keying(Delivery& delivery, const script::Step& what, const script::Spot& where);

    std::vector<Delivery> deliveries_;
    QHash<QString, QPointer<QWindow>> windowsAtStart_;   // by kind, as the script began
    QHash<QString, QPointer<QWidget>> pressedFocus_;   // by window
    int step_ = -1;
    bool pressed_ = false;
    bool keyed_ = false;
};

// Why the command's change touches a step: K the focus its key goes to (or a touched press before
// it in its window), X the item it acts on, M the control at its spot, W its window.
enum class Touch { None, Keys, Item, Pointer, Window };
char ClassLetter(Touch touch);

std::vector<Touch> Touched(const screen::Change& change, const std::vector<script::Step>& steps,
                           const std::vector<script::Spot>& spots, const std::vector<Delivery>& deliveries);

}  // namespace oracle
