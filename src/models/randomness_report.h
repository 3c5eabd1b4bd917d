#pragma once

#include "models/record_reader.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

// The service's statistical tests of whether past draws look fair.
struct RandomnessReport {
    // A test over one star range (1-9, 1-11, 1-12) of the star test.
    struct Era {
        QString stars;
        std::optional<QDate> from;
        std::optional<QDate> to;
        int draws = 0;
        std::optional<double> pValue;
    };

    struct Test {
        // The test's key: "number_frequency", "star_frequency", "runs_test", "autocorrelation" or another.
        QString key;
        // "FAIR", "RANDOM", "INDEPENDENT" when it passed; any other text when not.
        QString conclusion;
        std::optional<double> pValue;
        // The significance level the p-value was held against.
        std::optional<double> alpha;
        std::optional<double> statistic;
        std::optional<int> degreesOfFreedom;
        QString method;
        QList<Era> eras;

        // Passed: the conclusion is exactly one of the three passing verdicts.
        bool passed() const;
    };

    // Why the service could not run the tests; none when it did.
    std::optional<QString> error;
    // In the order of the answer's object (Qt reads object keys sorted).
    QList<Test> tests;
    QString overallConclusion;
    std::optional<double> alpha;
    int totalDraws = 0;
    // The first and last draw tested.
    std::optional<QDate> from;
    std::optional<QDate> to;

    // Fair only for exactly "FAIR" (not for "UNFAIR" or any text holding it).
    bool isFair() const { return overallConclusion == QLatin1String("FAIR"); }

    // A test entry that is not a test object is left out and noted.
    static RandomnessReport fromJson(const QJsonValue& value, RecordSkips& skips);
};
