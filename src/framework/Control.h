#pragma once
// The base of every control. A control owns its Qt widget (subsystem code never sees it)
// and keeps its designed geometry in window coordinates, also when it sits inside a group
// box or canvas: the framework converts to the container's coordinates.
//
// Events are bound by the window that creates the control, to handler methods named after
// the control and the event (see QV_BIND in Window.h). A KeyDown or MouseDown handler that
// returns true consumes the key or claims the click.

#include "framework/Graphics.h"

#include <QColor>
#include <QFont>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QWidget>
#include <QString>
#include <functional>

class QKeyEvent;
class QWidget;
class Window;

enum class MouseCursor { Arrow, Wait, PointingHand, IBeam };
void applyMouseCursor(QWidget* widget, MouseCursor cursor);   // framework use only

class Control : public QObject {
    Q_OBJECT
public:
    ~Control() override;

    QString Name() const { return objectName(); }
    Window* Owner() const { return owner_; }
    Control* Parent() const { return parent_; }

    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    void SetLeft(int v) { SetGeometry(v, top_, width_, height_); }
    void SetTop(int v) { SetGeometry(left_, v, width_, height_); }
    void SetWidth(int v) { SetGeometry(left_, top_, v, height_); }
    void SetHeight(int v) { SetGeometry(left_, top_, width_, v); }
    virtual void SetGeometry(int left, int top, int width, int height);

    // The control's own flag: a child stays hidden while its container is hidden.
    bool Visible() const { return visible_; }
    virtual void SetVisible(bool on);
    bool Enabled() const { return enabled_; }
    virtual void SetEnabled(bool on);
    QString HelpTag() const { return helpTag_; }
    void SetHelpTag(const QString& tip);

    // Text style; a text size of 0 is the platform's size.
    int TextSize() const { return textSize_; }
    void SetTextSize(int size);
    // The whole percent at which text of the platform's size is drawn: the resizing windows
    // scale it with their controls, as they scale a size of their own.
    int TextScale() const { return textScale_; }
    void SetTextScale(int percent);
    QString TextFont() const { return textFont_; }
    void SetTextFont(const QString& family);
    bool Bold() const { return bold_; }
    void SetBold(bool on);
    bool Italic() const { return italic_; }
    void SetItalic(bool on);
    bool Underline() const { return underline_; }
    void SetUnderline(bool on);
    QColor TextColor() const { return textColor_; }
    virtual void SetTextColor(const QColor& color);
    // The colour the platform fills an opaque control's box with: its window's back colour, or
    // the platform's window colour where the window has none of its own.
    QColor WindowColor() const;

    // Labels, fields and buttons share one text accessor (a button's text is its caption).
    virtual QString Text() const { return QString(); }
    virtual void SetText(const QString&) {}
    // What Text() would read after SetText(text), worked out without touching the widget: a walk
    // over many rows reads the texts its fields would show without laying each one out.
    virtual QString TextOnceSet(const QString&) const { return QString(); }

    void SetFocus();
    bool HasFocus() const;
    void SetAcceptFocus(bool on);
    // The window's tab order: controls of one container take the focus in ascending tab index;
    // a control given none keeps its creation place among them.
    int TabIndex() const { return tabIndex_; }
    void SetTabIndex(int index) { tabIndex_ = index; }

    // Commands run so far (buttons pressed, choices changed, windows shown or closed, messages
    // shown): a key handler that ran one has acted on its key.
    static quint64 CommandsRun();
    static void NoteCommand();
    // Runs a KeyDown handler; true when the key is consumed: the handler said so, or it acted
    // on a key that the window acts on too (Return and Enter, Escape, Ctrl+.), which must not
    // then press the window's default or cancel button as well.
    static bool DeliverKey(const std::function<bool(const QString&)>& handler, const QKeyEvent* event);
    // A key pressed here is not yet released: its KeyUp is still to come.
    bool KeyHeldDown() const { return !keysDown_.isEmpty(); }
    void Refresh();
    void SetMouseCursor(MouseCursor cursor);   // shown while the pointer is over the control

    // Events (bound by the owning window).
    std::function<void()> Action;
    std::function<void()> Change;
    std::function<void()> Open;
    std::function<void()> DoubleClick;
    std::function<void()> MouseEnter;
    std::function<void()> MouseExit;
    std::function<void()> GotFocus;
    std::function<void()> LostFocus;
    std::function<bool(const QString&)> KeyDown;
    std::function<void(const QString&)> KeyUp;
    std::function<bool(int, int)> MouseDown;
    std::function<void(int, int)> MouseUp;
    std::function<void(Graphics&)> Paint;

    QWidget* widget() const { return widget_; }  // framework use only

protected:
    Control() = default;
    // Called once by Window::Add: attaches the widget and places it.
    void attach(Window* owner, Control* parent, QWidget* widget);
    virtual void applyFont();
    virtual void applyTextColor();
    // Fills the box again after its text or its window's colour changed (opaque controls).
    virtual void applyBackground() {}
    // Backs the text with the window's colour, as the platform draws an opaque control, but only
    // behind the text (see TextBacking.h), and only where the text reads on that colour: a text a
    // skin coloured for the pictures behind it keeps showing them.
    void fillBox(bool opaque);
    // The font the control's text style asks for, before any fitting to its box.
    QFont styledFont() const;
    // Called when the control's box changes size (controls that fit their text refit it).
    virtual void boxResized() {}
    // A control whose box cuts its text short shows the whole text as its tip (in place of its
    // help tag) while the pointer rests on it; shown is the text as drawn.
    void showWholeTextTip(const QString& whole, const QString& shown);
    void placeWidget();
    int shownHeight() const;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The widget that receives keys and focus, where that is not the outer widget.
    virtual QWidget* focusWidget() const { return widget_; }
    // Builds the Qt widget when the window adds the control; none for controls without one.
    virtual QWidget* makeWidget() { return nullptr; }

private:
    friend class Window;
    void placeChildren();
    void applyTip();

    Window* owner_ = nullptr;
    Control* parent_ = nullptr;
    QPointer<QWidget> widget_;
    QList<Control*> children_;
    int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    int tabIndex_ = -1;
    QSet<int> keysDown_;   // pressed while this control had the focus, not yet released
    bool visible_ = true;
    bool enabled_ = true;
    QString helpTag_;
    QString cutText_;   // the whole text when the box shows it cut short
    int textSize_ = 0;
    int textScale_ = 100;
    QString textFont_ = QStringLiteral("System");
    bool bold_ = false, italic_ = false, underline_ = false;
    QColor textColor_ = Qt::black;
    QColor backing_;   // drawn behind the text; invalid: none
};
