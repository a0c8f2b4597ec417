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
#include <QRect>

#include <memory>
#include <optional>
#include <vector>

class QWidget;

namespace held {

// Where the controls of a window stood before the window system resized it: what a point of the
// window was aimed at then.
class AimsBefore {
public:
    explicit AimsBefore(QWidget* window);

    struct Aim {
        QPointer<QWidget> control;
        QPersistentModelIndex item;   // the row of a list under it
        QPointF within;               // the point of the control (or row), as a share of its size
    };
    std::optional<Aim> At(QPointF inWindow) const;

    // Moves a pointer piece given to the window before the resize to the same point of what it was
    // aimed at, as the window stands now.
    void Follow(QWindowSystemInterfacePrivate::WindowSystemEvent& event) const;

private:
    struct Placed {
        QPointer<QWidget> control;
        QRect rect;   // in the window, as much of it as shows
        QPoint origin;
    };
    struct Row {
        QPointer<QWidget> viewport;
        QPersistentModelIndex item;
        QRect band;   // in the viewport, its whole width
    };
    void note(QWidget* parent, const QRect& shows);

    QPointer<QWidget> window_;
    QPoint windowWas_;   // on the screen
    std::vector<Placed> placed_;   // bottom first
    std::vector<Row> rows_;
};

// The window system resizes `window` at the user's hand for as long as this lives: the pieces that
// wait for it, and those the window system still keeps given before (X11, by their stamps), follow
// its controls once it is over.
class KeptToItsControl {
public:
    KeptToItsControl(Pieces& pieces, QWidget* window);
    ~KeptToItsControl();
    KeptToItsControl(const KeptToItsControl&) = delete;
    KeptToItsControl& operator=(const KeptToItsControl&) = delete;

    // X11: a piece the window system kept while a command worked, taken up now, follows the
    // resizes of its window made after the user gave it.
    static void FollowTheResizesSince(QWindowSystemInterfacePrivate::WindowSystemEvent& event, unsigned long stamp);

private:
    Pieces& pieces_;
    std::shared_ptr<const AimsBefore> before_;
    std::vector<const QWindowSystemInterfacePrivate::WindowSystemEvent*> waiting_;
};

}  // namespace held
