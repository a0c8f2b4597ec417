#include "framework/KeptToItsControl.h"

#include <QAbstractItemView>
#include <QWidget>
#include <QWindow>

#include <optional>

namespace held {

namespace {

using P = QWindowSystemInterfacePrivate;

// The point in its window a pointer piece was given at, and the screen's; none for the rest.
struct Pointed {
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
    } else {
        *pointed.localWhole += local.toPoint();
        *pointed.globalWhole += global.toPoint();
    }
}

QPointF shareOf(QPointF point, QSizeF size)
{
    return {size.width() > 0 ? point.x() / size.width() : 0, size.height() > 0 ? point.y() / size.height() : 0};
}

QPointF pointAt(QPointF share, QRectF rect)
{
    return {rect.left() + share.x() * rect.width(), rect.top() + share.y() * rect.height()};
}

// A list's rows are drawn in its viewport.
QAbstractItemView* listOf(QWidget* viewport)
{
    auto* view = qobject_cast<QAbstractItemView*>(viewport->parentWidget());
    return view && view->viewport() == viewport ? view : nullptr;
}

// The control under a point of the window, topmost first; the window's own ground is none. The
// window may have shrunk past the point already: the resize reaches it as its new size.
QWidget* controlAt(QWidget* window, QPoint point)
{
    const QObjectList& children = window->children();
    for (auto child = children.crbegin(); child != children.crend(); ++child) {
        auto* widget = qobject_cast<QWidget*>(*child);
        if (!widget || widget->isWindow() || !widget->isVisible() || widget->testAttribute(Qt::WA_TransparentForMouseEvents)
            || !widget->geometry().contains(point))
            continue;
        QWidget* deeper = widget->childAt(point - widget->pos());
        return deeper ? deeper : widget;
    }
    return nullptr;
}

std::optional<KeptToItsControl::Aim> aimAt(QWidget* window, QPointF local)
{
    QWidget* control = controlAt(window, local.toPoint());
    if (!control)
        return std::nullopt;
    const QPointF within = control->mapFrom(window, local);
    KeptToItsControl::Aim aim{control, {}, shareOf(within, control->size())};
    if (QAbstractItemView* list = listOf(control)) {
        const QModelIndex row = list->indexAt(within.toPoint());
        if (row.isValid()) {
            const QRect rect = list->visualRect(row);
            aim.item = row;
            aim.within = shareOf(within - rect.topLeft(), rect.size());
        }
    }
    return aim;
}

// Where the aim stands in the window now, if it is still there to be aimed at.
std::optional<QPointF> whereNow(QWidget* window, const KeptToItsControl::Aim& aim)
{
    QWidget* control = aim.control;
    if (!control || control->window() != window || !control->isVisible())
        return std::nullopt;
    QRectF within(QPointF(), QSizeF(control->size()));
    if (aim.item.isValid()) {
        QAbstractItemView* list = listOf(control);
        const QRect rect = list ? list->visualRect(aim.item) : QRect();
        if (rect.isEmpty() || !control->rect().intersects(rect))
            return std::nullopt;
        within = rect;
    }
    return control->mapTo(window, pointAt(aim.within, within));
}

}  // namespace

KeptToItsControl::KeptToItsControl(Pieces& pieces, QWidget* window)
    : pieces_(pieces)
    , window_(window)
    , windowWas_(window->geometry().topLeft())
{
    const QWindow* handle = window->windowHandle();
    pieces.ForEach([&](Piece& piece) {
        if (!handle || WindowOf(*piece.event) != handle)
            return;
        const std::optional<QPointF> local = localOf(pointedOf(*piece.event));
        if (!local)
            return;
        if (const std::optional<Aim> aim = aimAt(window, *local))
            kept_.push_back({piece.event.get(), *local, *aim});
    });
}

KeptToItsControl::~KeptToItsControl()
{
    if (!window_ || kept_.empty())
        return;
    const QPoint windowMoved = window_->geometry().topLeft() - windowWas_;
    pieces_.ForEach([&](Piece& piece) {
        for (const Kept& kept : kept_) {
            if (kept.event != piece.event.get())
                continue;
            if (const std::optional<QPointF> now = whereNow(window_, kept.aim))
                moveBy(pointedOf(*piece.event), *now - kept.from, *now - kept.from + windowMoved);
        }
    });
}

}  // namespace held
