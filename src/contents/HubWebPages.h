#pragma once
// The maker's pages that the Help menus of the hub and the main window open in the browser.

#include <QString>

namespace hub {

inline const QString kHomePage = QStringLiteral("https://covemark.example.org/");
inline const QString kUserGuide = QStringLiteral("https://covemark.example.org/downloads/QRVL2-User-Guide.pdf");
inline const QString kInstructionVideos = QStringLiteral("https://covemark.example.org/videos/");

inline const QString kNoBrowser = QStringLiteral("No web browser could be started to open this page:");

// Opens the page in the user's browser; when none can be started, a message says so and gives
// the address, so the user can open it some other way.
void OpenWebPage(const QString& address);

}  // namespace hub
