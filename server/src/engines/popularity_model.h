#pragma once

#include "domain/draw.h"
#include "http/service_texts.h"

#include <QString>

#include <span>
#include <vector>

namespace server {

class PastCombinations;

// One reason why a key is likely to be shared with other players.
struct PopularityFactor {
    QString id;              // birthdays, months, arithmetic_run, slip_line, one_decade, past_winner, ...
    ServiceText description; // for people, in the answer's language
    double penalty = 0;
};

struct PopularityAssessment {
    double penalty = 0;     // sum of the factors' penalties
    double exclusivity = 1; // exp(-penalty), 0..1
    QString level;          // EXCELLENT, GOOD, AVERAGE, POPULAR, CROWDED
    std::vector<PopularityFactor> factors;
};

// A model of how players choose their numbers, used to steer keys away from
// the combinations many others also play (a shared jackpot is a smaller
// one). It does not change the chance of winning, which is the same for every
// key. METRICS.md describes the factors and their weights.
namespace PopularityModel {

// numbers: 5..11 distinct numbers 1-50; stars: 2..12 distinct stars.
// history: the draws known when the key is made (past winners, latest draw);
// past answers for the first history.size() draws only.
PopularityAssessment assess(std::span<const int> numbers, std::span<const int> stars, std::span<const Draw> history,
                            const PastCombinations& past);

QString levelFor(double exclusivity);

// How much more often than a number above 31 players choose this one:
// 1 + 0.5 for a possible day of the month (<= 31) + 0.5 for a possible
// month (<= 12).
double numberPopularity(int number);

} // namespace PopularityModel

} // namespace server
