#pragma once
// The maker's pages that the hub's Help menu opens in the browser.

#include <QString>

namespace hub {

inline const QString kHomePage = QStringLiteral("https://covemark.example.org/");
inline const QString kUserGuide = QStringLiteral("https://covemark.example.org/downloads/QRVL2-User-Guide.pdf");
inline const QString kInstructionVideos = QStringLiteral("https://covemark.example.org/videos/");

}  // namespace hub
