#pragma once
// Framework use only: the pointer input that waits while the window system resizes its window at
// the user's hand (a corner dragged, a maximise by the title bar) keeps to what it was given to. A
// press, release, move, wheel turn or contextual click went to the control under it as the user
// saw the window then: given back after the resize, it reaches that control at the same point of
// it (the same row of a list), wherever the resize put the control.

#include "framework/HeldPieces.h"

#include <QPersistentModelIndex>
#include <QPoint>
#include <QPointF>
#include <QPointer>

#include <vector>

class QWidget;

namespace held {

// Notes what each piece that waits for `window` aims at before the resize reaches the window, and
// moves the pieces after its controls as it goes (the window has rescaled them by then).
class KeptToItsControl {
public:
    KeptToItsControl(Pieces& pieces, QWidget* window);
    ~KeptToItsControl();
    KeptToItsControl(const KeptToItsControl&) = delete;
    KeptToItsControl& operator=(const KeptToItsControl&) = delete;

    // Where, in its window, the aim lies now.
    struct Aim {
        QPointer<QWidget> control;
        QPersistentModelIndex item;   // the row of a list under it
        QPointF within;               // the point of the control (or row), as a share of its size
    };

private:
    struct Kept {
        const QWindowSystemInterfacePrivate::WindowSystemEvent* event;
        QPointF from;   // in its window, as given
        Aim aim;
    };

    Pieces& pieces_;
    QPointer<QWidget> window_;
    QPoint windowWas_;   // on the screen
    std::vector<Kept> kept_;
};

}  // namespace held
