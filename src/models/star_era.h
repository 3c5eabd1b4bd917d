#pragma once

#include "models/ball_temperature.h"

#include <QDate>

#include <span>

// The star range changed twice: 1-9 until 2011-05-06, 1-11 from 2011-05-10,
// 1-12 from 2016-09-27. Figures about a star only count the draws in which
// that star could have come out. The application and the service share this rule.
namespace StarEra {

constexpr int kMaxStars = 12;

int maxStarOn(const QDate& drawDate);
bool isEligible(int star, const QDate& drawDate);
// The stars of the game in force on a draw's date.
BallPool starPoolOn(const QDate& drawDate);

struct Range {
    QDate from; // first draw date of the range
    int maxStar;
};
// Oldest first.
std::span<const Range> ranges();

} // namespace StarEra
