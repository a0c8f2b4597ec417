#pragma once
// The trial's one source of chance: every choice is drawn from the seed, so a run with the same
// seed makes the same choices as far as the program's timing lets it.

#include <QList>
#include <QtGlobal>

#include <random>

class Rng {
public:
    explicit Rng(quint64 seed)
        : engine_(seed)
    {
    }

    // A whole number from 0 to n - 1 (0 when n is 0 or 1).
    int Below(int n) { return n <= 1 ? 0 : int(engine_() % quint64(n)); }
    bool Chance(int percent) { return Below(100) < percent; }
    template <class T>
    const T& Pick(const QList<T>& items) { return items.at(Below(items.size())); }

private:
    std::mt19937_64 engine_;
};
