#pragma once

#include "models/generated_key.h"

#include <random>

// Local, on-device key generation: uniform and without repeats.
class KeyGenerator {
public:
    // Five distinct numbers of 1..50 and two distinct stars of 1..12, both
    // ascending, dated today and aimed at the next draw; source "local".
    static GeneratedKey generateSimple();

    // The generator shared by every generation of the process, seeded once
    // from an unpredictable source on first use.
    static std::mt19937_64& engine();

    // n distinct values of 1..max, ascending.
    static QList<int> drawDistinct(std::mt19937_64& engine, int n, int max);
};
