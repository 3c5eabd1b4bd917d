#pragma once

#include <QDateTime>
#include <QString>
#include <QStringView>

#include <compare>
#include <cstdint>
#include <optional>

// A moment with microsecond precision that remembers whether it is meant as
// UTC or as local time. Local fields follow the process time zone (TZ).
//
// Text form (toIsoString): yyyy-MM-ddTHH:mm:ss.mmm, three more digits when the
// microseconds are not zero, and "Z" for UTC values. Stored and hashed texts
// are always produced here, never by QDateTime (milliseconds only).
class DateTime {
public:
    // The epoch, in UTC.
    DateTime() = default;

    static DateTime fromMicrosSinceEpoch(std::int64_t micros, bool utc);
    // Local wall-clock fields; returns nullopt for fields that name no day or time.
    static std::optional<DateTime> fromLocal(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                                             int microsecond = 0);
    static std::optional<DateTime> fromUtc(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                                           int microsecond = 0);

    // The current moment from the process clock.
    static DateTime now();
    static DateTime nowUtc();
    // Today's calendar day in the local time zone, from the process clock.
    static QDate today();

    // Strict: the extended ISO-8601 forms written by this program and by the
    // backend — a date, or a date, "T", a time with seconds, an optional
    // fraction of 1..6 digits and an optional "Z" or +hh:mm offset.
    static std::optional<DateTime> parseStrict(QStringView text);
    // Lenient: also accepts surrounding blanks, a blank instead of "T", a time
    // without seconds, longer fractions (cut to microseconds), lower-case
    // "t"/"z", offsets written +hh, +hhmm, and the basic form yyyyMMdd.
    static std::optional<DateTime> parseLenient(QStringView text);

    std::int64_t microsSinceEpoch() const { return _micros; }
    std::int64_t millisSinceEpoch() const;
    bool isUtc() const { return _utc; }

    DateTime toUtc() const { return fromMicrosSinceEpoch(_micros, true); }
    DateTime toLocal() const { return fromMicrosSinceEpoch(_micros, false); }

    // Fields in the value's own zone (UTC or local).
    int year() const { return fields().year; }
    int month() const { return fields().month; }
    int day() const { return fields().day; }
    int hour() const { return fields().hour; }
    int minute() const { return fields().minute; }
    int second() const { return fields().second; }
    int microsecond() const;
    int millisecond() const { return microsecond() / 1000; }
    // 1 = Monday ... 7 = Sunday.
    int weekday() const { return fields().weekday; }
    // The calendar day in the value's own zone (one conversion for all three fields).
    QDate calendarDay() const;

    // Calendar arithmetic in the value's zone: the same wall-clock time n days later.
    DateTime addDays(int days) const;
    DateTime addMicros(std::int64_t micros) const { return fromMicrosSinceEpoch(_micros + micros, _utc); }

    QString toIsoString() const;
    // yyyy-MM-dd of the value's own zone.
    QString toDateString() const;
    QDateTime toQDateTime() const;

    // Order and equality compare the moment only; the zone flag is a rendering choice.
    friend bool operator==(const DateTime& a, const DateTime& b) { return a._micros == b._micros; }
    friend std::strong_ordering operator<=>(const DateTime& a, const DateTime& b) { return a._micros <=> b._micros; }

    // Same moment and same zone flag.
    bool isIdenticalTo(const DateTime& other) const { return _micros == other._micros && _utc == other._utc; }

private:
    struct Fields {
        int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0, weekday = 4;
    };
    Fields fields() const;

    static std::optional<DateTime> parse(QStringView text, bool lenient);

    std::int64_t _micros = 0;
    bool _utc = true;
};
