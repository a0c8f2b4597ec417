#pragma once
// The movie's position bar, as a desktop movie bar behaves: a press on the track brings the knob
// under the pointer and holds it there, as a press on the knob does, so the user may drag on; the
// movie goes where the knob is let go. Not while the knob is held: every seek of a paused movie
// waits for the picture of the one before.

#include <QSlider>

#include <functional>

namespace media {

class PositionBar : public QSlider {
    Q_OBJECT
public:
    // Narrower, a bar leaves its knob no room to run: a short movie's bar would seek nowhere.
    static constexpr int kMinimumWidth = 96;

    explicit PositionBar(QWidget* parent);

    // Where the user sent the knob: let go, or moved while not held (the wheel). Not the
    // program's own setting of the knob.
    std::function<void(int value)> Chosen;

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    QRect knob() const;
    int valueUnder(int x) const;

    bool jumping_ = false;
};

}  // namespace media
