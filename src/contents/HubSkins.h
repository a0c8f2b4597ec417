#pragma once
// What each skin does to the hub: the window picture, the label scheme and the list colours.
// The skins are tabled once for both skinned windows (appearance/Skins.h).
// A skin name is matched without regard to case and without trimming.

#include "appearance/Skins.h"

#include <QColor>
#include <QString>

namespace hub {

using LabelScheme = appearance::LabelScheme;
using HubSkin = appearance::Skin;

// The skin of that name, or nullptr for a text that names none.
inline const HubSkin* FindHubSkin(const QString& name)
{
    return appearance::FindSkin(name);
}

// The skin whose list colours a name that names no skin takes: the one the main window is
// dressed in until a skin is applied.
inline const QString kDefaultListSkin = QStringLiteral("Covemark 2");

}  // namespace hub
