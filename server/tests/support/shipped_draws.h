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

// One row of the shipped prize breakdowns, read as text straight from the file.
struct ShippedPrize {
    QDate date;
    int tier = 0;
    QString match;
    QString winners;  // empty: never published
    QString prizeEur; // empty: nobody won the tier
};
// Every row of euromillions_prizes.csv, in file order.
const std::vector<ShippedPrize>& shippedPrizes();
// The jackpot_outcome text of euromillions_prizes_draws.csv for a date.
QString shippedOutcome(const QDate& date);
// The jackpot a draw paid out by the prize file (winners times the share,
// whole euros), 0 when nobody won it.
long long shippedJackpotWon(const QDate& date);

// The same rows as the service's own record (for tests of its functions on
// chosen slices of the history).
std::vector<server::Draw> shippedAsServerDraws(std::size_t count = SIZE_MAX);
