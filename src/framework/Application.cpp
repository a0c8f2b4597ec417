#include "framework/Application.h"

#include "framework/CommandGate.h"
#include "framework/HeapReuse.h"
#include "framework/LoopDepth.h"
#include "framework/Window.h"

#include <QAbstractEventDispatcher>
#include <QByteArray>
#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QList>
#include <QPointer>
#include <QThread>

#include <vector>

namespace {

struct LoopState {
    bool quitRequested = false;
    int quitStatus = 0;
    bool running = false;           // Run's loop is going
    bool contextualClick = false;
    int waitCursorDepth = 0;
    int yieldDepth = 0;
    std::vector<int> yieldLoopLevels;   // the thread's event loop level at each yield in progress
    QList<QPointer<Window>> order;  // most recently fronted first
    std::function<void()> quitHook;
    std::function<void()> yieldHook;
};

LoopState& state()
{
    static LoopState s;
    return s;
}

// The desktop's own dialogs (GTK's colour chooser and file dialog) run GLib's loop while they are
// up: the program's timers, painting and its half of the dialog go on only on GLib's dispatcher,
// whatever the session says. The session's own setting is left as it was for the programs started
// from here.
void createOnGLibsLoop(int& argc, char** argv)
{
    const bool set = qEnvironmentVariableIsSet("QT_NO_GLIB");
    const QByteArray sessions = qgetenv("QT_NO_GLIB");
    qunsetenv("QT_NO_GLIB");
    commands::CreateApplication(argc, argv);
    if (set)
        qputenv("QT_NO_GLIB", sessions);
}

}  // namespace

void Application::Initialize(int& argc, char** argv)
{
    KeepFreedMemoryForReuse();
    if (!QApplication::instance())
        createOnGLibsLoop(argc, argv);
    // Windows are hidden and shown as the user moves between them; only Quit ends the program.
    QApplication::setQuitOnLastWindowClosed(false);
    // Designed layouts assume a compact interface face of about twelve pixels.
    QFont font = QApplication::font();
    if (QFontDatabase::families().contains(QStringLiteral("Liberation Sans")))
        font.setFamily(QStringLiteral("Liberation Sans"));
    font.setPixelSize(12);
    QApplication::setFont(font);
}

int Application::Run()
{
    LoopState& s = state();
    if (s.quitRequested)
        return s.quitStatus;
    s.running = true;
    const int status = QApplication::exec();
    s.running = false;
    return status;
}

void Application::Quit(int status)
{
    LoopState& s = state();
    s.quitRequested = true;
    s.quitStatus = status;
    if (s.quitHook)
        s.quitHook();
    Window::CloseAll();
    // Only Run's loop is ended: an exit with no loop going would end every modal dialog shown
    // afterwards at once (Run itself returns at once after a quit).
    if (s.running)
        QCoreApplication::exit(status);
}

bool Application::QuitRequested()
{
    return state().quitRequested;
}

int Application::QuitStatus()
{
    return state().quitStatus;
}

void Application::ResetQuitState()
{
    state().quitRequested = false;
    state().quitStatus = 0;
}

void Application::Yield()
{
    // The user's input waits in Qt's queue until the command that yields has returned.
    const commands::Yielding yielding;
    ++state().yieldDepth;
    state().yieldLoopLevels.push_back(QThread::currentThread()->loopLevel());
    if (const std::function<void()> hook = state().yieldHook)
        hook();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    state().yieldLoopLevels.pop_back();
    --state().yieldDepth;
}

void Application::SetYieldHook(std::function<void()> hook)
{
    state().yieldHook = std::move(hook);
}

bool loop::Yielding()
{
    return state().yieldDepth > 0;
}

bool loop::InAYieldsOwnPass()
{
    const std::vector<int>& levels = state().yieldLoopLevels;
    return !levels.empty() && levels.back() == QThread::currentThread()->loopLevel();
}

Window* Application::FrontWindow()
{
    if (QWidget* active = QApplication::activeWindow()) {
        if (Window* w = Window::FromWidget(active); w && !w->IsClosed())
            return w;
    }
    for (const QPointer<Window>& w : state().order) {
        if (w && !w->IsClosed() && w->Visible())
            return w;
    }
    return nullptr;
}

void Application::BringToFront(Window* window)
{
    QList<QPointer<Window>>& order = state().order;
    order.removeIf([window](const QPointer<Window>& w) { return !w || w == window; });
    order.prepend(window);
}

void Application::Forget(Window* window)
{
    state().order.removeIf([window](const QPointer<Window>& w) { return !w || w == window; });
}

void Application::SetWaitCursor(bool on)
{
    LoopState& s = state();
    if (on) {
        if (s.waitCursorDepth++ == 0)
            QApplication::setOverrideCursor(Qt::WaitCursor);
    } else if (s.waitCursorDepth > 0) {
        if (--s.waitCursorDepth == 0)
            QApplication::restoreOverrideCursor();
    }
}

bool Application::IsContextualClick()
{
    return state().contextualClick;
}

void Application::SetContextualClick(bool contextual)
{
    state().contextualClick = contextual;
}

void Application::OnQuit(std::function<void()> hook)
{
    state().quitHook = std::move(hook);
}
