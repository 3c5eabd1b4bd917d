/*
 * Explains each ball of a key with figures from the draw history, the engine's weights and the
 * plain odds. The weights are computed once for the target date; then each ball gets its own walk
 * through the history, a rank among the other balls and a list of sentences in Portuguese. Numbers
 * and stars differ because the star range depends on the draw date, so a star's figures count only
 * draws in which it could come out.
 */
#include "engines/ball_explanation.h"

#include "engines/ball_weights.h"
#include "engines/engine.h"
#include "models/star_era.h"

#include <QJsonArray>

#include <cmath>

namespace server::BallExplanation {

namespace {

// Portuguese decimal comma; whole values without decimals.
QString decimal(double value, int places = 1)
{
    // The test is on the unrounded value: 6.0 prints as 6, while 16.667 with one place prints as
    // 16,7.
    if (value == std::round(value))
        return QString::number(static_cast<qint64>(std::round(value)));
    return QString::number(value, 'f', places).replace(u'.', u',');
}

QString shortDate(const QDate& date)
{
    return date.toString(QStringLiteral("dd/MM/yyyy"));
}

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

// Returns one sentence suited to the engine's weighting. The weight is used only for the gap text,
// and the draws only for the frequency text.
QString engineReason(const Engine& engine, bool isStar, int ball, double weight, std::span<const Draw> draws)
{
    switch (engine.weighting()) {
    case Engine::Weighting::Frequency: {
        // Uses the same window as BallWeights::frequency, so the count shown is the one behind the
        // weight. The minimum matters because last() must not ask for more draws than there are.
        const auto window = draws.last(std::min(draws.size(), BallWeights::kFrequencyWindow));
        int recent = 0;
        for (const Draw& d : window)
            recent += isStar ? (d.hasStar(ball) ? 1 : 0) : (d.hasNumber(ball) ? 1 : 0);
        return QStringLiteral("Nos últimos %1 sorteios saiu %2 vezes; o motor de frequência dá mais peso a quem "
                              "saiu mais.")
            .arg(window.size())
            .arg(recent);
    }
    case Engine::Weighting::Gap:
        return QStringLiteral("O motor de atraso dá mais peso a quem não sai há mais tempo: peso %1 (1 = saiu no "
                              "último sorteio).")
            .arg(decimal(weight, 2));
    case Engine::Weighting::Ensemble:
        return QStringLiteral("O motor conjunto mistura os pesos de frequência e de atraso com uma escolha "
                              "uniforme e evita combinações populares.");
    case Engine::Weighting::Uniform:
        return QStringLiteral("Escolhido ao acaso, sem qualquer preferência.");
    case Engine::Weighting::Exclusivity:
        // The text for this weighting depends on the ball, so it is chosen after the switch.
        break;
    }
    if (isStar)
        return QStringLiteral("Não se conhece preferência dos jogadores entre estrelas: esta foi escolhida ao acaso.");
    // The tests run from the highest bound down: 32 stops here, 31 and 13 stop at the next test,
    // and 12 reaches the last text.
    if (ball > 31)
        return QStringLiteral("Acima de 31: não pode ser um dia do mês, por isso é escolhido por menos jogadores.");
    if (ball > 12)
        return QStringLiteral("Pode ser um dia do mês (1-31): é escolhido por muitos jogadores que jogam datas.");
    return QStringLiteral("Pode ser dia e mês (1-12): está entre os números mais escolhidos pelos jogadores.");
}

// Ball indexes the weight arrays without a check, so numbers must be within 1..50 and stars within
// 1..12.
QJsonObject explainBall(std::span<const Draw> draws, const Engine& engine, const BallWeights& weights, bool isStar,
                        int ball, int maxStar)
{
    const BallHistory h = isStar ? starHistory(draws, ball) : numberHistory(draws, ball);
    const std::size_t index = static_cast<std::size_t>(ball);
    const double weight = isStar ? weights.stars[index] : weights.numbers[index];
    const double confidence = isStar ? percentile(weights.stars, index) : percentile(weights.numbers, index);

    QJsonArray reasons;
    reasons.append(QStringLiteral("Saiu %1 vezes em %2 sorteios; ao acaso seriam de esperar %3.")
                       .arg(h.count)
                       .arg(draws.size())
                       .arg(decimal(h.expected)));
    // The mean interval is one over the chance per draw: 50 / 5 = 10 draws for a number, and 12 /
    // 2 = 6 for a star out of 12.
    const double meanInterval = isStar ? maxStar / 2.0 : 10.0;
    if (!h.seen)
        reasons.append(QStringLiteral("Ainda não saiu."));
    else if (h.gap == 0)
        reasons.append(QStringLiteral("Saiu no último sorteio (%1).").arg(shortDate(h.lastSeen)));
    else if (h.gap == 1)
        reasons.append(QStringLiteral("Saiu no penúltimo sorteio (%1).").arg(shortDate(h.lastSeen)));
    else
        reasons.append(QStringLiteral("Não sai há %1 sorteios (última vez a %2); em média volta a sair a cada %3 "
                                      "sorteios.")
                           .arg(h.gap)
                           .arg(shortDate(h.lastSeen), decimal(meanInterval)));
    reasons.append(engineReason(engine, isStar, ball, weight, draws));
    // In percent: 5 of 50 numbers is 10, and 2 of 12 stars is 200 / 12, shown as 16,7.
    const double chance = isStar ? 200.0 / maxStar : 10.0;
    // The percent sign after %2 is followed by no digit, so arg() leaves it in the text.
    reasons.append(
        QStringLiteral("Como %1, tem %2% de probabilidade de sair no próximo sorteio; a confiança mede a "
                       "preferência do motor, não uma previsão.")
            .arg(isStar ? QStringLiteral("qualquer estrela") : QStringLiteral("qualquer número"), decimal(chance)));

    // Rounded for output only, after the sentences were built from the full values: a confidence
    // of 0.66667 is sent as 0.667.
    QJsonObject item{{QStringLiteral("number"), ball},
                     {QStringLiteral("is_star"), isStar},
                     {QStringLiteral("confidence"), std::round(confidence * 1000.0) / 1000.0},
                     {QStringLiteral("frequency"), h.count},
                     {QStringLiteral("expected_frequency"), std::round(h.expected * 10.0) / 10.0},
                     {QStringLiteral("gap"), h.gap},
                     {QStringLiteral("engine_weight"), std::round(weight * 10000.0) / 10000.0},
                     {QStringLiteral("reasons"), reasons}};
    // Left out for a ball that never came out, since its date is null.
    if (h.seen)
        item.insert(QStringLiteral("last_seen"), h.lastSeen.toString(Qt::ISODate));
    return item;
}

} // namespace

QJsonObject explain(std::span<const Draw> draws, const PastCombinations& past, const Engine& engine,
                    const QDate& target, std::span<const int> numbers, std::span<const int> stars)
{
    const BallWeights weights = engine.weights(PredictionInput{draws, target, past});
    // Taken from the target date, so the odds are those of the next draw even if older draws had
    // another star range.
    const int maxStar = StarEra::maxStarOn(target);
    QJsonArray numberItems, starItems;
    for (int n : numbers)
        numberItems.append(explainBall(draws, engine, weights, false, n, maxStar));
    for (int s : stars)
        starItems.append(explainBall(draws, engine, weights, true, s, maxStar));
    return QJsonObject{{QStringLiteral("engine_id"), engine.id()},
                       {QStringLiteral("numbers"), numberItems},
                       {QStringLiteral("stars"), starItems}};
}

} // namespace server::BallExplanation
