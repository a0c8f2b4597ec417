#include "framework/PopupKeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWindow>

namespace popupkeys {

namespace {

// The key press Qt hands a window now, and whether a popup was open when Qt first sent it on (its
// shortcut check comes first, and may close the popup).
struct Pressed {
    const QKeyEvent* event = nullptr;
    quint64 stamp = 0;
    int key = 0;
    bool metAPopup = false;
};

Pressed& pressed()
{
    static Pressed current;
    return current;
}

// Sees each key press as the window system hands it to a window, before the window passes it on.
class PopupKeyFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched->isWindowType() && (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress)) {
            const auto* key = static_cast<const QKeyEvent*>(event);
            const bool popupOpen = QApplication::activePopupWidget() != nullptr;
            Pressed& current = pressed();
            if (event->type() == QEvent::ShortcutOverride)
                current = {nullptr, 0, key->key(), popupOpen};
            else
                current = {key, key->timestamp(), key->key(),
                           popupOpen || (!current.event && current.key == key->key() && current.metAPopup)};
        }
        return false;
    }
};

}  // namespace

void Watch()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QCoreApplication::instance()->installEventFilter(new PopupKeyFilter(QCoreApplication::instance()));
}

bool ClosedAPopup(const QKeyEvent* event)
{
    const Pressed& current = pressed();
    return current.event == event && current.stamp == event->timestamp() && current.key == event->key() && current.metAPopup
        && !QApplication::activePopupWidget();
}

}  // namespace popupkeys
