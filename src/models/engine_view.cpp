#include "models/engine_view.h"

#include <algorithm>
#include <cmath>

namespace EngineView {

QString formatNumber(qint64 value)
{
    QString digits = QString::number(value < 0 ? -value : value);
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3) {
        digits.insert(at, QLatin1Char('.'));
    }
    return value < 0 ? QLatin1Char('-') + digits : digits;
}

QString percent(double fraction, bool signedValue)
{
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
        {QStringLiteral("auto"), QStringLiteral("🎯")}, {QStringLiteral("nn4"), QStringLiteral("⚡")},
        {QStringLiteral("nn3"), QStringLiteral("📈")},  {QStringLiteral("ens1"), QStringLiteral("🔄")},
        {QStringLiteral("nn1"), QStringLiteral("🧠")},
    };
    return choices;
}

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
    return grade.isEmpty() ? QStringLiteral("F") : grade;
}

TestTexts testTexts(const QString& testKey)
{
    if (testKey == u"number_frequency") {
        return {QStringLiteral("test_number_frequency"), QStringLiteral("test_number_frequency_ok")};
    }
    if (testKey == u"star_frequency") {
        return {QStringLiteral("test_star_frequency"), QStringLiteral("test_star_frequency_ok")};
    }
    if (testKey == u"runs_test") {
        return {QStringLiteral("test_sequences"), QStringLiteral("test_sequences_ok")};
    }
    if (testKey == u"autocorrelation") {
        return {QStringLiteral("test_autocorrelation"), QStringLiteral("test_autocorrelation_ok")};
    }
    return {testKey, QStringLiteral("test_passed_generic")};
}

LineChartData blockLines(const QList<EngineData>& engines)
{
    LineChartData data;
    const EngineData* longest = nullptr;
    for (const EngineData& engine : engines) {
        if (!longest || engine.blocks.size() > longest->blocks.size()) {
            longest = &engine;
        }
    }
    if (!longest || longest->blocks.isEmpty()) {
        return data;
    }
    ChartLine chance;
    for (const HitRateBlock& block : longest->blocks) {
        data.points.append(block.to ? QString::number(block.to->year()) : QString());
        chance.values.append(block.chanceHitRate);
    }
    data.reference = chance;
    for (const EngineData& engine : engines) {
        ChartLine line{engine.id, {}};
        for (qsizetype i = 0; i < data.points.size(); ++i) {
            line.values.append(i < engine.blocks.size() ? std::optional(engine.blocks.at(i).hitRate) : std::nullopt);
        }
        data.lines.append(line);
    }
    return data;
}

qint64 totalPredictions(const QList<EngineData>& engines)
{
    qint64 total = 0;
    for (const EngineData& engine : engines) {
        total += engine.totalPredictions;
    }
    return total;
}

} // namespace EngineView
