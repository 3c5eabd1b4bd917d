/*
 * Turns the service's JSON into plain engine records. Each reader wraps one JSON object, copies
 * its entries under their wire names and returns a value, with no state kept between calls. A path
 * is handed down to nested elements, so an error can say where in the answer it lies. The lists of
 * the comparison and of the battle go through `reader.list` with a skip record, whereas the blocks
 * of an engine are read here one by one and a bad one rejects the engine.
 */
#include "models/engine_records.h"

namespace {

// Shared by EngineData and EngineOption, so the engine list and the selector fall back to the same
// picture.
const QString kDefaultIcon = QStringLiteral("🤖");

} // namespace

// Takes a reader already placed on the period object, because the entry has a different name in
// each answer: "backtest" for an engine, "period" for the comparison.
BacktestPeriod BacktestPeriod::fromJson(const RecordReader& reader)
{
    BacktestPeriod period;
    period.from = reader.date("from");
    period.to = reader.date("to");
    // Left empty when absent, so that an unknown history is not taken for a history of 0 draws.
    if (const auto before = reader.optionalInteger("history_before_first")) {
        period.historyBeforeFirst = static_cast<int>(*before);
    }
    return period;
}

HitRateBlock HitRateBlock::fromJson(const QJsonValue& value, const QString& path)
{
    const RecordReader reader = RecordReader::of(value, path);
    // Filled by position, so the order must follow the members in the header. Neighbours share a
    // type (two dates, two integers, two reals), and a swapped pair would still compile.
    return {reader.date("from"),    reader.date("to"),       reader.integer("predictions"),
            reader.integer("hits"), reader.real("hit_rate"), reader.real("chance_hit_rate")};
}

EngineData EngineData::fromJson(const QJsonObject& json)
{
    // The explicit QJsonValue selects the two-argument overload; the empty path stands for the top
    // level.
    return fromJson(QJsonValue(json), {});
}

EngineData EngineData::fromJson(const QJsonValue& value, const QString& path)
{
    const RecordReader reader = RecordReader::of(value, path);
    EngineData data;
    data.id = reader.text("id");
    data.name = reader.text("name");
    data.icon = reader.text("icon", kDefaultIcon);
    data.type = reader.text("type");
    data.framework = reader.text("framework");
    data.features = reader.texts("features");
    data.description = reader.text("description");
    data.offered = reader.flag("is_pro");
    data.hitRate = reader.real("hit_rate");
    data.aiVsRng = reader.real("ai_vs_rng");
    data.consistency = reader.real("consistency");
    data.trend = reader.real("trend");
    data.hasRealData = reader.flag("has_real_data");
    // Absent becomes 0, which lets EngineView::totalPredictions add the counts up without a check.
    // The optional figures around it stay empty instead, so a missing one differs from a measured
    // 0.
    data.totalPredictions = reader.optionalInteger("total_predictions").value_or(0);
    data.chanceHitRate = reader.optionalReal("chance_hit_rate");
    data.numberHits = reader.optionalInteger("number_hits");
    data.starHits = reader.optionalInteger("star_hits");
    data.expectedHits = reader.optionalReal("expected_hits");
    data.zScore = reader.optionalReal("z_score");
    data.pValue = reader.optionalReal("p_value");
    data.grade = reader.text("grade");
    data.beatsChance = reader.optionalFlag("beats_chance");
    data.diversityIndex = reader.optionalReal("diversity_index");
    data.backtest = BacktestPeriod::fromJson(reader.child("backtest"));
    // Fetched raw to tell three cases apart: absent or null leaves the list empty, another kind is
    // an error, and an array is read. Calling toArray() alone would turn a wrong kind into an
    // empty list and hide it.
    const QJsonValue blocks = reader.object().value(QStringLiteral("blocks"));
    if (!blocks.isUndefined() && !blocks.isNull()) {
        if (!blocks.isArray()) {
            reader.fail("blocks", "a list");
        }
        const QJsonArray list = blocks.toArray();
        // Nothing is caught in this loop, so the first malformed block ends the reading of the
        // whole engine. Indexes in the path count from 0: the third block is "[2]".
        for (qsizetype i = 0; i < list.size(); ++i) {
            data.blocks.append(
                HitRateBlock::fromJson(list.at(i), reader.pathOf("blocks") + QStringLiteral("[%1]").arg(i)));
        }
    }
    return data;
}

// Reads five of the entries EngineData reads, under the same names, so an element of the engine
// list also serves as an option.
EngineOption EngineOption::fromJson(const QJsonObject& json)
{
    const RecordReader reader(json);
    EngineOption option;
    option.id = reader.text("id");
    option.name = reader.text("name");
    option.icon = reader.text("icon", kDefaultIcon);
    option.hitRate = reader.real("hit_rate");
    option.offered = reader.flag("is_pro");
    return option;
}

EngineOption EngineOption::of(const EngineData& engine)
{
    // Also by position: the order is that of the members of EngineOption.
    return {engine.id, engine.name, engine.icon, engine.hitRate, engine.offered};
}

// Apart from the three texts every figure is optional here, even the hit rate that EngineData
// reads as a plain number. EngineView::comparisonFigures relies on this to leave out what was not
// sent.
EngineComparison EngineComparison::fromJson(const QJsonValue& value, const QString& path)
{
    const RecordReader reader = RecordReader::of(value, path);
    EngineComparison engine;
    engine.engineId = reader.text("engine_id");
    engine.name = reader.text("name");
    engine.grade = reader.text("grade");
    engine.diversityIndex = reader.optionalReal("diversity_index");
    engine.hitRate = reader.optionalReal("hit_rate");
    engine.chanceHitRate = reader.optionalReal("chance_hit_rate");
    engine.aiVsRng = reader.optionalReal("ai_vs_rng");
    engine.totalPredictions = reader.optionalInteger("total_predictions");
    engine.expectedHits = reader.optionalReal("expected_hits");
    engine.observedHits = reader.optionalInteger("observed_hits");
    engine.zScore = reader.optionalReal("z_score");
    engine.pValue = reader.optionalReal("p_value");
    engine.beatsChance = reader.optionalFlag("beats_chance");
    return engine;
}

ScientificComparison ScientificComparison::fromJson(const QJsonValue& value, RecordSkips& skips)
{
    const RecordReader reader = RecordReader::of(value, {});
    ScientificComparison comparison;
    comparison.engines = reader.list<EngineComparison>("engines", skips, EngineComparison::fromJson);
    comparison.anyBeatsChance = reader.optionalFlag("any_beats_chance");
    comparison.conclusion = reader.text("conclusion");
    comparison.method = reader.text("method");
    comparison.period = BacktestPeriod::fromJson(reader.child("period"));
    return comparison;
}

BattleDraw BattleDraw::fromJson(const QJsonValue& value, const QString& path)
{
    const RecordReader reader = RecordReader::of(value, path);
    const auto date = reader.optionalText("date");
    // An empty date is refused like a missing one, since the date is the key of the battle
    // request. The dereference below depends on fail() not returning.
    if (!date || date->isEmpty()) {
        reader.fail("date", "a draw date");
    }
    return {*date, reader.anyAsText("draw_number")};
}

// The match counts and the winner flag are taken as sent; they are not recounted from the
// predicted numbers.
EngineBattleEntry EngineBattleEntry::fromJson(const QJsonValue& value, const QString& path)
{
    const RecordReader reader = RecordReader::of(value, path);
    EngineBattleEntry entry;
    entry.engineId = reader.text("engine_id");
    entry.name = reader.text("name");
    entry.isWinner = reader.flag("is_winner");
    entry.predictedNumbers = reader.integers("predicted_nums");
    entry.predictedStars = reader.integers("predicted_stars");
    entry.numberMatches = reader.integer("num_matches");
    entry.starMatches = reader.integer("star_matches");
    return entry;
}

BattleResult BattleResult::fromJson(const QJsonValue& value, RecordSkips& skips)
{
    const RecordReader reader = RecordReader::of(value, {});
    BattleResult battle;
    battle.drawDate = reader.text("draw_date");
    battle.drawNumber = reader.anyAsText("draw_number");
    battle.actualNumbers = reader.integers("actual_nums");
    battle.actualStars = reader.integers("actual_stars");
    // Each element is parsed by EngineBattleEntry::fromJson, with `skips` passed along to note
    // those left out.
    battle.results = reader.list<EngineBattleEntry>("results", skips, EngineBattleEntry::fromJson);
    battle.note = reader.text("note");
    return battle;
}
