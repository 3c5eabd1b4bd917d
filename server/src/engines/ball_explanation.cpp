#include "engines/ball_explanation.h"

#include "engines/ball_weights.h"
#include "engines/engine.h"
#include "http/service_texts.h"
#include "models/star_era.h"

#include <QJsonArray>

#include <cmath>
#include <vector>

namespace server::BallExplanation {

namespace {

// What the history says about one ball. lastSeen is meaningful only when seen is true.
struct BallHistory {
    int count = 0;
    int gap = 0;         // draws (stars: draws where it could come out) since its last appearance
    double expected = 0; // count a fair draw gives on average
    QDate lastSeen;
    bool seen = false;
};

// Walks from the newest draw back, so the first hit is the last appearance; the walk goes on to
// complete the count.
BallHistory numberHistory(std::span<const Draw> draws, int number)
{
    BallHistory h;
    // Five of fifty numbers come out per draw, so 1000 draws give 100 expected appearances.
    h.expected = static_cast<double>(draws.size()) * 5.0 / 50.0;
    for (auto it = draws.rbegin(); it != draws.rend(); ++it) {
        if (!it->hasNumber(number))
            continue;
        ++h.count;
        if (!h.seen) {
            h.seen = true;
            h.lastSeen = it->date;
            // Distance from the newest draw: 0 when the number came out in it, 1 in the one
            // before.
            h.gap = static_cast<int>(it - draws.rbegin());
        }
    }
    // A number that never came out gets the length of the whole history as its gap.
    if (!h.seen)
        h.gap = static_cast<int>(draws.size());
    return h;
}

// Works like numberHistory, but the expected count is summed draw by draw because the star range
// can change between draws.
BallHistory starHistory(std::span<const Draw> draws, int star)
{
    BallHistory h;
    int eligibleSince = 0;
    for (auto it = draws.rbegin(); it != draws.rend(); ++it) {
        const int maxStar = StarEra::maxStarOn(it->date);
        // A star outside the range of that draw could not come out, so the draw adds neither to
        // its expected count nor to its gap.
        if (star > maxStar)
            continue;
        // Two stars come out of maxStar: a draw with 10 stars adds 0.2 and one with 8 adds 0.25.
        h.expected += 2.0 / maxStar;
        if (it->hasStar(star)) {
            ++h.count;
            if (!h.seen) {
                h.seen = true;
                h.lastSeen = it->date;
                h.gap = eligibleSince;
            }
        }
        // Counted after the hit test, so the draw in which the star appeared is not part of its
        // own gap.
        ++eligibleSince;
    }
    if (!h.seen)
        h.gap = eligibleSince;
    return h;
}

// Share of the other eligible balls this weight beats, ties counted half.
template <std::size_t N> double percentile(const std::array<double, N>& weights, std::size_t ball)
{
    // With weights 1, 2, 2 and 3, a ball of weight 2 beats one and ties one of its three rivals:
    // (1 + 0.5) / 3 = 0.5. Equal weights throughout therefore also give 0.5.
    double below = 0;
    int others = 0;
    for (std::size_t b = 1; b < N; ++b) {
        // A weight of 0 marks a ball that cannot be drawn; counting it would raise the rank of the
        // others.
        if (b == ball || weights[b] <= 0)
            continue;
        ++others;
        if (weights[b] < weights[ball])
            below += 1;
        else if (weights[b] == weights[ball])
            below += 0.5;
    }
    return others > 0 ? below / others : 0.5;
}

ServiceText engineReason(const Engine& engine, bool isStar, int ball, double weight, std::span<const Draw> draws)
{
    switch (engine.weighting()) {
    case Engine::Weighting::Frequency: {
        const auto window = draws.last(std::min(draws.size(), BallWeights::kFrequencyWindow));
        int recent = 0;
        for (const Draw& d : window)
            recent += isStar ? (d.hasStar(ball) ? 1 : 0) : (d.hasNumber(ball) ? 1 : 0);
        return serviceText("explain_frequency_engine", window.size(), recent);
    }
    case Engine::Weighting::Gap:
        return serviceText("explain_gap_engine", Decimal{weight, 2});
    case Engine::Weighting::Ensemble:
        return serviceText("explain_ensemble_engine");
    case Engine::Weighting::Uniform:
        return serviceText("explain_uniform_engine");
    case Engine::Weighting::Exclusivity:
        break;
    }
    if (isStar)
        return serviceText("explain_star_no_preference");
    if (ball > 31)
        return serviceText("explain_above_31");
    if (ball > 12)
        return serviceText("explain_day_of_month");
    return serviceText("explain_day_and_month");
}

QJsonObject explainBall(std::span<const Draw> draws, const Engine& engine, const BallWeights& weights, bool isStar,
                        int ball, int maxStar, const QString& language)
{
    const BallHistory h = isStar ? starHistory(draws, ball) : numberHistory(draws, ball);
    const std::size_t index = static_cast<std::size_t>(ball);
    const double weight = isStar ? weights.stars[index] : weights.numbers[index];
    const double confidence = isStar ? percentile(weights.stars, index) : percentile(weights.numbers, index);

    std::vector<ServiceText> reasons;
    reasons.push_back(serviceText("explain_count", h.count, draws.size(), Decimal{h.expected}));
    const double meanInterval = isStar ? maxStar / 2.0 : 10.0;
    if (!h.seen)
        reasons.push_back(serviceText("explain_never_drawn"));
    else if (h.gap == 0)
        reasons.push_back(serviceText("explain_last_draw", h.lastSeen));
    else if (h.gap == 1)
        reasons.push_back(serviceText("explain_draw_before_last", h.lastSeen));
    else
        reasons.push_back(serviceText("explain_gap", h.gap, h.lastSeen, Decimal{meanInterval}));
    reasons.push_back(engineReason(engine, isStar, ball, weight, draws));
    const double chance = isStar ? 200.0 / maxStar : 10.0;
    reasons.push_back(isStar ? serviceText("explain_chance_star", Decimal{chance})
                             : serviceText("explain_chance_number", Decimal{chance}));
    QJsonArray reasonTexts;
    for (const ServiceText& reason : reasons)
        reasonTexts.append(ServiceTexts::text(reason, language));

    QJsonObject item{{QStringLiteral("number"), ball},
                     {QStringLiteral("is_star"), isStar},
                     {QStringLiteral("confidence"), std::round(confidence * 1000.0) / 1000.0},
                     {QStringLiteral("frequency"), h.count},
                     {QStringLiteral("expected_frequency"), std::round(h.expected * 10.0) / 10.0},
                     {QStringLiteral("gap"), h.gap},
                     {QStringLiteral("engine_weight"), std::round(weight * 10000.0) / 10000.0},
                     {QStringLiteral("reasons"), reasonTexts}};
    if (h.seen)
        item.insert(QStringLiteral("last_seen"), h.lastSeen.toString(Qt::ISODate));
    return item;
}

} // namespace

QJsonObject explain(std::span<const Draw> draws, const PastCombinations& past, const Engine& engine,
                    const QDate& target, std::span<const int> numbers, std::span<const int> stars,
                    const QString& language)
{
    const BallWeights weights = engine.weights(PredictionInput{draws, target, past});
    const int maxStar = StarEra::maxStarOn(target);
    QJsonArray numberItems, starItems;
    for (int n : numbers)
        numberItems.append(explainBall(draws, engine, weights, false, n, maxStar, language));
    for (int s : stars)
        starItems.append(explainBall(draws, engine, weights, true, s, maxStar, language));
    return QJsonObject{{QStringLiteral("engine_id"), engine.id()},
                       {QStringLiteral("numbers"), numberItems},
                       {QStringLiteral("stars"), starItems}};
}

} // namespace server::BallExplanation
