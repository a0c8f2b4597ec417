#pragma once
// A window whose controls follow its size. At Open it records the designed window size and
// every control's designed geometry and text size; each rescale starts again from those, so
// repeated resizes do not add up the losses of whole-number arithmetic.
//
//   pw = width x 100 / designed width, ph = height x 100 / designed height (whole percents)
//   left, width  = designed x pw / 100;  top, height = designed x ph / 100
//   text size    = designed x min(pw, ph) / 100, a designed size of 0 staying 0 while the
//                  platform's size is drawn at min(pw, ph) percent

#include "framework/Window.h"

#include <QList>

class ElasticWindow : public Window {
    Q_OBJECT
public:
    int ResizeMode() const { return resizeMode_; }
    void SetResizeMode(int mode) { resizeMode_ = mode; }

    // The rule itself, for one designed value and a whole percent.
    static int Scale(int designed, int percent) { return designed * percent / 100; }

    // Rescales every recorded control to the window's current size.
    void Rescale();
    // Rescales as if the window's content were this size (the window itself is not resized).
    void RescaleTo(int width, int height);

    int DesignedWidth() const { return designedWidth_; }
    int DesignedHeight() const { return designedHeight_; }

protected:
    ElasticWindow() = default;
    void HandleOpen() override;
    void HandleResized() override;
    bool ScalesToFit() const override { return true; }

private:
    struct Designed {
        Control* control;
        int left, top, width, height, textSize;
        int x1, y1, x2, y2;   // lines only
    };
    void record();

    QList<Designed> designed_;
    int designedWidth_ = 0;
    int designedHeight_ = 0;
    int resizeMode_ = 1;
    bool recorded_ = false;
};
