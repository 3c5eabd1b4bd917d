#pragma once

#include "models/engine_records.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// What the engine selector offers: the automatic choice first, then the
// service's engines that it offers to players, with their measured hit rates.
// When the list cannot be fetched, the engines of the last answer that was
// kept are offered instead, without any figure, and the choice says so.
struct EngineChoice {
    struct Option {
        QString id;
        QString name;
        QString icon;
        // The backtest's share of drawn balls; none when it is not known (offline).
        std::optional<double> hitRate;
    };

    static inline const QString kAuto = QStringLiteral("auto");

    QList<Option> engines;
    // The engine the service rates best, when it is one of `engines`.
    std::optional<QString> best;
    bool offline = false;
    // What the rates beside the engines measure, over which draws; empty without rates.
    QString rateMeaning;

    // The automatic option's figure: the highest hit rate of the listed engines; none without one.
    std::optional<double> autoHitRate() const;
    // How many engines are offered; what the header counts.
    int count() const { return static_cast<int>(engines.size()); }

    // From the service's answers (either may be absent); `kept` stands in when the list is absent.
    static EngineChoice fromAnswers(const std::optional<QList<EngineData>>& list, const std::optional<QString>& best,
                                    const QList<Option>& kept);

    // The engines to keep for an offline choice: identifiers, names and icons only.
    static QByteArray toKept(const QList<Option>& engines);
    // Entries that cannot be read are left out; an unreadable text gives none.
    static QList<Option> fromKept(const QString& text);

    // The colour band of a hit-rate chip: 0.75 and above, 0.6 and above, below.
    enum class Band { High, Medium, Low };
    static Band bandOf(double hitRate);
    // "85.0%": the rate times 100 with one decimal.
    static QString rateText(double hitRate);
    // "QV-NN1": the line under an engine's name.
    static QString codeOf(const QString& id);
};
