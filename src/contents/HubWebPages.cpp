/*
 * Hands web addresses to the platform, with a dialog as fallback.
 */
#include "contents/HubWebPages.h"

#include "data/Text.h"
#include "framework/Dialogs.h"
#include "framework/platform/Platform.h"

namespace hub {

void OpenWebPage(const QString& address)
{
    // Success is silent, and callers learn of neither outcome.
    if (!Platform::ShowURL(address))
        Dialogs::MsgBox(kNoBrowser + text::CR + address);
}

}  // namespace hub
