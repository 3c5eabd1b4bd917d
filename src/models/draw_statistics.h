#pragma once

#include "models/record_reader.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

// The statistics of the draws of one period, as the service computes them.
// Every figure is the service's; pages only sort, filter, limit and scale.
struct DrawStatistics {
    struct Period {
        // The start date asked for, and the real first and last draw of the
        // period (none when the period holds no draw).
        std::optional<QDate> from;
        std::optional<QDate> firstDraw;
        std::optional<QDate> to;
        // The end date asked for; none when the period runs to the latest draw.
        std::optional<QDate> until;
        int totalDraws = 0;
    };

    // A ball in a ranking. `expectedCount` is what a fair draw gives over the
    // draws in which the ball existed (stars 10-12 only since their era).
    struct BallCount {
        int number = 0;
        int count = 0;
        std::optional<double> expectedCount;
    };

    struct BallFrequency {
        int number = 0;
        int count = 0;
        // Draws since it last came out, 0 = in the latest draw (for a star,
        // draws in which it could come out).
        int gap = 0;
        std::optional<QDate> lastSeen;
        std::optional<double> expectedCount;
    };

    // The stars of one star range (1-9, 1-11, 1-12) over the part of the period
    // it covers: each star's count beside what fair draws of that range give.
    struct StarEraCounts {
        int maxStar = 0;
        std::optional<QDate> from;
        std::optional<QDate> to;
        int draws = 0;
        QList<BallCount> frequencies;
    };

    struct Balls {
        QList<BallCount> mostDrawn;
        QList<BallCount> leastDrawn;
        // One entry per ball, in the order received.
        QList<BallFrequency> frequencies;

        const BallFrequency* frequencyOf(int number) const;
    };

    // A pair or triplet of balls and how often they came out together.
    struct Group {
        QList<int> members;
        int count = 0;
    };

    struct Sums {
        double min = 0;
        double avg = 0;
        double max = 0;
        // How many draws had their five numbers add up to a sum in [from, to],
        // and how many a fair draw gives; empty when the service sends none.
        struct Bucket {
            int from = 0;
            int to = 0;
            int count = 0;
            std::optional<double> expectedCount;
        };
        QList<Bucket> histogram;
    };

    struct OddEvenSplit {
        // "3odd2even"
        QString combo;
        double percentage = 0;
        std::optional<int> count;
    };

    struct BellBucket {
        // "1-5"
        QString range;
        double avgFrequency = 0;
        std::optional<double> expectedFrequency;
    };

    Period period;
    Balls numbers;
    Balls stars;
    // Oldest range first; only the ranges the period touches.
    QList<StarEraCounts> starEras;
    QList<Group> consecutivePairs;
    QList<Group> commonPairs;
    QList<Group> starPairs;
    QList<Group> consecutiveTriplets;
    Sums sums;
    QList<OddEvenSplit> oddEvenNumbers;
    QList<OddEvenSplit> oddEvenStars;
    QList<BellBucket> bellCurve;

    // A missing section reads as empty; a section of the wrong kind throws
    // RecordFormatError; a malformed list element is left out and noted.
    static DrawStatistics fromJson(const QJsonValue& value, RecordSkips& skips);
};
