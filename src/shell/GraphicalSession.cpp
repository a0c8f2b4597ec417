#include "shell/GraphicalSession.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>

namespace shell {

const char* const kNoGraphicalSession =
    "Quorvel Tamsique needs a graphical session: start it from a desktop (X11 or Wayland); no display was found.";

namespace {

QtMessageHandler previousHandler = nullptr;

[[noreturn]] void endWithoutDisplay()
{
    std::fprintf(stderr, "%s\n", kNoGraphicalSession);
    std::fflush(stderr);
    std::_Exit(1);
}

// Qt's only fatal message while the application object is made is the platform plugin's.
void catchPlatformFailure(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtFatalMsg)
        endWithoutDisplay();
    if (previousHandler)
        previousHandler(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

// A platform that needs no display (offscreen, vnc, ...) named by the user is theirs to choose.
bool needsDisplay(const QByteArray& platform)
{
    return platform.isEmpty() || platform.startsWith("xcb") || platform.startsWith("wayland");
}

}  // namespace

GraphicalSessionGuard::GraphicalSessionGuard()
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (needsDisplay(platform) && qEnvironmentVariableIsEmpty("DISPLAY")
        && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        endWithoutDisplay();
    previousHandler = qInstallMessageHandler(catchPlatformFailure);
}

GraphicalSessionGuard::~GraphicalSessionGuard()
{
    qInstallMessageHandler(previousHandler);
}

}  // namespace shell
