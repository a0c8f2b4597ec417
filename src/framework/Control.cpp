/*
 * Keeps one control's position, state and style in its own fields and passes them to a Qt widget
 * when it has one. attach() ties the control to its window, an optional parent control and the
 * widget, which is then placed and given its background. Style setters store their value and
 * rebuild the whole font or palette from the fields, so they can come in any order. In the other
 * direction, eventFilter() sees the widget's events first and turns them into the control's
 * handlers, such as KeyDown or MouseUp. A command counter shared by all controls lets key delivery
 * tell whether a handler ran something.
 */
#include "framework/Control.h"

#include "framework/ColourContrast.h"
#include "framework/CommandGate.h"
#include "framework/Keys.h"
#include "framework/PlainText.h"
#include "framework/TextBacking.h"
#include "framework/TextFit.h"
#include "framework/Window.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QComboBox>
#include <QFontDatabase>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStringList>
#include <QWidget>

Control::~Control()
{
    // Both directions of the link are cut, so parent and children can be destroyed in either
    // order: a child that outlives this control must not reach back into its list.
    if (parent_)
        parent_->children_.removeAll(this);
    for (Control* child : std::as_const(children_))
        child->parent_ = nullptr;
    // The widget belongs to the window's widget tree, which deletes it with the window.
}

void Control::attach(Window* owner, Control* parent, QWidget* widget)
{
    owner_ = owner;
    parent_ = parent;
    widget_ = widget;
    if (parent_)
        parent_->children_.append(this);
    // The widget goes inside the parent's widget, or straight into the window's content when there
    // is no parent. This comes before placeWidget(), whose coordinates are relative to that
    // container.
    widget->setParent(parent_ ? parent_->widget() : owner->contentWidget());
    widget->setObjectName(objectName());
    // The widget that takes the keyboard can be a different one from the outer widget. Key and
    // focus events arrive there, so it is watched too.
    if (QWidget* keys = focusWidget(); keys && keys != widget)
        keys->installEventFilter(this);
    widget->installEventFilter(this);
    // A press the control does not take ends with it: it never reaches a container or the
    // window's background as a click of theirs.
    widget->setAttribute(Qt::WA_NoMousePropagation);
    placeWidget();
    applyBackground();
}

void Control::SetGeometry(int left, int top, int width, int height)
{
    // Compared before the fields are overwritten. A plain move places the widgets again but does
    // not call boxResized(), which runs once the new geometry is in place.
    const bool resized = width != width_ || height != height_;
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    placeWidget();
    placeChildren();
    if (resized)
        boxResized();
}

void Control::placeWidget()
{
    if (!widget_)
        return;
    int x = left_;
    int y = top_;
    // A control's position is in the same coordinates as its parent's, while Qt wants it relative
    // to the parent widget: a child at left 120 in a parent at left 100 is placed at x 20.
    if (parent_) {
        x -= parent_->left_;
        y -= parent_->top_;
    }
    widget_->setGeometry(x, y, qMax(0, width_), shownHeight());
}

int Control::shownHeight() const
{
    const int height = qMax(0, height_);
    // A pop-up menu is one row high, as the platform draws it, at the top of a taller box:
    // the rest of its box stays free for the controls designed below it.
    if (auto* popup = qobject_cast<QComboBox*>(widget_.data()))
        return qMin(height, popup->sizeHint().height());
    return height;
}

void Control::placeChildren()
{
    // Children keep their own coordinates when the parent moves, so their offsets must be worked
    // out again, at every depth. If the parent goes from left 100 to 110, a child at 120 goes from
    // x 20 to x 10 and stays put in the window.
    for (Control* child : std::as_const(children_)) {
        child->placeWidget();
        child->placeChildren();
    }
}

void Control::SetVisible(bool on)
{
    visible_ = on;
    if (widget_)
        widget_->setVisible(on);
}

void Control::SetEnabled(bool on)
{
    enabled_ = on;
    if (widget_)
        widget_->setEnabled(on);
}

void Control::SetHelpTag(const QString& tip)
{
    helpTag_ = tip;
    applyTip();
}

void Control::showWholeTextTip(const QString& whole, const QString& shown)
{
    // Of several lines, only those cut short: the tip gives what the box could not.
    const QStringList wholeLines = whole.split(QLatin1Char('\n'));
    const QStringList shownLines = shown.split(QLatin1Char('\n'));
    QStringList cut;
    for (int i = 0; i < wholeLines.size() && shownLines.size() == wholeLines.size(); ++i) {
        if (shownLines.at(i) != wholeLines.at(i))
            cut << wholeLines.at(i);
    }
    // Equal texts clear the cut text, so the help tag shows again. With "Name" and "Long address"
    // shown as "Name" and "Long…", the tip is "Long address" alone. When the line counts differ,
    // lines cannot be paired, the loop collects nothing and the whole text is used.
    cutText_ = shown == whole ? QString() : cut.isEmpty() ? whole : cut.join(QLatin1Char('\n'));
    applyTip();
}

void Control::applyTip()
{
    // A text cut short takes precedence over the help tag, which stays stored and returns once the
    // text fits.
    if (widget_)
        widget_->setToolTip(cutText_.isEmpty() ? helpTag_ : cutText_);
}

void Control::SetTextSize(int size)
{
    textSize_ = size;
    applyFont();
}

void Control::SetTextScale(int percent)
{
    if (percent == textScale_)
        return;
    textScale_ = percent;
    applyFont();
}

void Control::SetTextFont(const QString& family)
{
    textFont_ = family;
    applyFont();
}

void Control::SetBold(bool on)
{
    bold_ = on;
    applyFont();
}

void Control::SetItalic(bool on)
{
    italic_ = on;
    applyFont();
}

void Control::SetUnderline(bool on)
{
    underline_ = on;
    applyFont();
}

QFont Control::styledFont() const
{
    // Starts from the application's font each time, so a style switched off leaves no trace. An
    // empty family or "System", in any case, keeps the application's own.
    QFont font = QApplication::font();
    if (!textFont_.isEmpty() && textFont_.compare(QStringLiteral("System"), Qt::CaseInsensitive) != 0)
        font.setFamily(textFont_);
    // An explicit pixel size wins and the scale is then ignored. Otherwise the scale is a
    // percentage of the application font's size, rounded down and at least 1: 13 pixels at 150
    // percent gives 19.
    if (textSize_ > 0)
        font.setPixelSize(textSize_);
    else if (textScale_ != 100)
        font.setPixelSize(qMax(1, textfit::PixelSize(font) * textScale_ / 100));
    font.setBold(bold_);
    font.setItalic(italic_);
    font.setUnderline(underline_);
    return font;
}

void Control::applyFont()
{
    if (widget_)
        widget_->setFont(styledFont());
}

void Control::SetTextColor(const QColor& color)
{
    textColor_ = color;
    applyTextColor();
}

void Control::applyTextColor()
{
    if (!widget_)
        return;
    QPalette palette = widget_->palette();
    palette.setColor(QPalette::WindowText, textColor_);
    palette.setColor(QPalette::Text, textColor_);
    palette.setColor(QPalette::ButtonText, textColor_);
    widget_->setPalette(palette);
    // The backing chosen in fillBox() depends on the contrast with the text colour, so the
    // background is applied again after a change.
    applyBackground();
}

QColor Control::WindowColor() const
{
    if (owner_ && owner_->HasBackColor())
        return owner_->BackColor();
    return QApplication::palette().color(QPalette::Window);
}

void Control::fillBox(bool opaque)
{
    if (!widget_)
        return;
    const QColor fill = WindowColor();
    const bool backs = opaque && colours::ContrastRatio(textColor_, fill) >= colours::kLegibleContrast;
    // An invalid colour means no backing, and the Paint case in eventFilter() then draws none.
    // Qt's own background fill is switched off either way.
    backing_ = backs ? fill : QColor();
    widget_->setAutoFillBackground(false);
    widget_->update();
}

void Control::SetFocus()
{
    if (QWidget* w = focusWidget())
        w->setFocus(Qt::OtherFocusReason);
}

bool Control::HasFocus() const
{
    QWidget* w = focusWidget();
    return w && w->hasFocus();
}

void Control::SetAcceptFocus(bool on)
{
    if (QWidget* w = focusWidget())
        w->setFocusPolicy(on ? Qt::StrongFocus : Qt::NoFocus);
}

namespace {
quint64 commandsRun = 0;
}

quint64 Control::CommandsRun()
{
    return commandsRun;
}

void Control::NoteCommand()
{
    ++commandsRun;
}

bool Control::DeliverKey(const std::function<bool(const QString&)>& handler, const QKeyEvent* event)
{
    if (!handler)
        return false;
    // A handler may run a command and still return false. The counter shows this, and a window key
    // is then reported as taken, so one key press does not also go on to act on the window.
    const quint64 before = commandsRun;
    if (handler(keys::KeyText(event)))
        return true;
    return commandsRun != before && keys::IsWindowKey(event);
}

void applyMouseCursor(QWidget* widget, MouseCursor cursor)
{
    if (!widget)
        return;
    switch (cursor) {
    // Unsetting lets the widget follow its parent's cursor again instead of forcing an arrow.
    case MouseCursor::Arrow: widget->unsetCursor(); break;
    case MouseCursor::Wait: widget->setCursor(Qt::WaitCursor); break;
    case MouseCursor::PointingHand: widget->setCursor(Qt::PointingHandCursor); break;
    case MouseCursor::IBeam: widget->setCursor(Qt::IBeamCursor); break;
    }
}

void Control::SetMouseCursor(MouseCursor cursor)
{
    applyMouseCursor(widget_, cursor);
}

void Control::Refresh()
{
    if (!widget_)
        return;
    widget_->update();
    // A list or text area draws its content in its viewport, which the frame's update leaves as it was.
    if (auto* area = qobject_cast<QAbstractScrollArea*>(widget_))
        area->viewport()->update();
}

bool Control::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::ToolTip:
        // The tip is the user's data (the whole of a text cut short) or a help tag: shown as written.
        if (watched == widget_ && !widget_->toolTip().isEmpty()) {
            plaintext::ShowTip(static_cast<QHelpEvent*>(event)->globalPos(), widget_->toolTip(), widget_, QRect(),
                               widget_->toolTipDuration());
            return true;
        }
        break;
    case QEvent::Paint:
        if (watched == widget_ && backing_.isValid())
            textbacking::Paint(widget_, backing_);
        break;
    case QEvent::KeyPress:
        // Recorded before the handler runs, so the release still counts as pressed here when
        // KeyDown takes the key.
        keysDown_.insert(static_cast<QKeyEvent*>(event)->key());
        if (DeliverKey(KeyDown, static_cast<QKeyEvent*>(event)))
            return true;
        break;
    case QEvent::KeyRelease: {
        // A key is released where it was pressed: the Tab that brought the focus here, or the
        // Return that opened this window, was typed elsewhere.
        auto* key = static_cast<QKeyEvent*>(event);
        // Auto-repeat sends releases while the key is still held. Those only look the key up, and
        // the real release removes it, so KeyUp runs for each of them.
        const bool pressedHere = key->isAutoRepeat() ? keysDown_.contains(key->key()) : keysDown_.remove(key->key());
        if (KeyUp && pressedHere)
            KeyUp(keys::KeyText(key));
        break;
    }
    case QEvent::FocusIn:
        // A key held when the focus left was released elsewhere, and its entry would otherwise
        // make a later, unrelated release count as this control's.
        keysDown_.clear();
        if (GotFocus)
            GotFocus();
        break;
    case QEvent::FocusOut:
        if (LostFocus)
            LostFocus();
        break;
    case QEvent::MouseButtonPress: {
        // A control's mouse events are the primary button's (contextual clicks never reach it).
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (MouseDown && mouse->button() == Qt::LeftButton) {
            // Mapped from the screen position because the event may come from the inner focus
            // widget: handlers get coordinates from the outer widget's corner either way.
            // Returning true keeps the press from the widget itself.
            const QPoint p = widget_ ? widget_->mapFromGlobal(mouse->globalPosition().toPoint()) : QPoint();
            if (MouseDown(p.x(), p.y()))
                return true;
        }
        break;
    }
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (MouseUp && mouse->button() == Qt::LeftButton) {
            const QPoint p = widget_ ? widget_->mapFromGlobal(mouse->globalPosition().toPoint()) : QPoint();
            MouseUp(p.x(), p.y());
        }
        break;
    }
    case QEvent::Enter:
        if (MouseEnter)
            MouseEnter();
        break;
    case QEvent::Leave:
        if (MouseExit)
            MouseExit();
        break;
    default:
        break;
    }
    return false;
}
