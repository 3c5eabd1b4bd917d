#include "models/date_time.h"

#include "platform/civil_days.h"
#include "platform/clock.h"
#include "platform/local_time.h"

namespace {

constexpr std::int64_t kMicrosPerSecond = 1'000'000;
constexpr std::int64_t kSecondsPerDay = 86'400;

using CivilDays::daysFromCivil;
using CivilDays::floorDiv;

struct Civil {
    std::int64_t year;
    int month;
    int day;
};

// The inverse of daysFromCivil, with the same March-based year; the last line moves January and
// February back into the next calendar year.
Civil civilFromDays(std::int64_t z)
{
    z += 719468;
    const std::int64_t era = floorDiv(z, 146097);
    const std::int64_t doe = z - era * 146097;
    // Takes out the leap days gathered so far, so that dividing by 365 gives a year of 0 to 399
    // within the era.
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    return {yoe + era * 400 + (m <= 2 ? 1 : 0), m, d};
}

bool isLeap(int y)
{
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

int daysInMonth(int y, int m)
{
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && isLeap(y) ? 29 : kDays[m - 1];
}

bool validFields(int year, int month, int day, int hour, int minute, int second, int micro)
{
    // The order matters: daysInMonth indexes its table with the month, so the month's range has to
    // be tested first. A second of 60 is refused.
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= daysInMonth(year, month) &&
           hour >= 0 && hour <= 23 && minute >= 0 && minute <= 59 && second >= 0 && second <= 59 && micro >= 0 &&
           micro < kMicrosPerSecond;
}

// A small cursor over the text being parsed.
class Scanner {
public:
    // Only a view is kept, so the text must outlive the scanner.
    explicit Scanner(QStringView text)
        : _text(text)
    {
    }

    bool atEnd() const { return _pos >= _text.size(); }
    QChar peek() const { return atEnd() ? QChar() : _text[_pos]; }
    bool take(QChar c)
    {
        if (peek() == c) {
            ++_pos;
            return true;
        }
        return false;
    }
    // Exactly n digits.
    std::optional<int> digits(int n)
    {
        // The position moves only after all n digits have been read, so a failed call consumes
        // nothing.
        if (_pos + n > _text.size()) {
            return std::nullopt;
        }
        int value = 0;
        for (int i = 0; i < n; ++i) {
            const QChar c = _text[_pos + i];
            // isDigit() also accepts digits of other scripts; the upper bound leaves only 0 to 9.
            if (!c.isDigit() || c.unicode() > '9') {
                return std::nullopt;
            }
            value = value * 10 + (c.unicode() - '0');
        }
        _pos += n;
        return value;
    }
    bool nextIsDigit() const { return !atEnd() && peek().unicode() >= '0' && peek().unicode() <= '9'; }
    // A run of digits read as a fraction of a second, cut to microseconds.
    int fractionMicros(int& count)
    {
        // "5" gives 500000, and "1234567" gives 123456 with a count of 7. The count includes the
        // dropped digits, so the caller can refuse a fraction that is empty or too long.
        int micros = 0;
        count = 0;
        while (nextIsDigit()) {
            if (count < 6) {
                micros = micros * 10 + (peek().unicode() - '0');
            }
            ++count;
            ++_pos;
        }
        for (int i = count; i < 6; ++i) {
            micros *= 10;
        }
        return micros;
    }

private:
    QStringView _text;
    qsizetype _pos = 0;
};

} // namespace

DateTime DateTime::fromMicrosSinceEpoch(std::int64_t micros, bool utc)
{
    DateTime value;
    value._micros = micros;
    value._utc = utc;
    return value;
}

std::optional<DateTime> DateTime::fromUtc(int year, int month, int day, int hour, int minute, int second,
                                          int microsecond)
{
    if (!validFields(year, month, day, hour, minute, second, microsecond)) {
        return std::nullopt;
    }
    const std::int64_t seconds =
        daysFromCivil(year, month, day) * kSecondsPerDay + hour * 3600LL + minute * 60LL + second;
    return fromMicrosSinceEpoch(seconds * kMicrosPerSecond + microsecond, true);
}

std::optional<DateTime> DateTime::fromLocal(int year, int month, int day, int hour, int minute, int second,
                                            int microsecond)
{
    if (!validFields(year, month, day, hour, minute, second, microsecond)) {
        return std::nullopt;
    }
    // The conversion works in whole seconds; the microseconds are added afterwards.
    const std::int64_t t = LocalTime::toUtc({year, month, day, hour, minute, second});
    return fromMicrosSinceEpoch(t * kMicrosPerSecond + microsecond, false);
}

DateTime DateTime::now()
{
    return fromMicrosSinceEpoch(Clock::current().nowMicros(), false);
}

QDate DateTime::today()
{
    return now().calendarDay();
}

DateTime DateTime::nowUtc()
{
    return fromMicrosSinceEpoch(Clock::current().nowMicros(), true);
}

std::int64_t DateTime::millisSinceEpoch() const
{
    return floorDiv(_micros, 1000);
}

int DateTime::microsecond() const
{
    // The remainder is never negative: one microsecond before the epoch gives 999999, which
    // belongs to the second -1 that fields() computes.
    return static_cast<int>(_micros - floorDiv(_micros, kMicrosPerSecond) * kMicrosPerSecond);
}

DateTime::Fields DateTime::fields() const
{
    const std::int64_t seconds = floorDiv(_micros, kMicrosPerSecond);
    Fields f;
    if (_utc) {
        const std::int64_t days = floorDiv(seconds, kSecondsPerDay);
        const std::int64_t secOfDay = seconds - days * kSecondsPerDay;
        const Civil c = civilFromDays(days);
        f.year = static_cast<int>(c.year);
        f.month = c.month;
        f.day = c.day;
        f.hour = static_cast<int>(secOfDay / 3600);
        f.minute = static_cast<int>(secOfDay / 60 % 60);
        f.second = static_cast<int>(secOfDay % 60);
        // 1970-01-01 was a Thursday (4).
        const std::int64_t sinceMonday = days + 3;
        // Day 0 gives 3 and so weekday 4; day -4 gives -1, which wraps to 6 and so 7, a Sunday.
        f.weekday = static_cast<int>(sinceMonday - floorDiv(sinceMonday, 7) * 7) + 1;
        return f;
    }
    // Local fields are the UTC fields of the wall clock.
    return fromMicrosSinceEpoch((seconds + LocalTime::utcOffsetAt(seconds)) * kMicrosPerSecond, true).fields();
}

QDate DateTime::calendarDay() const
{
    const Fields f = fields();
    return QDate(f.year, f.month, f.day);
}

DateTime DateTime::addDays(int days) const
{
    // Moves the calendar date and rebuilds the moment from the fields, because a local day with a
    // clock change does not last 24 hours.
    const Fields f = fields();
    const Civil c = civilFromDays(daysFromCivil(f.year, f.month, f.day) + days);
    const auto year = static_cast<int>(c.year);
    const auto moved = _utc ? fromUtc(year, c.month, c.day, f.hour, f.minute, f.second, microsecond())
                            : fromLocal(year, c.month, c.day, f.hour, f.minute, f.second, microsecond());
    // When the new year falls outside 1 to 9999 the factories return nothing, and the shift is
    // made in days of exactly 24 hours.
    return moved.value_or(addMicros(static_cast<std::int64_t>(days) * kSecondsPerDay * kMicrosPerSecond));
}

QString DateTime::toIsoString() const
{
    const Fields f = fields();
    const int micro = microsecond();
    QString text = QString::asprintf("%04d-%02d-%02dT%02d:%02d:%02d.%03d", f.year, f.month, f.day, f.hour, f.minute,
                                     f.second, micro / 1000);
    // 123456 microseconds are written as ".123456", 120000 as ".120".
    if (micro % 1000 != 0) {
        text += QString::asprintf("%03d", micro % 1000);
    }
    // A local value gets no suffix, and parse() reads a text without one as local time.
    if (_utc) {
        text += QLatin1Char('Z');
    }
    return text;
}

QString DateTime::toDateString() const
{
    const Fields f = fields();
    return QString::asprintf("%04d-%02d-%02d", f.year, f.month, f.day);
}

QDateTime DateTime::toQDateTime() const
{
    // Microseconds below a whole millisecond are lost here.
    return QDateTime::fromMSecsSinceEpoch(millisSinceEpoch(), _utc ? Qt::UTC : Qt::LocalTime);
}

std::optional<DateTime> DateTime::parseStrict(QStringView text)
{
    return parse(text, false);
}

std::optional<DateTime> DateTime::parseLenient(QStringView text)
{
    return parse(text.trimmed(), true);
}

std::optional<DateTime> DateTime::parse(QStringView text, bool lenient)
{
    Scanner s(text);
    const auto year = s.digits(4);
    if (!year) {
        return std::nullopt;
    }
    // A digit right after the year selects the form without dashes for the rest of the date, so
    // "20240131" passes and "202401-31" does not.
    const bool basic = lenient && s.nextIsDigit();
    if (!basic && !s.take(QLatin1Char('-'))) {
        return std::nullopt;
    }
    const auto month = s.digits(2);
    if (!month || (!basic && !s.take(QLatin1Char('-')))) {
        return std::nullopt;
    }
    const auto day = s.digits(2);
    if (!day) {
        return std::nullopt;
    }
    if (s.atEnd()) {
        // A date alone means local midnight. Ranges are checked by the factory, so "2024-02-30" is
        // read here but yields nullopt.
        return fromLocal(*year, *month, *day);
    }

    const bool timeSeparator =
        s.take(QLatin1Char('T')) || (lenient && (s.take(QLatin1Char('t')) || s.take(QLatin1Char(' '))));
    if (!timeSeparator) {
        return std::nullopt;
    }
    const auto hour = s.digits(2);
    if (!hour) {
        return std::nullopt;
    }
    const bool colon = s.take(QLatin1Char(':'));
    if (!colon && !lenient) {
        return std::nullopt;
    }
    const auto minute = s.digits(2);
    if (!minute) {
        return std::nullopt;
    }
    int second = 0;
    int micros = 0;
    // The separator after the hour decides how seconds are written: "12:30:45" or, when lenient,
    // "123045". The mixed "12:3045" fails further down, since "45" is no zone.
    const bool hasSeconds = colon ? s.take(QLatin1Char(':')) : s.nextIsDigit();
    if (hasSeconds) {
        const auto sec = s.digits(2);
        if (!sec) {
            return std::nullopt;
        }
        second = *sec;
        if (s.take(QLatin1Char('.')) || (lenient && s.take(QLatin1Char(',')))) {
            int count = 0;
            micros = s.fractionMicros(count);
            // A point without digits is refused in both modes; more than six digits only in strict
            // mode.
            if (count == 0 || (!lenient && count > 6)) {
                return std::nullopt;
            }
        }
    } else if (!lenient) {
        return std::nullopt;
    }

    if (s.atEnd()) {
        return fromLocal(*year, *month, *day, *hour, *minute, second, micros);
    }

    int offsetMinutes = 0;
    if (s.take(QLatin1Char('Z')) || (lenient && s.take(QLatin1Char('z')))) {
        offsetMinutes = 0;
    } else {
        int sign = 0;
        if (s.take(QLatin1Char('+'))) {
            sign = 1;
        } else if (s.take(QLatin1Char('-'))) {
            sign = -1;
        } else {
            return std::nullopt;
        }
        const auto oh = s.digits(2);
        if (!oh) {
            return std::nullopt;
        }
        int om = 0;
        if (s.take(QLatin1Char(':'))) {
            const auto m = s.digits(2);
            if (!m) {
                return std::nullopt;
            }
            om = *m;
        } else if (!lenient) {
            return std::nullopt;
        } else if (s.nextIsDigit()) {
            // "+0530" gives 5 and 30, an offset of 330 minutes; "+05" leaves the minutes at 0.
            const auto m = s.digits(2);
            if (!m) {
                return std::nullopt;
            }
            om = *m;
        }
        if (*oh > 23 || om > 59) {
            return std::nullopt;
        }
        offsetMinutes = sign * (*oh * 60 + om);
    }
    // Anything left after the zone rejects the whole text.
    if (!s.atEnd()) {
        return std::nullopt;
    }
    // The fields are first taken as if they were UTC, then the offset is subtracted:
    // 2024-01-01T00:30:00+01:00 becomes 2023-12-31T23:30:00Z. The result is a UTC value; the
    // written offset is not kept.
    const auto utc = fromUtc(*year, *month, *day, *hour, *minute, second, micros);
    if (!utc) {
        return std::nullopt;
    }
    return utc->addMicros(-static_cast<std::int64_t>(offsetMinutes) * 60 * kMicrosPerSecond);
}
