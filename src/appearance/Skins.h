#pragma once
// The eighteen skins and what each gives the two skinned windows: the main window's backdrops,
// its question canvas picture and the picture painted over it, the hub's picture and list
// colours, and the label scheme both windows use. A skin name is matched without regard to
// case and without trimming.

#include "framework/Picture.h"

#include <QColor>
#include <QString>

#include <optional>

namespace appearance {

enum class LabelScheme { White, Black, Mixed };

// The text colours of the label schemes; the gray one no skin uses.
inline const QColor kLabelWhite(255, 255, 255);
inline const QColor kLabelBlack(0, 0, 0);
inline const QColor kLabelGray(120, 125, 129);

using PictureAccessor = PicturePtr (*)();

struct Skin {
    const char* name;
    LabelScheme scheme;

    // Main window. A skin without a window backdrop ("White") leaves both backdrops the
    // window was created with when it opens; one without a painted picture paints nothing.
    PictureAccessor windowBackdrop;
    PictureAccessor canvasBackdrop;   // set as it is when the window opens
    PictureAccessor canvasPicture;    // fitted to the canvas after every resize
    PictureAccessor painted;

    // Hub.
    PictureAccessor hubPicture;
    QColor listText;
    QColor row;
    QColor selectedRow;
    // The hub's scheme when the skin is chosen in its popup, where that differs from `scheme`,
    // which the hub's opening gives it.
    std::optional<LabelScheme> chosenScheme = std::nullopt;
};

// The skin of that name, or nullptr for a text that names none.
const Skin* FindSkin(const QString& name);

}  // namespace appearance
