#pragma once
// What each skin does to the hub: the window picture, the label scheme and the list colours.
// A skin name is matched without regard to case and without trimming.

#include "framework/Picture.h"

#include <QColor>
#include <QString>

namespace hub {

enum class LabelScheme { White, Black, Mixed };

struct HubSkin {
    const char* name;
    PicturePtr (*picture)();
    LabelScheme scheme;
    QColor listText;
    QColor row;
    QColor selectedRow;
};

// The skin of that name, or nullptr for a text that names none.
const HubSkin* FindHubSkin(const QString& name);

// List text for a name that names no skin.
inline const QColor kDefaultListText(255, 255, 255);

}  // namespace hub
