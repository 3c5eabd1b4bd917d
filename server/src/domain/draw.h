#pragma once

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
    std::array<int, 5> numbers{};             // ascending
    std::array<int, 2> stars{};               // ascending
    std::optional<std::int64_t> jackpotEuros; // absent when unknown
    std::optional<QString> machine;
    std::optional<QString> ballSet;

    // The operators' identifier, e.g. 066/2026.
    QString formattedNumber() const;
    bool hasNumber(int n) const;
    bool hasStar(int s) const;
};

} // namespace server
