/*
 * Moves held pointer input so that, after a window resize, it lands on the same spot of the
 * control or list row it was given to. AimsBefore records the layout when it is constructed;
 * Follow looks a piece's old point up there, finds where that control stands now and shifts the
 * piece by the difference. KeptToItsControl takes the record at the start of the resize and
 * applies it in its destructor to the pieces that were already waiting. Under a window system with
 * its own queue, the record also stays in a short list for pieces taken up later.
 */
#include "framework/KeptToItsControl.h"

#include "framework/WindowSystemClock.h"

#include <QAbstractItemView>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <deque>

namespace held {

namespace {

using P = QWindowSystemInterfacePrivate;

// The point in its window a pointer piece was given at, and the screen's; none for the rest.
struct Pointed {
    // These point into the event itself, so moving them changes the piece; a local point is set
    // together with its global one.
    QPointF* local = nullptr;
    QPointF* global = nullptr;
    QPoint* localWhole = nullptr;   // a contextual click's
    QPoint* globalWhole = nullptr;
};

Pointed pointedOf(P::WindowSystemEvent& event)
{
    switch (event.type) {
    case P::Mouse: {
        auto& mouse = static_cast<P::MouseEvent&>(event);
        return {&mouse.localPos, &mouse.globalPos};
    }
    case P::Wheel: {
        auto& wheel = static_cast<P::WheelEvent&>(event);
        return {&wheel.localPos, &wheel.globalPos};
    }
    case P::ContextMenu: {
        auto& menu = static_cast<P::ContextMenuEvent&>(event);
        // A contextual menu asked for by the keyboard was not aimed at a point, so it is left
        // alone.
        return menu.mouseTriggered ? Pointed{nullptr, nullptr, &menu.pos, &menu.globalPos} : Pointed{};
    }
    default:
        return {};
    }
}

std::optional<QPointF> localOf(const Pointed& pointed)
{
    if (pointed.local)
        return *pointed.local;
    if (pointed.localWhole)
        return QPointF(*pointed.localWhole);
    return std::nullopt;
}

void moveBy(const Pointed& pointed, QPointF local, QPointF global)
{
    if (pointed.local) {
        *pointed.local += local;
        *pointed.global += global;
    } else if (pointed.localWhole) {
        *pointed.localWhole += local.toPoint();
        *pointed.globalWhole += global.toPoint();
    }
}

QPointF shareOf(QPointF point, QSizeF size)
{
    // An empty side gives a share of 0 instead of a division by zero.
    return {size.width() > 0 ? point.x() / size.width() : 0, size.height() > 0 ? point.y() / size.height() : 0};
}

QPointF pointAt(QPointF share, QRectF rect)
{
    return {rect.left() + share.x() * rect.width(), rect.top() + share.y() * rect.height()};
}

// A list's rows are drawn in its viewport.
QAbstractItemView* listOf(const QWidget* viewport)
{
    auto* view = qobject_cast<QAbstractItemView*>(viewport->parentWidget());
    return view && view->viewport() == viewport ? view : nullptr;
}

// A row of a list as a band across its viewport.
QRect bandOf(const QAbstractItemView& list, const QModelIndex& item)
{
    const QRect rect = list.visualRect(item);
    return rect.isEmpty() ? QRect() : QRect(0, rect.top(), list.viewport()->width(), rect.height());
}

// Where the aim stands in `window` now, if it is still there to be aimed at.
std::optional<QPointF> whereNow(const QWidget* window, const AimsBefore::Aim& aim)
{
    const QWidget* control = aim.control;
    // A control destroyed, hidden or moved to another window gives no point, and the piece then
    // stays where it was.
    if (!control || control->window() != window || !control->isVisible())
        return std::nullopt;
    QRectF within(QPointF(), QSizeF(control->size()));
    if (aim.item.isValid()) {
        const QAbstractItemView* list = listOf(control);
        const QRect band = list ? bandOf(*list, aim.item) : QRect();
        // A row scrolled out of the viewport cannot be aimed at, even though its index is still
        // valid.
        if (band.isEmpty() || !control->rect().intersects(band))
            return std::nullopt;
        within = band;
    }
    return control->mapTo(window, pointAt(aim.within, within));
}

// X11: the resizes made while the window system kept input given before them.
struct Made {
    std::shared_ptr<const AimsBefore> before;
    QPointer<QWindow> window;
    unsigned long at = 0;   // the server's time
};

std::deque<Made>& madeWhileKept()
{
    static std::deque<Made> made;
    return made;
}

}  // namespace

AimsBefore::AimsBefore(QWidget* window)
    : window_(window)
    , windowWas_(window->geometry().topLeft())
{
    // The window may have taken its new size already: its controls have not moved yet.
    note(window, QRect(QPoint(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX)));
}

// Records a parent before its children, and siblings in Qt's stacking order, so the last entry
// containing a point is the topmost. Each rectangle is clipped to what its ancestors show, while
// the origin stays that of the whole widget, so shares are measured from its true corner.
void AimsBefore::note(QWidget* parent, const QRect& shows)
{
    for (QObject* child : parent->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (!widget || widget->isWindow() || !widget->isVisible())
            continue;
        const QPoint origin = widget->mapTo(window_, QPoint());
        const QRect rect = QRect(origin, widget->size()) & shows;
        if (rect.isEmpty())
            continue;
        // A widget transparent to the mouse is not a target itself, but its children are still
        // walked.
        if (!widget->testAttribute(Qt::WA_TransparentForMouseEvents))
            placed_.push_back({widget, rect, origin});
        if (const QAbstractItemView* list = listOf(widget)) {
            const int probe = qMin(2, widget->width() - 1);
            for (int y = 0; y < widget->height();) {
                const QModelIndex item = list->indexAt(QPoint(probe, y));
                const QRect band = item.isValid() ? bandOf(*list, item) : QRect();
                // Stops below the last row, and also where a band would not carry y forward, which
                // would loop forever.
                if (band.isEmpty() || band.bottom() < y)
                    break;
                rows_.push_back({widget, item, band});
                y = band.bottom() + 1;
            }
        }
        note(widget, rect);
    }
}

std::optional<AimsBefore::Aim> AimsBefore::At(QPointF inWindow) const
{
    const QPoint point = inWindow.toPoint();
    const auto placed = std::find_if(placed_.rbegin(), placed_.rend(), [point](const Placed& p) { return p.rect.contains(point); });
    if (placed == placed_.rend() || !placed->control)
        return std::nullopt;
    const QPointF within = inWindow - placed->origin;
    Aim aim{placed->control, {}, shareOf(within, placed->control->size())};
    // A row removed since the record has an invalid index and is skipped; the aim then falls back
    // to the share of the whole viewport.
    for (const Row& row : rows_) {
        if (row.viewport == placed->control && row.band.contains(within.toPoint()) && row.item.isValid()) {
            aim.item = row.item;
            aim.within = shareOf(within - row.band.topLeft(), row.band.size());
            break;
        }
    }
    return aim;
}

void AimsBefore::Follow(P::WindowSystemEvent& event) const
{
    const Pointed pointed = pointedOf(event);
    const std::optional<QPointF> local = localOf(pointed);
    if (!window_ || !local || WindowOf(event) != window_->windowHandle())
        return;
    const std::optional<Aim> aim = At(*local);
    // For example, a button 80 by 20 at (100, 50), pressed at (120, 60), was hit at shares 0.25
    // and 0.5. If it is now 160 by 20 at (300, 50), the point becomes (340, 60) and the piece
    // moves by (220, 0). The screen point also takes on the distance the window itself moved.
    if (const std::optional<QPointF> now = aim ? whereNow(window_, *aim) : std::nullopt) {
        const QPoint windowMoved = window_->geometry().topLeft() - windowWas_;
        moveBy(pointed, *now - *local, *now - *local + windowMoved);
    }
}

KeptToItsControl::KeptToItsControl(Pieces& pieces, QWidget* window)
    : pieces_(pieces)
    , before_(std::make_shared<const AimsBefore>(window))
{
    // Remembers which pieces were given before the resize; the pointers serve only for comparison,
    // as a piece may leave the queue meanwhile.
    pieces.ForEach([this](Piece& piece) { waiting_.push_back(piece.event.get()); });
    if (!windowclock::KeepsItsOwnQueue())
        return;
    if (const std::optional<unsigned long> now = windowclock::ServerNow()) {
        std::deque<Made>& made = madeWhileKept();
        // The list shares ownership of the record, which therefore outlives this object; beyond 16
        // entries the oldest is dropped.
        made.push_back({before_, window->windowHandle(), *now});
        constexpr std::size_t kKept = 16;
        while (made.size() > kKept)
            made.pop_front();
    }
}

KeptToItsControl::~KeptToItsControl()
{
    // Pieces that joined during the resize are not in waiting_ and keep their points.
    pieces_.ForEach([this](Piece& piece) {
        if (std::find(waiting_.begin(), waiting_.end(), piece.event.get()) != waiting_.end())
            before_->Follow(*piece.event);
    });
}

void KeptToItsControl::FollowTheResizesSince(P::WindowSystemEvent& event, unsigned long stamp)
{
    // Oldest first, because each record expects the point as the resize before it left it. A piece
    // stamped 500 skips a resize made at 400 and follows one made at 700.
    for (const Made& made : madeWhileKept()) {
        if (made.at >= stamp && made.window && made.window == WindowOf(event))
            made.before->Follow(event);
    }
}

}  // namespace held
