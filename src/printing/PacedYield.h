#pragma once
// Yields to the event loop from a long walk about once a frame rather than after every item:
// the windows stay responsive and the walk does not spend its time repainting them. The first
// call always yields, so whatever was waiting when the walk began runs after its first item.

#include "framework/Application.h"

#include <QElapsedTimer>

namespace printing {

class PacedYield {
public:
    static constexpr qint64 kFrameMs = 16;

    // Yields when a frame has passed since the last yield; true when it did.
    bool operator()()
    {
        if (sinceLast_.isValid() && sinceLast_.elapsed() < kFrameMs)
            return false;
        Application::Yield();
        sinceLast_.start();
        return true;
    }

private:
    QElapsedTimer sinceLast_;
};

}  // namespace printing
