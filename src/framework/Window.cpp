#include "framework/Window.h"

#include "framework/Application.h"
#include "framework/Buttons.h"
#include "framework/CommandGate.h"
#include "framework/ContextualClicks.h"
#include "framework/Dialogs.h"
#include "framework/Graphics.h"
#include "framework/Keys.h"
#include "framework/LoopDepth.h"
#include "framework/Menu.h"
#include "framework/Panels.h"
#include "framework/PlainText.h"
#include "framework/PopupKeys.h"
#include "framework/RadioGroup.h"
#include "framework/Scene.h"
#include "framework/WindowHost.h"
#include "framework/WindowSystemClock.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <algorithm>

namespace {

QList<Window*>& openWindows()
{
    static QList<Window*> list;
    return list;
}

bool anyWindowShown()
{
    for (Window* w : Window::OpenWindows()) {
        if (w->Visible())
            return true;
    }
    return false;
}

int windowsUnderConstruction = 0;

// After a window closes, the program must not run on with nothing on screen. The look is taken
// once the running handlers are over (not inside a Yield, nor while a window is being built), so
// a handler that closes or hides one window and shows another never ends the program.
QTimer& lastWindowCheck()
{
    static QTimer* timer = [] {
        auto* t = new QTimer(QCoreApplication::instance());
        t->setSingleShot(true);
        t->setInterval(0);
        QObject::connect(t, &QTimer::timeout, t, [t] {
            if (Application::QuitRequested())
                return;
            if (loop::Yielding() || windowsUnderConstruction > 0)
                t->start();
            else if (!anyWindowShown())
                Application::Quit(0);
        });
        return t;
    }();
    return *timer;
}

}  // namespace

// ---- ContentArea / WindowHost ------------------------------------------------------------

ContentArea::ContentArea(Window* owner, QWidget* parent)
    : QWidget(parent)
    , owner_(owner)
{
    setFocusPolicy(Qt::ClickFocus);
}

void ContentArea::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    owner_->paintContent(painter);
}

// Only a press on the background comes here: one on a control goes no further than the control.
void ContentArea::mousePressEvent(QMouseEvent* event)
{
    Application::SetContextualClick(contextual::IsContextualClick(event));
    const QPoint p = event->position().toPoint();
    if (!owner_->Event_MouseDown(p.x(), p.y()))
        QWidget::mousePressEvent(event);
}

WindowHost::WindowHost(Window* owner)
    : owner_(owner)
    , content_(new ContentArea(owner, this))
{
    setCentralWidget(content_);
    setAttribute(Qt::WA_DeleteOnClose, false);
    contextual::KeepFromControls();
    popupkeys::Watch();
}

void WindowHost::closeEvent(QCloseEvent* event)
{
    // The close box: the window may refuse; otherwise it closes as Close() does. A window
    // without a close box cannot be closed from outside either (Alt+F4, a task bar's Close).
    event->ignore();
    if (owner_ && !owner_->IsClosed() && owner_->CloseBox() && !owner_->Event_CancelClose())
        owner_->Close();
}

void WindowHost::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    if (owner_)
        owner_->resized();
}

void WindowHost::keyPressEvent(QKeyEvent* event)
{
    if (popupkeys::ClosedAPopup(event)) {
        event->accept();
        return;
    }
    if (owner_ && owner_->handleKey(keys::KeyText(event), event->modifiers() & Qt::ControlModifier, event->key()))
        return;
    QMainWindow::keyPressEvent(event);
}

void WindowHost::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && owner_)
        owner_->activated();
}

// ---- Window ------------------------------------------------------------------------------

Window::Window()
{
    serial_ = scene::NewSerial();
    openWindows().append(this);
}

Window::~Window()
{
    openWindows().removeAll(this);
    Application::Forget(this);
    // Controls are destroyed with this object; their widgets go with the host.
    for (Control* control : std::as_const(controls_))
        control->owner_ = nullptr;
    // A dialog standing over the window (a box, a picker) belongs to the call that shows it, on
    // that call's stack, which may still be under way when the window goes: not the window's to
    // delete. Parted from it, the dialog ends unanswered if it is still up.
    if (host_) {
        for (QDialog* dialog : host_->findChildren<QDialog*>(Qt::FindDirectChildrenOnly))
            dialog->setParent(nullptr, dialog->windowFlags());
    }
    delete host_;
}

void Window::construct()
{
    constructing_ = true;
    ++windowsUnderConstruction;
    host_ = new WindowHost(this);
    Layout();
    CreateControls();
    applyTabOrder();
    focusKeyedGroupBoxes();
    AddMenuHandlers();
    HandleOpen();
    for (Control* control : std::as_const(controls_)) {
        if (control->Open)
            control->Open();
    }
    opened_ = true;
    constructing_ = false;
    --windowsUnderConstruction;
    if (!closed_ && visibleAtOpen_ && !hiddenWhileOpening_)
        Show();
}

void Window::addControl(Control* control, const QString& name, Control* container, int left, int top,
                        int width, int height, bool visible)
{
    control->setParent(this);
    control->setObjectName(name);
    control->left_ = left;
    control->top_ = top;
    control->width_ = width;
    control->height_ = height;
    if (QWidget* widget = control->makeWidget())
        control->attach(this, container, widget);
    else
        control->owner_ = this;
    control->SetVisible(visible);
    controls_.append(control);
    byName_.insert(name, control);
}

Control* Window::Find(const QString& name) const
{
    return byName_.value(name, nullptr);
}

Control* Window::FocusedControl() const
{
    // The innermost control around the focused widget: a field inside a group box, not the box.
    for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget()) {
        for (Control* control : controls_) {
            if (control->widget() == w)
                return control;
        }
    }
    return nullptr;
}

void Window::SetTabIndexes(std::initializer_list<TabStop> stops)
{
    for (const TabStop& stop : stops) {
        if (Control* control = Find(QString::fromLatin1(stop.name)))
            control->SetTabIndex(stop.index);
    }
}

void Window::SetTabFollowers(const char* anchor, std::initializer_list<const char*> followers)
{
    QStringList names;
    for (const char* name : followers)
        names << QString::fromLatin1(name);
    tabFollowers_.append({QString::fromLatin1(anchor), names});
}

QList<Control*> Window::InTabOrder(QList<Control*> controls) const
{
    // Ascending tab index; creation order for a control given none, and between equal indexes.
    const auto created = [this](const Control* c) { return int(controls_.indexOf(const_cast<Control*>(c))); };
    const auto key = [&created](const Control* c) { return c->tabIndex_ >= 0 ? c->tabIndex_ : created(c); };
    std::stable_sort(controls.begin(), controls.end(), [&](const Control* a, const Control* b) {
        return key(a) != key(b) ? key(a) < key(b) : created(a) < created(b);
    });
    return controls;
}

void Window::applyTabOrder()
{
    // Depth first: the controls of one container in tab order, each followed by what it contains.
    // A radio group's buttons stand together at the place of its first: the group is one stop,
    // whichever of its buttons holds it (see RadioGroup.h).
    QList<Control*> chain;
    std::function<void(const Control*)> visit = [&](const Control* container) {
        QList<Control*> level;
        for (Control* c : std::as_const(controls_)) {
            if (c->parent_ == container)
                level.append(c);
        }
        level = InTabOrder(level);
        for (Control* c : std::as_const(level)) {
            if (chain.contains(c))
                continue;
            if (auto* radio = qobject_cast<RadioButton*>(c)) {
                for (RadioButton* member : radiogroup::Members(*radio))
                    chain.append(member);
                continue;
            }
            chain.append(c);
            visit(c);
        }
    };
    visit(nullptr);
    for (const auto& [anchor, followers] : std::as_const(tabFollowers_)) {
        Control* after = Find(anchor);
        if (auto* radio = qobject_cast<RadioButton*>(after))
            after = radiogroup::Members(*radio).constLast();
        for (const QString& name : followers) {
            Control* follower = Find(name);
            if (!after || !follower || !chain.contains(after))
                continue;
            chain.removeAll(follower);
            chain.insert(chain.indexOf(after) + 1, follower);
            after = follower;
        }
    }
    // A radio button out of the group's Tab stop still takes the focus from an arrow key.
    QList<QWidget*> stops;
    for (const Control* c : std::as_const(chain)) {
        QWidget* w = c->focusWidget();
        const Qt::FocusPolicy needed = qobject_cast<const RadioButton*>(c) ? Qt::ClickFocus : Qt::TabFocus;
        if (w && (w->focusPolicy() & needed))
            stops.append(w);
    }
    for (int i = 1; i < stops.size(); ++i)
        QWidget::setTabOrder(stops[i - 1], stops[i]);
    for (Control* c : std::as_const(chain)) {
        if (auto* radio = qobject_cast<RadioButton*>(c))
            radiogroup::UpdateTabStop(*radio);
    }
}

// A group box with a key handler takes the focus when the user clicks it or a control in it that
// takes none, so that keys reach the handler; Tab passes it by. Labels never take the focus.
void Window::focusKeyedGroupBoxes()
{
    for (Control* c : std::as_const(controls_)) {
        QWidget* w = c->widget();
        if (c->KeyDown && qobject_cast<GroupBox*>(c) && w && w->focusPolicy() == Qt::NoFocus)
            w->setFocusPolicy(Qt::ClickFocus);
    }
}

QWidget* Window::contentWidget() const
{
    return host_ ? host_->content() : nullptr;
}

Window* Window::FromWidget(QWidget* widget)
{
    if (!widget)
        return nullptr;
    if (auto* host = dynamic_cast<WindowHost*>(widget->window()))
        return host->owner();
    return nullptr;
}

QList<Window*> Window::OpenWindows()
{
    QList<Window*> result;
    for (Window* w : openWindows()) {
        if (!w->closed_)
            result.append(w);
    }
    return result;
}

void Window::Show()
{
    if (closed_ || !host_)
        return;
    if (constructing_) {
        hiddenWhileOpening_ = false;
        if (!opened_)
            return;   // shown at the end of the creation sequence
    }
    Control::NoteCommand();
    const bool firstShow = !placedOnScreen_;
    if (firstShow)
        placeOnScreen();
    host_->show();
    if (firstShow)
        watchFrame();
    // The offscreen platform used by the tests cannot raise windows and says so each time.
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        host_->raise();
    // On X11 an activation asked before the window's map has come back waits for it: a command
    // that works on after showing its window would make it active only once it is over, taking the
    // focus from a window the user clicked meanwhile. The window manager activates a window it
    // maps by itself.
    QWindow* handle = host_->windowHandle();
    if (!windowclock::KeepsItsOwnQueue() || (handle && handle->isExposed())) {
        commands::ActivationAsked(handle);
        host_->activateWindow();
    }
    Application::BringToFront(this);
    activated();
}

void Window::ShowModal()
{
    if (closed_ || !host_)
        return;
    host_->setWindowModality(Qt::ApplicationModal);
    const commands::AwaitingUser awaiting;
    Show();
    QPointer<Window> self(this);
    QEventLoop loop;
    while (self && !self->closed_ && self->host_->isVisible())
        loop.processEvents(QEventLoop::WaitForMoreEvents);
    if (self && self->host_)
        self->host_->setWindowModality(Qt::NonModal);
}

void Window::Hide()
{
    if (constructing_)
        hiddenWhileOpening_ = true;
    if (host_)
        host_->hide();
}

void Window::Close()
{
    if (closed_)
        return;
    closed_ = true;
    Control::NoteCommand();
    Event_Close();
    if (host_)
        host_->hide();
    Application::Forget(this);
    deleteLater();
    if (!Application::QuitRequested())
        lastWindowCheck().start();
}

void Window::CloseAll()
{
    for (Window* w : OpenWindows())
        w->Close();
    lastWindowCheck().stop();   // everything closes on purpose: quitting, or a test's end
}

void Window::Hold(const QString& message)
{
    if (held_ || !host_)
        return;
    held_ = true;
    holdMessage_ = message;
    focusBeforeHold_ = host_->focusWidget();
    host_->setEnabled(false);
}

void Window::Release()
{
    if (!held_)
        return;
    held_ = false;
    holdMessage_.clear();
    if (!host_)
        return;
    host_->setEnabled(true);
    if (focusBeforeHold_)
        focusBeforeHold_->setFocus();
    focusBeforeHold_ = nullptr;
}

bool Window::RefusesWhileHeld() const
{
    if (!held_)
        return false;
    Dialogs::MsgBox(holdMessage_);
    return true;
}

WindowHold::WindowHold(const QString& message, const QList<Window*>& spared)
{
    for (Window* w : Window::OpenWindows()) {
        if (!spared.contains(w) && !w->Held()) {
            w->Hold(message);
            held_.append(w);
        }
    }
}

WindowHold::~WindowHold()
{
    for (const QPointer<Window>& w : std::as_const(held_)) {
        if (w)
            w->Release();
    }
}

Window::Reply Window::AskYesNo(const QString& question, DefaultAnswer defaultAnswer)
{
    const QPointer<Window> alive(this);
    const bool yes = Dialogs::MsgBoxYesNo(question, defaultAnswer);
    if (!alive || IsClosed())
        return Reply::Closed;
    return yes ? Reply::Yes : Reply::No;
}

bool Window::Visible() const
{
    return host_ && !closed_ && host_->isVisible();
}

QString Window::Title() const
{
    return host_ ? plaintext::TitleText(host_->windowTitle()) : QString();
}

void Window::SetTitle(const QString& title)
{
    if (host_)
        host_->setWindowTitle(plaintext::WindowTitle(title));
}

int Window::menuBarHeight() const
{
    if (!host_ || !menuBar_)
        return 0;
    QMenuBar* bar = host_->menuBar();
    return bar ? bar->sizeHint().height() : 0;
}

int Window::Left() const
{
    return host_ ? host_->x() : 0;
}

int Window::Top() const
{
    return host_ ? host_->y() : 0;
}

int Window::Width() const
{
    return host_ ? host_->width() : 0;
}

int Window::Height() const
{
    return host_ ? host_->height() - menuBarHeight() : 0;
}

void Window::SetPosition(int left, int top)
{
    if (host_)
        host_->move(left, top);
}

void Window::SetSize(int width, int height)
{
    if (host_)
        host_->resize(width, height + menuBarHeight());
}

void Window::SetMinimumSize(int width, int height)
{
    if (host_)
        host_->content()->setMinimumSize(width, height);
}

void Window::SetMaximumSize(int width, int height)
{
    if (host_)
        host_->content()->setMaximumSize(qMin(width, QWIDGETSIZE_MAX), qMin(height, QWIDGETSIZE_MAX));
}

void Window::SetCloseBox(bool on)
{
    closeBox_ = on;
    applyFlags();
}

void Window::SetMinimizeBox(bool on)
{
    minimizeBox_ = on;
    applyFlags();
}

void Window::SetMaximizeBox(bool on)
{
    maximizeBox_ = on;
    applyFlags();
}

void Window::SetResizable(bool on)
{
    resizable_ = on;
    if (!host_)
        return;
    if (on) {
        host_->setMinimumSize(0, 0);
        host_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    } else {
        host_->setFixedSize(host_->size());
    }
}

void Window::SetFrame(Frame frame)
{
    frame_ = frame;
    applyFlags();
}

void Window::applyFlags()
{
    if (!host_)
        return;
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (frame_ == Frame::Floating)
        flags = Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    else if (frame_ == Frame::ModalDialog || frame_ == Frame::ModelessDialog)
        flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    else if (frame_ == Frame::Plain)
        flags = Qt::Window | Qt::FramelessWindowHint;
    if (closeBox_)
        flags |= Qt::WindowCloseButtonHint;
    if (minimizeBox_)
        flags |= Qt::WindowMinimizeButtonHint;
    if (maximizeBox_)
        flags |= Qt::WindowMaximizeButtonHint;
    const bool wasVisible = host_->isVisible();
    host_->setWindowFlags(flags);
    host_->setWindowModality(frame_ == Frame::ModalDialog ? Qt::ApplicationModal : Qt::NonModal);
    if (wasVisible)
        host_->show();
}

void Window::ApplyRecord(const WindowRecord& record)
{
    // Frame and size first: a window that is not resizable is fixed at the size it has then.
    SetFrame(record.frame);
    SetTitle(record.title);
    SetSize(record.width, record.height);
    if (record.minimumSize.isValid())
        SetMinimumSize(record.minimumSize.width(), record.minimumSize.height());
    if (record.maximumSize.isValid())
        SetMaximumSize(record.maximumSize.width(), record.maximumSize.height());
    SetCloseBox(record.closeBox);
    SetMinimizeBox(record.minimizeBox);
    SetMaximizeBox(record.maximizeBox);
    SetResizable(record.resizable);
    if (record.backColor)
        SetBackColor(*record.backColor);
    if (record.centred)
        CenterOnScreen();
}

void Window::CenterOnScreen()
{
    if (!host_)
        return;
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        host_->move(area.center() - QPoint(host_->width() / 2, host_->height() / 2));
    }
}

void Window::Maximize()
{
    if (host_)
        host_->setWindowState((host_->windowState() & ~Qt::WindowMinimized) | Qt::WindowMaximized);
}

void Window::Minimize()
{
    if (host_)
        host_->setWindowState(host_->windowState() | Qt::WindowMinimized);
}

void Window::Restore()
{
    if (host_)
        host_->setWindowState(host_->windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
}

bool Window::IsMaximized() const
{
    return host_ && (host_->windowState() & Qt::WindowMaximized);
}

void Window::SetBackdrop(PicturePtr picture)
{
    backdrop_ = std::move(picture);
    Refresh();
}

void Window::SetBackColor(const QColor& color)
{
    backColor_ = color;
    hasBackColor_ = true;
    for (Control* control : std::as_const(controls_))
        control->applyBackground();
    Refresh();
}

void Window::SetMouseCursor(Cursor cursor)
{
    if (host_)
        applyMouseCursor(host_, cursor);
}

void Window::Refresh()
{
    if (host_)
        host_->content()->update();
}

void Window::paintContent(QPainter& painter)
{
    QWidget* area = host_->content();
    if (hasBackColor_)
        painter.fillRect(area->rect(), backColor_);
    if (backdrop_)
        painter.drawImage(QPoint(0, 0), backdrop_->Image());
    Graphics g(&painter, area->width(), area->height());
    Event_Paint(g);
}

void Window::resized()
{
    if (opened_ && !closed_)
        HandleResized();
}

void Window::RegisterDefaultButton(PushButton* button, bool on)
{
    defaultButtons_.removeAll(button);
    if (on)
        defaultButtons_.append(button);
}

void Window::RegisterCancelButton(PushButton* button, bool on)
{
    cancelButtons_.removeAll(button);
    if (on)
        cancelButtons_.append(button);
}

static PushButton* firstUsable(const QList<PushButton*>& buttons)
{
    for (PushButton* b : buttons) {
        if (b->widget() && b->widget()->isVisible() && b->Enabled())
            return b;
    }
    return nullptr;
}

PushButton* Window::DefaultButton() const
{
    return firstUsable(defaultButtons_);
}

PushButton* Window::CancelButton() const
{
    return firstUsable(cancelButtons_);
}

bool Window::handleKey(const QString& key, bool controlModifier, int qtKey)
{
    if (held_)
        return true;
    if (key == keys::Return) {
        if (PushButton* b = DefaultButton()) {
            b->Push();
            return true;
        }
    } else if (key == keys::Escape || (controlModifier && qtKey == Qt::Key_Period)) {
        if (PushButton* b = CancelButton()) {
            b->Push();
            return true;
        }
    }
    return Event_KeyDown(key);
}

void Window::activated()
{
    Application::BringToFront(this);
    if (menuBar_)
        menuBar_->UpdateEnabling(this);
    Event_Activate();
}

void Window::SetMenuBar(MenuBar* model)
{
    menuBar_ = model;
    if (host_ && model)
        host_->setMenuBar(model->CreateBar(host_));
}

void Window::AddMenuHandler(const QString& itemName, std::function<bool()> handler)
{
    menuHandlers_.insert(itemName, std::move(handler));
    if (menuBar_ && Application::FrontWindow() == this)
        menuBar_->UpdateEnabling(this);
}

bool Window::HasMenuHandler(const QString& itemName) const
{
    return menuHandlers_.contains(itemName);
}

void Window::ChooseMenuItem(const QString& itemName)
{
    if (RefusesWhileHeld())
        return;
    // The focused text control takes the standard Edit commands first, as it does with their keys.
    if (MenuBar::ApplyStandardEditCommand(itemName))
        return;
    const auto handler = menuHandlers_.constFind(itemName);
    if (handler != menuHandlers_.constEnd() && (*handler)())
        return;
    // Passed on: the application registers no handlers; only a quit item acts on its own.
    MenuItem* item = menuBar_ ? menuBar_->Item(itemName) : nullptr;
    if (item && item->IsQuitItem())
        Application::Quit(0);
}
