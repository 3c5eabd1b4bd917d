#pragma once

#include "models/chart_data.h"
#include "models/engine_records.h"
#include "models/randomness_report.h"

#include <QList>
#include <QString>

// How the AI Lab and the transparency page present the engines and the
// randomness tests: formats, tiers and the built-in lists. Figures stay the
// service's.
namespace EngineView {

// 1234567 → "1.234.567".
QString formatNumber(qint64 value);
// A fraction as a percentage with one decimal: 0.1224 → "12.2%"; with
// `signedValue`, a "+" before values above 0 and "-" before those below.
QString percent(double fraction, bool signedValue = false);

// The hit-rate colour: 0.75 and above, 0.60 and above, below.
enum class HitRateTier { High, Middle, Low };
HitRateTier hitRateTier(double hitRate);

// Highest hit rate first; equal rates keep the order received.
QList<EngineData> ranked(QList<EngineData> engines);
// "🥇", "🥈", "🥉", then "#4", "#5", … (position counted from 1).
QString rankingMarker(int position);

// The engines offered in the "preferred engine" card, in this order.
struct Choice {
    QString id;
    QString icon;
};
const QList<Choice>& preferredChoices();
// "nn4" → "🔮", "nn3" → "⚙️", "ens1" → "🎯", "nn1" → "📱", any other → "🤖".
QString battleIcon(const QString& engineId);

// The grade's colour: A, B, C, D, anything else (F or none).
enum class GradeTier { A, B, C, D, F };
GradeTier gradeTier(const QString& grade);
// The grade as shown: "F" when the service sends none.
QString shownGrade(const QString& grade);

// The title and the passed-test text of a randomness test, as catalogue keys;
// an unknown test is titled by its own key and has the generic text.
struct TestTexts {
    QString titleKey;
    QString passedKey;
};
TestTexts testTexts(const QString& testKey);

// Each engine's hit rate per block (named by its id), over the blocks of the
// engine with the most, labelled by the year of each block's last draw; the
// reference is the chance rate of that engine's blocks.
LineChartData blockLines(const QList<EngineData>& engines);

// Each test's p-value against its alpha (the report's when the test has none,
// else 0.01), in the report's order; a test without a p-value is left out.
// `title` names a test by its key.
template <typename Title> QList<PValueRow> pValueRows(const RandomnessReport& report, Title title)
{
    QList<PValueRow> rows;
    for (const RandomnessReport::Test& test : report.tests) {
        if (test.pValue) {
            rows.append({title(test.key), *test.pValue, test.alpha.value_or(report.alpha.value_or(0.01))});
        }
    }
    return rows;
}

// The name and the description of an engine in the interface language for the
// engines this program knows (nn1, nn3, nn4, ens1, baseline, auto), described
// as what they are; the service's own words, else the id, for any other.
QString engineName(const QString& id, const QString& serviceName = {});
QString engineDescription(const QString& id, const QString& serviceDescription = {});

// What a randomness test's card says: for a passed test what it found, in
// words the figures bear out; "needs review" for any other.
QString testText(const RandomnessReport::Test& test);

// An engine's figures in the comparison, those the service sent:
// "Acertos 12.4% · ao acaso 12.3% · p = 0.317 · Diversidade: 100%".
QString comparisonFigures(const EngineComparison& engine);

// The sum of the engines' scored predictions.
qint64 totalPredictions(const QList<EngineData>& engines);
// What a hit rate beside an engine measures, with the draws of the backtest
// (its count and dates, from the first engine that states them); without
// them, the measure alone.
QString hitRateMeaning(const QList<EngineData>& engines);

// How many engines `engines` holds, in the text `plain` ({count}); when the pure-chance
// baseline is among them it is not counted as an engine and `withBaseline` says it is there.
QString engineCountText(const QList<EngineData>& engines, const char* plain, const char* withBaseline);

} // namespace EngineView
