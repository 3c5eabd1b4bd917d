#pragma once

#include "domain/draw.h"

#include <QDate>

#include <array>
#include <cstdint>
#include <vector>

// The shipped draw history read straight from the CSV file, independently of
// the service's own loader, so tests can recompute figures by other means.
struct ShippedDraw {
    QDate date;
    int number = 0;
    int numberInYear = 0;
    std::array<int, 5> numbers{};
    std::array<int, 2> stars{};
    long long jackpot = 0; // 0: unknown
};

const std::vector<ShippedDraw>& shippedDraws();

// The same rows as the service's own record (for tests of its functions on
// chosen slices of the history).
std::vector<server::Draw> shippedAsServerDraws(std::size_t count = SIZE_MAX);
