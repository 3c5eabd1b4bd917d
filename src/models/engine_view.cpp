#include "models/engine_view.h"

#include "i18n/app_texts.h"
#include "i18n/local_format.h"
#include "i18n/translations.h"
#include "models/engine_choice.h"

#include <algorithm>
#include <cmath>

namespace EngineView {

QString formatNumber(qint64 value)
{
    // The sign is set aside while grouping; counted as a digit it would turn -123 into "-.123".
    QString digits = QString::number(value < 0 ? -value : value);
    // Works from the right, so an insertion does not shift the places still to come: 1234567 gets
    // a dot at 4, then at 1. Stopping at 0 keeps 123456 from starting with a dot.
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3) {
        digits.insert(at, QLatin1Char('.'));
    }
    return value < 0 ? QLatin1Char('-') + digits : digits;
}

QString percent(double fraction, bool signedValue)
{
    // Rounded before the sign is chosen, so the sign fits the figure shown: 0.1224 gives 122
    // tenths and "12.2%", while -0.0004 rounds to zero and shows "0.0%" without a minus.
    const double tenths = std::round(fraction * 1000.0);
    QString text = QString::number(std::abs(tenths) / 10.0, 'f', 1) + QLatin1Char('%');
    if (tenths < 0) {
        text.prepend(QLatin1Char('-'));
    } else if (signedValue && tenths > 0) {
        text.prepend(QLatin1Char('+'));
    }
    return text;
}

HitRateTier hitRateTier(double hitRate)
{
    if (hitRate >= 0.75) {
        return HitRateTier::High;
    }
    if (hitRate >= 0.60) {
        return HitRateTier::Middle;
    }
    return HitRateTier::Low;
}

QList<EngineData> ranked(QList<EngineData> engines)
{
    // Sorts the function's own copy of the list. The comparison must stay strict: with >= two
    // equal rates would each come before the other, which std::stable_sort does not allow.
    std::stable_sort(engines.begin(), engines.end(),
                     [](const EngineData& a, const EngineData& b) { return a.hitRate > b.hitRate; });
    return engines;
}

QString rankingMarker(int position)
{
    switch (position) {
    case 1:
        return QStringLiteral("🥇");
    case 2:
        return QStringLiteral("🥈");
    case 3:
        return QStringLiteral("🥉");
    default:
        return QLatin1Char('#') + QString::number(position);
    }
}

const QList<Choice>& preferredChoices()
{
    static const QList<Choice> choices{
        {EngineChoice::kAuto, QStringLiteral("🎯")},   {QStringLiteral("nn4"), QStringLiteral("⚡")},
        {QStringLiteral("nn3"), QStringLiteral("📈")}, {QStringLiteral("ens1"), QStringLiteral("🔄")},
        {QStringLiteral("nn1"), QStringLiteral("🧠")},
    };
    return choices;
}

// A separate set from preferredChoices(): the same engine has another icon there, "⚡" instead of
// "🔮" for nn4.
QString battleIcon(const QString& engineId)
{
    if (engineId == u"nn4") {
        return QStringLiteral("🔮");
    }
    if (engineId == u"nn3") {
        return QStringLiteral("⚙️");
    }
    if (engineId == u"ens1") {
        return QStringLiteral("🎯");
    }
    if (engineId == u"nn1") {
        return QStringLiteral("📱");
    }
    return QStringLiteral("🤖");
}

GradeTier gradeTier(const QString& grade)
{
    // Matches are exact, so "a" or "A+" ends in the F tier.
    if (grade == u"A") {
        return GradeTier::A;
    }
    if (grade == u"B") {
        return GradeTier::B;
    }
    if (grade == u"C") {
        return GradeTier::C;
    }
    if (grade == u"D") {
        return GradeTier::D;
    }
    return GradeTier::F;
}

QString shownGrade(const QString& grade)
{
    // Only an empty grade is replaced. An unknown one such as "E" is shown as it is, in the colour
    // of F.
    return grade.isEmpty() ? QStringLiteral("F") : grade;
}

TestTexts testTexts(const QString& testKey)
{
    if (testKey == u"number_frequency") {
        return {QStringLiteral("transparency_test_numbers"), QStringLiteral("transp_number_frequency_ok")};
    }
    if (testKey == u"star_frequency") {
        return {QStringLiteral("transparency_test_stars"), QStringLiteral("transp_star_frequency_ok")};
    }
    if (testKey == u"runs_test") {
        return {QStringLiteral("transparency_test_sequences"), QStringLiteral("transparency_test_sequences_ok")};
    }
    if (testKey == u"autocorrelation") {
        return {QStringLiteral("transparency_test_time"), QStringLiteral("transparency_test_time_ok")};
    }
    return {testKey, QStringLiteral("transparency_test_passed")};
}

LineChartData blockLines(const QList<EngineData>& engines)
{
    LineChartData data;
    const EngineData* longest = nullptr;
    for (const EngineData& engine : engines) {
        // The strict comparison keeps the first of several engines with equally many blocks; that
        // engine supplies the labels and the chance line.
        if (!longest || engine.blocks.size() > longest->blocks.size()) {
            longest = &engine;
        }
    }
    // With no engine or no blocks at all the chart stays empty, without lines or reference.
    if (!longest || longest->blocks.isEmpty()) {
        return data;
    }
    ChartLine chance;
    for (const HitRateBlock& block : longest->blocks) {
        // A block without an end date still adds a point, with an empty label, so labels and
        // chance values stay equally long.
        data.points.append(block.to ? QString::number(block.to->year()) : QString());
        chance.values.append(block.chanceHitRate);
    }
    data.reference = chance;
    for (const EngineData& engine : engines) {
        ChartLine line{engine.id, {}};
        for (qsizetype i = 0; i < data.points.size(); ++i) {
            // Blocks are matched by index, not by date. An engine with 3 blocks beside one with 5
            // gets empty values at indexes 3 and 4, so every line has as many values as there are
            // points.
            line.values.append(i < engine.blocks.size() ? std::optional(engine.blocks.at(i).hitRate) : std::nullopt);
        }
        data.lines.append(line);
    }
    return data;
}

namespace {

QString known(const QString& prefix, const QString& id, const QString& fallback)
{
    const QString key = prefix + id;
    const QString text = AppTexts::get(key);
    // A text equal to its key counts as no entry for this engine, and the fallback is used.
    return text != key ? text : fallback;
}

} // namespace

QString engineName(const QString& id, const QString& serviceName)
{
    return known(QStringLiteral("engines_name_"), id, serviceName.isEmpty() ? id : serviceName);
}

QString engineDescription(const QString& id, const QString& serviceDescription)
{
    // Unlike the name, this has no id to fall back on: an unknown engine without a service
    // description gets an empty text.
    return known(QStringLiteral("engines_desc_"), id, serviceDescription);
}

QString testText(const RandomnessReport::Test& test)
{
    if (!test.passed()) {
        return AppTexts::get("transparency_test_review");
    }
    // Counts are never all equal: a passed frequency test says they differ no more than chance makes them.
    if (test.key == u"number_frequency") {
        return AppTexts::get("transp_number_frequency_ok");
    }
    if (test.key == u"star_frequency") {
        return AppTexts::get("transp_star_frequency_ok");
    }
    return AppTexts::get(testTexts(test.key).passedKey);
}

QString comparisonFigures(const EngineComparison& engine)
{
    QStringList parts;
    // Both rates are needed, since the text sets one against the other; with either missing the
    // pair is left out.
    if (engine.hitRate && engine.chanceHitRate) {
        parts.append(AppTexts::get("transp_hit_rate_vs_chance",
                                   {{"rate", percent(*engine.hitRate)}, {"chance", percent(*engine.chanceHitRate)}}));
    }
    if (engine.pValue) {
        parts.append(QStringLiteral("p = ") + QString::number(*engine.pValue, 'f', 3));
    }
    if (engine.diversityIndex) {
        // Shown as a whole percentage: 0.987 becomes 99.
        parts.append(
            AppTexts::get("transp_diversity", {{"value", QString::number(std::lround(*engine.diversityIndex * 100))}}));
    }
    // Joining at the end puts separators only between the parts present; with no figures the
    // result is empty.
    return parts.join(QStringLiteral(" · "));
}

qint64 totalPredictions(const QList<EngineData>& engines)
{
    qint64 total = 0;
    for (const EngineData& engine : engines) {
        total += engine.totalPredictions;
    }
    return total;
}

QString hitRateMeaning(const QList<EngineData>& engines)
{
    for (const EngineData& engine : engines) {
        if (engine.backtest.from && engine.backtest.to && engine.totalPredictions > 0) {
            return AppTexts::get("ailab_hit_rate_meaning", {{"count", formatNumber(engine.totalPredictions)},
                                                            {"from", LocalFormat::date(*engine.backtest.from)},
                                                            {"to", LocalFormat::date(*engine.backtest.to)}});
        }
    }
    return AppTexts::get("ailab_hit_rate_meaning_undated");
}

QString engineCountText(const QList<EngineData>& engines, const char* plain, const char* withBaseline)
{
    const auto baselines = std::count_if(engines.begin(), engines.end(),
                                         [](const EngineData& engine) { return engine.id == u"baseline"; });
    const QString count = QString::number(engines.size() - baselines);
    return AppTexts::get(baselines > 0 ? withBaseline : plain, {{"count", count}});
}

} // namespace EngineView
