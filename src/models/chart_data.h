#pragma once

#include <QList>
#include <QString>

#include <optional>

// The figures a chart draws, built from the service's records by the pages'
// rules and tested as data; the chart controls only paint them.

// One bar: an observed figure, and what fair draws give when known.
struct ChartBar {
    QString label;
    double value = 0;
    std::optional<double> expected;

    friend bool operator==(const ChartBar&, const ChartBar&) = default;
};

// One line over the same points as the others of its chart; a missing value leaves a gap.
struct ChartLine {
    QString name;
    QList<std::optional<double>> values;

    friend bool operator==(const ChartLine&, const ChartLine&) = default;
};

// Lines over shared points, with a label per point.
struct LineChartData {
    QList<QString> points;
    QList<ChartLine> lines;
    // The reference every line is read against (for engines: random keys).
    std::optional<ChartLine> reference;
};

// A test's p-value against the significance level it is held to.
struct PValueRow {
    QString label;
    double pValue = 1;
    double alpha = 0.05;

    bool isBelowAlpha() const { return pValue < alpha; }
    friend bool operator==(const PValueRow&, const PValueRow&) = default;
};
