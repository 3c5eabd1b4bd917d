#pragma once

#include "models/record_reader.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// Why each ball of a key was chosen, from the service's whole draw history.
struct BallExplanation {
    int number = 0;
    bool isStar = false;
    // How strongly the engine prefers the ball (0..1); not a probability of being drawn.
    std::optional<double> confidence;
    // How many draws contained it, in the text form the service sent.
    std::optional<QString> frequency;
    // What a fair draw gives over the same draws.
    std::optional<double> expectedFrequency;
    // Draws since it last came out, 0 = in the latest draw.
    std::optional<int> gap;
    std::optional<QDate> lastSeen;
    QStringList reasons;

    static BallExplanation fromJson(const QJsonValue& value, const QString& path, bool star);
};

struct KeyExplanation {
    QString engineId;
    QList<BallExplanation> numbers;
    QList<BallExplanation> stars;

    // The explanation of one ball of the key, or nullptr.
    const BallExplanation* find(int ball, bool star) const;

    // An item without an integer "number" is left out and noted.
    static KeyExplanation fromJson(const QJsonValue& value, RecordSkips& skips);
};
