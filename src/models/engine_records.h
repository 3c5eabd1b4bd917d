#pragma once

#include "models/record_reader.h"

#include <QDate>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The engines of the backend and what their walk-forward backtest measured
// (hit rates are fractions: 0.123 is 12.3 %). Every figure comes from one
// backtest, so the engine list, the comparison and the battle agree.

// The draws the backtest scored: every draw from `from` to `to`, each
// predicted from the draws before it only.
struct BacktestPeriod {
    std::optional<QDate> from;
    std::optional<QDate> to;
    // Draws held back as the minimum history before the first prediction.
    std::optional<int> historyBeforeFirst;

    static BacktestPeriod fromJson(const RecordReader& reader);
};

// The engine's hit rate over one block of consecutive scored predictions,
// beside the rate keys picked at random have on average over the same draws.
struct HitRateBlock {
    std::optional<QDate> from;
    std::optional<QDate> to;
    int predictions = 0;
    int hits = 0;
    double hitRate = 0;
    double chanceHitRate = 0;

    static HitRateBlock fromJson(const QJsonValue& value, const QString& path);
};

// One engine as the engine list describes it.
struct EngineData {
    QString id;
    QString name;
    QString icon;
    QString type;
    QString framework;
    QStringList features;
    // What the engine is and how it picks a key, in the service's words.
    QString description;
    // Offered to players for generation ("is_pro"); the others are references.
    bool offered = false;
    double hitRate = 0;
    double aiVsRng = 0;
    double consistency = 0;
    double trend = 0;
    bool hasRealData = false;
    qint64 totalPredictions = 0;
    // The same share of drawn balls for keys picked at random over the same draws.
    std::optional<double> chanceHitRate;
    std::optional<qint64> numberHits;
    std::optional<qint64> starHits;
    std::optional<double> expectedHits;
    std::optional<double> zScore;
    // Probability that random keys do at least as well.
    std::optional<double> pValue;
    QString grade;
    std::optional<bool> beatsChance;
    std::optional<double> diversityIndex;
    BacktestPeriod backtest;
    // Oldest first; empty when the service sends none.
    QList<HitRateBlock> blocks;

    // Throws RecordFormatError for an entry of the wrong kind (a malformed block included).
    static EngineData fromJson(const QJsonObject& json);
    static EngineData fromJson(const QJsonValue& value, const QString& path);
};

// One engine as offered in the engine selector.
struct EngineOption {
    QString id;
    QString name;
    QString icon;
    double hitRate = 0;
    bool offered = false;

    static EngineOption fromJson(const QJsonObject& json);
    static EngineOption of(const EngineData& engine);
};

// One engine of the scientific comparison.
struct EngineComparison {
    QString engineId;
    QString name;
    // "A".."F" as the service grades it; empty when it sends none.
    QString grade;
    std::optional<double> diversityIndex;
    std::optional<double> hitRate;
    std::optional<double> chanceHitRate;
    std::optional<double> aiVsRng;
    std::optional<qint64> totalPredictions;
    std::optional<double> expectedHits;
    std::optional<qint64> observedHits;
    std::optional<double> zScore;
    std::optional<double> pValue;
    std::optional<bool> beatsChance;

    static EngineComparison fromJson(const QJsonValue& value, const QString& path);
};

struct ScientificComparison {
    QList<EngineComparison> engines;
    std::optional<bool> anyBeatsChance;
    // The service's own conclusion, in Portuguese, to be shown as it is.
    QString conclusion;
    QString method;
    BacktestPeriod period;

    // Elements of "engines" that are not engine objects are left out and noted.
    static ScientificComparison fromJson(const QJsonValue& value, RecordSkips& skips);
};

// A draw the battle can be run for.
struct BattleDraw {
    // yyyy-MM-dd, the key of the battle request.
    QString date;
    std::optional<QString> drawNumber;

    static BattleDraw fromJson(const QJsonValue& value, const QString& path);
};

struct EngineBattleEntry {
    QString engineId;
    QString name;
    bool isWinner = false;
    QList<int> predictedNumbers;
    QList<int> predictedStars;
    int numberMatches = 0;
    int starMatches = 0;

    static EngineBattleEntry fromJson(const QJsonValue& value, const QString& path);
};

// Each engine's prediction for one past draw against what was drawn.
struct BattleResult {
    QString drawDate;
    std::optional<QString> drawNumber;
    QList<int> actualNumbers;
    QList<int> actualStars;
    QList<EngineBattleEntry> results;
    QString note;

    static BattleResult fromJson(const QJsonValue& value, RecordSkips& skips);
};
