#pragma once

#include "models/date_time.h"
#include "models/ordered_record.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

// An official draw: its number, date, five numbers and two stars, and the
// machine and ball set when known. Immutable.
class DrawResult {
public:
    struct Fields {
        int drawNumber = 0;
        std::optional<QString> drawNumberFormatted;
        DateTime drawDate;
        QList<int> numbers;
        QList<int> stars;
        std::optional<QString> machine;
        std::optional<QString> ballSet;
    };

    explicit DrawResult(Fields fields)
        : _f(std::move(fields))
    {
    }

    int drawNumber() const { return _f.drawNumber; }
    const std::optional<QString>& drawNumberFormatted() const { return _f.drawNumberFormatted; }
    const DateTime& drawDate() const { return _f.drawDate; }
    const QList<int>& numbers() const { return _f.numbers; }
    const QList<int>& stars() const { return _f.stars; }
    const std::optional<QString>& machine() const { return _f.machine; }
    const std::optional<QString>& ballSet() const { return _f.ballSet; }

    // Stored form, entries in their fixed order.
    OrderedRecord toJson() const;
    // Strict reading of the stored form; throws RecordFormatError on a missing
    // or mistyped entry or a date that does not parse.
    static DrawResult fromJson(const QJsonObject& json);
    // Lenient reading of the backend's latest-draw object. Main numbers and
    // stars that are present must be integers (RecordFormatError otherwise).
    // The date is "latest_draw_date", else "draw_date" (each only when it is a
    // date), else the current time.
    static DrawResult fromApiResponse(const QJsonObject& json);

    // How many of the given values occur among the drawn numbers (stars).
    int countMatchedNumbers(const QList<int>& numbers) const;
    int countMatchedStars(const QList<int>& stars) const;

    // DrawResult(1834: [3, 15, 22, 41, 50] + [2, 9])
    QString toString() const;

    friend bool operator==(const DrawResult& a, const DrawResult& b);

private:
    Fields _f;
};

// "[1, 2, 3]"
QString formatIntList(const QList<int>& values);
