#pragma once

#include "models/draw_result.h"
#include "models/ordered_record.h"
#include "models/prize_breakdown.h"
#include "models/record_reader.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

// One official draw as the service lists it (the draw archive), or as the
// local draw history keeps it. Values that the answer leaves out stay empty;
// values that are present have been checked: balls are integers in range,
// the jackpot a whole number of euros.
struct DrawRecord {
    // "draw_date" (else "date") as sent, "" when absent; `date` is that text
    // read as a calendar date, none when it is not one.
    QString dateText;
    std::optional<QDate> date;
    // "draw_number" in its text form (the service sends the running number
    // since the first draw), and the operators' identifier such as 066/2026
    // when the service sends it ("draw_number_formatted").
    std::optional<QString> drawNumber;
    std::optional<QString> drawNumberFormatted;
    // "n1".."n5" and "s1", "s2" in that order, those that are present.
    QList<int> numbers;
    QList<int> stars;
    std::optional<QString> machine;
    std::optional<QString> ballSet;
    std::optional<qint64> jackpotEuros;
    // "prizes": what each tier paid, none until the operator publishes it.
    std::optional<PrizeBreakdown> prizes;

    // The identifier to show: the operators' one when known, else "draw_number".
    std::optional<QString> displayNumber() const { return drawNumberFormatted ? drawNumberFormatted : drawNumber; }
    // A dated draw with five distinct numbers 1..50 and two distinct stars 1..12.
    bool isComplete() const;

    // An element of the draw list; throws RecordFormatError for a value of the
    // wrong kind or a ball out of range.
    static DrawRecord fromJson(const QJsonValue& value, const QString& path = {});
    // The form kept in the local draw history (complete draws only), entries
    // in this order: "draw_date", "draw_number", "draw_number_formatted",
    // "numbers", "stars", "machine", "ball_set", "jackpot_euros", "prizes" (null when
    // not known).
    OrderedRecord toStored() const;
    // Throws RecordFormatError unless the stored draw is complete.
    static DrawRecord fromStored(const QJsonObject& json);
    // The draw the draw synchronisation holds, in the same form.
    static DrawRecord fromResult(const DrawResult& draw);

    friend bool operator==(const DrawRecord&, const DrawRecord&) = default;
};

// The jackpot of the next draw as the service announces or estimates it.
struct NextJackpot {
    std::optional<qint64> jackpotEuros;
    QString source;
    // The draw the figure is for, when the service says so.
    std::optional<QDate> drawDate;
    // True when the figure is not the operator's announcement but the last known jackpot.
    bool isEstimate = false;
    QString note;

    static NextJackpot fromJson(const QJsonValue& value);
};
