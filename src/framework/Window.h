#pragma once
// The base of every window class. A window has one shared instance, reached through its
// class (frmMain::instance()): the first use creates it completely - window record, controls
// in their designed order, menu handlers, Open handler - before that use returns. Close()
// destroys it once the running handler has finished; the next use builds a fresh one.

#include "framework/Control.h"
#include "framework/Dialogs.h"
#include "framework/Picture.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QMargins>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QSize>
#include <QStringList>
#include <functional>
#include <initializer_list>
#include <optional>
#include <type_traits>
#include <utility>

class Graphics;
class MenuBar;
class PushButton;
class WindowHost;
class QWidget;

class Window : public QObject {
    Q_OBJECT
public:
    enum class Frame { Document, Floating, ModelessDialog, ModalDialog, Plain };
    using Cursor = MouseCursor;

    // A window's designed record, applied in one go from Layout(). The defaults are a plain
    // document window: every box, resizable, centred on the screen.
    struct WindowRecord {
        WindowRecord(QString title, int width, int height, Frame frame = Frame::Document)
            : title(std::move(title))
            , width(width)
            , height(height)
            , frame(frame)
        {
        }

        QString title;
        int width = 0;
        int height = 0;
        Frame frame = Frame::Document;
        bool closeBox = true;
        bool minimizeBox = true;
        bool maximizeBox = true;
        bool resizable = true;
        QSize minimumSize;                 // invalid: left as it is
        QSize maximumSize;                 // invalid: left as it is
        bool centred = true;
        std::optional<QColor> backColor;
    };

    ~Window() override;

    // Life cycle.
    void Show();
    void ShowModal();           // shows the window and returns when it is hidden or closed
    void Hide();
    void Close();               // when no window of the program is left on screen, it quits
    bool Visible() const;
    bool IsClosed() const { return closed_; }
    bool IsOpened() const { return opened_; }

    // A Yes/No question asked for this window (the question icon). The dialog waits for the user
    // while timers and other windows go on, so the window may be closed before the answer comes.
    enum class Reply { Yes, No, Closed };
    Reply AskYesNo(const QString& question, DefaultAnswer defaultAnswer = DefaultAnswer::Yes);
    // Closes every window; nothing checks afterwards that a window is left on screen.
    static void CloseAll();
    static QList<Window*> OpenWindows();

    // A held window takes no input while something else works on what it shows: its controls
    // and menu bar are disabled, a press or menu command that reaches it from code is refused
    // with the hold's message, and its timers wait. Release gives the focus back.
    void Hold(const QString& message);
    void Release();
    bool Held() const { return held_; }
    // Says the hold's message and returns true when the window is held.
    bool RefusesWhileHeld() const;
    static Window* FromWidget(QWidget* widget);

    // What the window shows now, for telling whether input aimed at it still meets what the user
    // saw: a window showing one item of many (a question) names that item; the others show one
    // scene all along. Serial() tells windows apart even where one was built at the address of
    // another.
    virtual QString SceneKey() const { return {}; }
    quint64 Serial() const { return serial_; }
    // The window whose item (SceneKey) the control or menu item of that name acts on: this one
    // (a choice, a field of the question shown), another (a title taken from the question another
    // window shows), or none ("Exit", the moves act whatever is shown). Input given while one item
    // was shown and delivered after a command moved it on is dropped where it acts on that item.
    // A window whose controls act on an item places each in one table beside its control list.
    virtual const Window* ItemActedOn(const QString& /*name*/) const { return nullptr; }

    // Window record.
    // The title as given: a "[*]" in it is shown, not taken for Qt's "modified" mark.
    QString Title() const;
    void SetTitle(const QString& title);
    int Left() const;
    int Top() const;
    int Width() const;          // of the content area, below any menu bar
    int Height() const;
    void SetPosition(int left, int top);
    void SetSize(int width, int height);
    void SetMinimumSize(int width, int height);
    void SetMaximumSize(int width, int height);
    void SetCloseBox(bool on);
    bool CloseBox() const { return closeBox_; }
    void SetMinimizeBox(bool on);
    void SetMaximizeBox(bool on);
    void SetResizable(bool on);
    bool Resizable() const { return resizable_; }
    void SetFrame(Frame frame);
    void CenterOnScreen();
    void SetVisibleAtOpen(bool on) { visibleAtOpen_ = on; }
    void ApplyRecord(const WindowRecord& record);

    void Maximize();
    void Minimize();
    void Restore();
    bool IsMaximized() const;

    PicturePtr Backdrop() const { return backdrop_; }
    void SetBackdrop(PicturePtr picture);
    QColor BackColor() const { return backColor_; }
    bool HasBackColor() const { return hasBackColor_; }
    void SetBackColor(const QColor& color);    // and paints it under the backdrop
    void SetMouseCursor(Cursor cursor);
    void Refresh();

    // Controls, by the name they were created under.
    Control* Find(const QString& name) const;
    template <class T> T* FindAs(const QString& name) const { return qobject_cast<T*>(Find(name)); }
    const QList<Control*>& Controls() const { return controls_; }
    Control* FocusedControl() const;

    // Tab indexes by control name, as a window's design gives them (see Control::SetTabIndex).
    struct TabStop {
        const char* name;
        int index;
    };
    void SetTabIndexes(std::initializer_list<TabStop> stops);
    // Tab goes from the anchor (with its radio group, see RadioGroup.h) on to these controls, in
    // this order, taken from their own places; set before the window's tab order is built.
    void SetTabFollowers(const char* anchor, std::initializer_list<const char*> followers);
    // The controls in the order Tab visits the controls of one container.
    QList<Control*> InTabOrder(QList<Control*> controls) const;

    // Return (or the keypad's Enter) presses the first visible, enabled default button, unless the
    // focused control takes the key itself (a focused push button presses itself); Escape and
    // Ctrl+. press the cancel button.
    void RegisterDefaultButton(PushButton* button, bool on);
    void RegisterCancelButton(PushButton* button, bool on);
    PushButton* DefaultButton() const;
    PushButton* CancelButton() const;

    // Menus: the bar this window shows, and its handlers keyed by menu item name.
    MenuBar* MenuBarModel() const { return menuBar_; }
    void SetMenuBar(MenuBar* model);
    void AddMenuHandler(const QString& itemName, std::function<bool()> handler);
    bool HasMenuHandler(const QString& itemName) const;
    // Runs a menu command as if the user chose it while this window is in front.
    void ChooseMenuItem(const QString& itemName);

    // Window events.
    virtual void Event_Open() {}
    virtual void Event_Close() {}
    virtual bool Event_CancelClose() { return false; }   // true keeps the window open
    virtual void Event_Paint(Graphics&) {}
    virtual void Event_Resized() {}
    virtual void Event_Resizing() {}
    virtual bool Event_MouseDown(int, int) { return false; }
    virtual bool Event_KeyDown(const QString&) { return false; }
    virtual void Event_Activate() {}
    // A command has changed what the window shows (its SceneKey), once that command is over.
    virtual void Event_SceneChanged() {}

    QWidget* contentWidget() const;   // framework use only
    WindowHost* host() const { return host_; }

protected:
    Window();

    // The creation sequence: record, controls, menu handlers, then the open sequence.
    virtual void Layout() {}
    virtual void CreateControls() {}
    virtual void AddMenuHandlers() {}
    // Kits that wrap the window events (the elastic window) override these.
    virtual void HandleOpen() { Event_Open(); }
    virtual void HandleResized() { Event_Resized(); }
    // A window that rescales its controls to its size opens smaller, in proportion, where its
    // designed size does not fit the screen; any other window is only moved onto it.
    virtual bool ScalesToFit() const { return false; }

    // Creates a control under its name: window-coordinate geometry, container, visibility.
    template <class T>
    T* Add(const QString& name, Control* container, int left, int top, int width, int height,
           bool visible = true)
    {
        auto* control = new T();
        addControl(control, name, container, left, top, width, height, visible);
        return control;
    }

    // Creates a control into its member, with its text when one is given (controls without a
    // text, such as canvases and lists, take none).
    template <class T>
    T* Make(T*& member, const char* name, Control* container, int left, int top, int width, int height,
            const QString& text = {}, bool visible = true)
    {
        member = Add<T>(QString::fromLatin1(name), container, left, top, width, height, visible);
        if constexpr (hasText<T>(0)) {
            if (!text.isNull())
                member->SetText(text);
        } else {
            Q_ASSERT(text.isNull());
        }
        return member;
    }

    template <class T> static QPointer<T>& sharedSlot()
    {
        static QPointer<T> slot;
        return slot;
    }
    template <class T> static T* sharedInstance()
    {
        QPointer<T>& slot = sharedSlot<T>();
        if (slot && !slot->IsClosed())
            return slot.data();
        T* window = new T();
        slot = window;   // the shared instance from the moment creation starts
        window->construct();
        return window;
    }
    template <class T> static bool sharedExists()
    {
        QPointer<T>& slot = sharedSlot<T>();
        return slot && !slot->IsClosed();
    }

private:
    template <class T>
    static constexpr auto hasText(int) -> decltype(std::declval<T&>().SetText(QString()), bool()) { return true; }
    template <class T> static constexpr bool hasText(...) { return false; }

    friend class WindowHost;
    friend class ContentArea;
    void construct();
    void addControl(Control* control, const QString& name, Control* container, int left, int top,
                    int width, int height, bool visible);
    void paintContent(class QPainter& painter);
    void resized();
    bool handleKey(const QString& key, bool controlModifier, int qtKey);
    void activated();
    void applyFlags();
    void applyTabOrder();
    void focusKeyedGroupBoxes();
    int menuBarHeight() const;
    // Whole on the screen at the first show (WindowPlacement.cpp).
    void placeOnScreen();
    void fitOnScreen(const QMargins& frame);
    void watchFrame();
    void frameShown();
    QMargins expectedFrame() const;

    WindowHost* host_ = nullptr;
    QList<Control*> controls_;
    QHash<QString, Control*> byName_;
    QList<PushButton*> defaultButtons_;
    QList<PushButton*> cancelButtons_;
    QHash<QString, std::function<bool()>> menuHandlers_;
    QList<QPair<QString, QStringList>> tabFollowers_;
    MenuBar* menuBar_ = nullptr;
    PicturePtr backdrop_;
    QColor backColor_;
    bool hasBackColor_ = false;
    Frame frame_ = Frame::Document;
    bool closeBox_ = true, minimizeBox_ = true, maximizeBox_ = true, resizable_ = true;
    bool visibleAtOpen_ = true;
    bool hiddenWhileOpening_ = false;
    bool constructing_ = false;
    bool opened_ = false;
    bool closed_ = false;
    bool held_ = false;
    bool placedOnScreen_ = false;
    bool frameSettled_ = false;
    bool positioned_ = false;    // placed by the program rather than by the window manager
    QPoint requestedPosition_;   // where the program placed its frame
    QSize openingSize_;          // the content size the window was to open at
    QSize fittedSize_;           // and the one it was given
    QMargins fittedForFrame_;
    quint64 serial_ = 0;
    QString holdMessage_;
    QPointer<QWidget> focusBeforeHold_;
};

// Holds every open window but the spared ones for as long as it lives (see Window::Hold).
class WindowHold {
public:
    WindowHold(const QString& message, const QList<Window*>& spared);
    ~WindowHold();
    WindowHold(const WindowHold&) = delete;
    WindowHold& operator=(const WindowHold&) = delete;

private:
    QList<QPointer<Window>> held_;
};

// Gives a window class its shared instance: frmMain::instance() and frmMain::exists().
#define QV_WINDOW(Class)                                                        \
public:                                                                         \
    static Class* instance() { return Window::sharedInstance<Class>(); }       \
    static bool exists() { return Window::sharedExists<Class>(); }             \
    friend class Window;                                                        \
                                                                                \
private:

// Creates a control into the member it is named after (see Window::Make).
#define QV_PLACE(member, container, left, top, width, height, visible)                            \
    Make(member, #member, container, left, top, width, height, QString(), visible)

// Binds a control's event to the window's handler named control_Event.
#define QV_BIND(control, Event)                                                 \
    (control)->Event = [this](auto&&... args) {                                 \
        return this->control##_##Event(std::forward<decltype(args)>(args)...);  \
    }
