#pragma once
// A long walk yields to the event loop at its first step and then once a frame (about 16 ms) has
// passed, not after every row: the window stays responsive, its progress shows, and it is repainted
// at most once a frame instead of once a row.

#include "framework/Application.h"

#include <QElapsedTimer>

class YieldPacer {
public:
    // True before the first yield, then once a frame has passed since the last one.
    bool Due() const { return !m_lastYield.isValid() || m_lastYield.elapsed() >= kFrameMs; }
    void Yield()
    {
        Application::Yield();
        m_lastYield.start();
    }
    // Yields when it is due; true when it did.
    bool YieldIfDue()
    {
        if (!Due())
            return false;
        Yield();
        return true;
    }

private:
    static constexpr qint64 kFrameMs = 16;
    QElapsedTimer m_lastYield;
};
