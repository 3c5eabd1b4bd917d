#pragma once

#include "models/prize_breakdown.h"

#include <QDate>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>

namespace server {

// One official EuroMillions draw as stored by the service.
struct Draw {
    int drawNumber = 0;   // cumulative, 1 = 2004-02-13
    int numberInYear = 0; // 1 = first draw of the calendar year
    QDate date;
    std::array<int, 5> numbers{}; // ascending
    std::array<int, 2> stars{};   // ascending
    // The jackpot of the draw: the prize breakdown's when the jackpot was won
    // (every winner's share added up), else the offered one; absent when unknown.
    std::optional<std::int64_t> jackpotEuros;
    std::optional<QString> machine;
    std::optional<QString> ballSet;
    // What each tier paid; absent until the operator publishes it.
    std::optional<PrizeBreakdown> prizes;

    // The operators' identifier, e.g. 066/2026.
    QString formattedNumber() const;
    bool hasNumber(int n) const;
    bool hasStar(int s) const;
};

} // namespace server
