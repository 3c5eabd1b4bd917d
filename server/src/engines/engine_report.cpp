#include "engines/engine_report.h"

#include "engines/backtest.h"
#include "engines/engine_catalogue.h"

#include <cmath>

namespace server::EngineReport {

namespace {

double rounded(double value, int places = 4)
{
    // Shifts the wanted decimals before the point, rounds, and shifts back: 0.12346 at 4 places
    // becomes 1234.6, then 1235, then 0.1235.
    const double scale = std::pow(10.0, places);
    return std::round(value * scale) / scale;
}

QJsonArray toArray(std::span<const int> values)
{
    QJsonArray array;
    for (int v : values)
        array.append(v);
    return array;
}

// The date range of the scored draws. Positions count from zero, so the index of the first scored
// draw is also the number of draws that came before it.
QJsonObject period(const Backtest& backtest, std::span<const Draw> draws)
{
    // With no scored draw there is no first date to read, and the answer is an empty object.
    if (backtest.firstScored() >= draws.size())
        return {};
    return QJsonObject{{QStringLiteral("from"), draws[backtest.firstScored()].date.toString(Qt::ISODate)},
                       {QStringLiteral("to"), draws.back().date.toString(Qt::ISODate)},
                       {QStringLiteral("history_before_first"), static_cast<int>(backtest.firstScored())}};
}

// The figures shared by the engine list and the comparison.
void insertFigures(QJsonObject& object, const EngineMetrics& m)
{
    // The metrics themselves stay unrounded, so choices such as the best engine are made on full
    // precision and two engines can show the same rate without being tied.
    object.insert(QStringLiteral("hit_rate"), rounded(m.hitRate));
    object.insert(QStringLiteral("chance_hit_rate"), rounded(m.chanceHitRate));
    object.insert(QStringLiteral("ai_vs_rng"), rounded(m.aiVsRng));
    object.insert(QStringLiteral("total_predictions"), m.predictions);
    object.insert(QStringLiteral("z_score"), rounded(m.verdict.z, 3));
    object.insert(QStringLiteral("p_value"), rounded(m.verdict.pValue));
    object.insert(QStringLiteral("grade"), m.verdict.grade);
    object.insert(QStringLiteral("beats_chance"), m.verdict.beatsChance);
    object.insert(QStringLiteral("diversity_index"), rounded(m.diversityIndex));
}

ServiceText conclusion(const Backtest& backtest, const QString& language)
{
    const auto engines = EngineCatalogue::all();
    QStringList winners;
    for (std::size_t e = 0; e < engines.size(); ++e)
        if (backtest.metrics()[e].verdict.beatsChance)
            winners << ServiceTexts::text(engines[e].description().name, language);
    if (backtest.metrics().empty() || backtest.metrics().front().predictions == 0)
        return serviceText("engines_not_enough_draws");
    if (winners.isEmpty())
        return serviceText("engines_none_beats_chance", backtest.metrics().front().predictions);
    return serviceText("engines_above_chance", Decimal{ChanceTest::kAlpha, 2}, winners.join(QStringLiteral(", ")));
}

// The engine's hit rate per block of EngineMetrics::kBlock consecutive scored
// predictions (the blocks behind "consistency"; a last, shorter block is left
// out), beside the hit rate random keys have on average over the same draws.
QJsonArray blocks(const Backtest& backtest, std::span<const Draw> draws, std::size_t engine)
{
    QJsonArray out;
    const std::size_t first = backtest.firstScored();
    // Counting starts at the first scored draw, not at draw 0. With 200 as the first scored
    // position and 330 draws, the blocks are 200-249 and 250-299; the last 30 draws fill no block.
    for (std::size_t start = first; start + EngineMetrics::kBlock <= draws.size(); start += EngineMetrics::kBlock) {
        int hits = 0;
        ChanceTest::Moments chance;
        for (std::size_t d = start; d < start + EngineMetrics::kBlock; ++d) {
            // Two lookups: the draw position selects the predictions for that draw, and the
            // catalogue index selects this engine's one among them.
            const ScoredPrediction& p = backtest.predictionsFor(d)[engine];
            hits += p.numberMatches + p.starMatches;
            chance += ChanceTest::matches(50, 5, 5);
            chance += ChanceTest::matches(p.maxStar, 2, 2);
        }
        // Seven balls per key over 50 keys is 350, so 42 hits give a rate of 0.12.
        const double balls = 7.0 * EngineMetrics::kBlock;
        out.append(
            QJsonObject{{QStringLiteral("from"), draws[start].date.toString(Qt::ISODate)},
                        {QStringLiteral("to"), draws[start + EngineMetrics::kBlock - 1].date.toString(Qt::ISODate)},
                        {QStringLiteral("predictions"), static_cast<int>(EngineMetrics::kBlock)},
                        {QStringLiteral("hits"), hits},
                        {QStringLiteral("hit_rate"), rounded(hits / balls)},
                        {QStringLiteral("chance_hit_rate"), rounded(chance.mean / balls)}});
    }
    return out;
}

} // namespace

QJsonArray engines(const Backtest& backtest, std::span<const Draw> draws, const QString& language)
{
    const auto text = [&language](const ServiceText& message) {
        return ServiceTexts::text(message, language);
    };
    const auto engines = EngineCatalogue::all();
    QJsonArray list;
    for (std::size_t e = 0; e < engines.size(); ++e) {
        const Engine::Description& d = engines[e].description();
        const EngineMetrics& m = backtest.metrics()[e];
        QStringList features;
        for (const ServiceText& feature : d.features)
            features.append(text(feature));
        QJsonObject entry{{QStringLiteral("id"), d.id},
                          {QStringLiteral("name"), text(d.name)},
                          {QStringLiteral("icon"), d.icon},
                          {QStringLiteral("type"), text(d.type)},
                          {QStringLiteral("framework"), text(d.framework)},
                          {QStringLiteral("features"), QJsonArray::fromStringList(features)},
                          {QStringLiteral("description"), text(d.summary)},
                          {QStringLiteral("is_pro"), d.offered},
                          {QStringLiteral("consistency"), rounded(m.consistency)},
                          {QStringLiteral("trend"), rounded(m.trend)},
                          {QStringLiteral("has_real_data"), m.predictions > 0},
                          {QStringLiteral("number_hits"), m.numberHits},
                          {QStringLiteral("star_hits"), m.starHits},
                          {QStringLiteral("expected_hits"), rounded(m.chance.mean, 2)},
                          {QStringLiteral("backtest"), period(backtest, draws)},
                          {QStringLiteral("blocks"), blocks(backtest, draws, e)}};
        insertFigures(entry, m);
        list.append(entry);
    }
    return list;
}

namespace {

// The index of the offered engine with the highest hit rate; the catalogue's size when none is offered.
std::size_t bestIndex(const Backtest& backtest)
{
    const auto engines = EngineCatalogue::all();
    // The size is no valid index and so serves as "none chosen yet". It must be tested before the
    // hit rates are compared, since metrics has no entry to read at that position.
    std::size_t chosen = engines.size();
    for (std::size_t e = 0; e < engines.size(); ++e)
        if (engines[e].description().offered &&
            (chosen == engines.size() || backtest.metrics()[e].hitRate > backtest.metrics()[chosen].hitRate))
            chosen = e;
    return chosen;
}

} // namespace

QJsonObject best(const Backtest& backtest, const QString& language)
{
    const auto engines = EngineCatalogue::all();
    const std::size_t chosen = bestIndex(backtest);
    if (chosen == engines.size())
        return QJsonObject{{QStringLiteral("engine_id"), QJsonValue::Null}};
    const EngineMetrics& m = backtest.metrics()[chosen];
    QJsonObject answer{{QStringLiteral("engine_id"), engines[chosen].id()},
                       {QStringLiteral("name"), ServiceTexts::text(engines[chosen].description().name, language)},
                       {QStringLiteral("criterion"), QStringLiteral("highest hit_rate among the offered engines")},
                       {QStringLiteral("note"), ServiceTexts::text(conclusion(backtest, language), language)}};
    insertFigures(answer, m);
    return answer;
}

const Engine& chosen(const Backtest& backtest, const std::optional<QString>& engineId)
{
    // An unknown id is not an error. It falls through to the same choice as "auto" or a missing
    // id. A listed engine can be named even when it is not offered, as with "baseline".
    if (engineId && *engineId != QLatin1String("auto"))
        if (const Engine* named = EngineCatalogue::find(*engineId))
            return *named;
    const auto engines = EngineCatalogue::all();
    const std::size_t index = bestIndex(backtest);
    // Both branches refer to objects inside the catalogue's own list, so the returned reference
    // outlives this call and the backtest.
    return index < engines.size() ? engines[index] : EngineCatalogue::generator();
}

QJsonObject comparison(const Backtest& backtest, std::span<const Draw> draws, const QString& language)
{
    const auto engines = EngineCatalogue::all();
    QJsonArray list;
    bool anyBeatsChance = false;
    for (std::size_t e = 0; e < engines.size(); ++e) {
        const EngineMetrics& m = backtest.metrics()[e];
        QJsonObject entry{{QStringLiteral("engine_id"), engines[e].id()},
                          {QStringLiteral("name"), ServiceTexts::text(engines[e].description().name, language)},
                          {QStringLiteral("expected_hits"), rounded(m.chance.mean, 2)},
                          {QStringLiteral("observed_hits"), m.numberHits + m.starHits}};
        insertFigures(entry, m);
        list.append(entry);
        anyBeatsChance = anyBeatsChance || m.verdict.beatsChance;
    }
    return QJsonObject{
        {QStringLiteral("engines"), list},
        {QStringLiteral("any_beats_chance"), anyBeatsChance},
        {QStringLiteral("conclusion"), ServiceTexts::text(conclusion(backtest, language), language)},
        {QStringLiteral("method"),
         QStringLiteral("walk-forward backtest; one-sided z-test of the total matches against the hypergeometric "
                        "expectation of random keys")},
        {QStringLiteral("period"), period(backtest, draws)}};
}

QJsonArray battleDraws(const Backtest& backtest, std::span<const Draw> draws, int limit)
{
    QJsonArray list;
    // The test uses i before the decrement and the body uses it after. With 300 draws and 298 as
    // the first scored position, the body sees 299 and 298, then stops. Counting down this way
    // keeps the unsigned index from being used below zero. A limit of 0 or less gives an empty
    // list.
    for (std::size_t i = draws.size(); i-- > backtest.firstScored() && list.size() < limit;)
        list.append(QJsonObject{{QStringLiteral("date"), draws[i].date.toString(Qt::ISODate)},
                                {QStringLiteral("draw_number"), draws[i].formattedNumber()},
                                {QStringLiteral("draw_number_cumulative"), draws[i].drawNumber}});
    return list;
}

QJsonObject battle(const Backtest& backtest, std::span<const Draw> draws, std::size_t drawIndex,
                   const QString& language)
{
    const Draw& draw = draws[drawIndex];
    const auto engines = EngineCatalogue::all();
    const auto predictions = backtest.predictionsFor(drawIndex);
    int bestHits = 0;
    for (const ScoredPrediction& p : predictions)
        bestHits = std::max(bestHits, p.numberMatches + p.starMatches);
    QJsonArray results;
    for (std::size_t e = 0; e < predictions.size(); ++e) {
        const ScoredPrediction& p = predictions[e];
        const bool winner = bestHits > 0 && p.numberMatches + p.starMatches == bestHits;
        results.append(
            QJsonObject{{QStringLiteral("engine_id"), engines[e].id()},
                        {QStringLiteral("name"), ServiceTexts::text(engines[e].description().name, language)},
                        {QStringLiteral("is_winner"), winner},
                        {QStringLiteral("predicted_nums"), toArray(p.numbers)},
                        {QStringLiteral("predicted_stars"), toArray(p.stars)},
                        {QStringLiteral("num_matches"), p.numberMatches},
                        {QStringLiteral("star_matches"), p.starMatches}});
    }
    return QJsonObject{{QStringLiteral("draw_date"), draw.date.toString(Qt::ISODate)},
                       {QStringLiteral("draw_number"), draw.formattedNumber()},
                       {QStringLiteral("actual_nums"), toArray(draw.numbers)},
                       {QStringLiteral("actual_stars"), toArray(draw.stars)},
                       {QStringLiteral("results"), results},
                       {QStringLiteral("note"), ServiceTexts::text(serviceText("battle_note", draw.date), language)}};
}

} // namespace server::EngineReport
