#pragma once

#include "models/date_time.h"
#include "models/ordered_record.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <cstdint>
#include <optional>

// A lottery key: five numbers (1..50) and two stars (1..12), with where it came
// from, when it was made, the draw it targets and what it hit. Immutable.
class GeneratedKey {
public:
    struct Fields {
        QList<int> numbers;
        QList<int> stars;
        std::optional<QString> date;
        QString source = QStringLiteral("local");
        std::optional<int> matchedNumbers;
        std::optional<int> matchedStars;
        std::optional<DateTime> createdAt; // the current local time when absent
        std::optional<DateTime> targetDrawDate;
        std::optional<double> exclusivityScore;
        std::optional<QString> exclusivityLevel;
        std::optional<QString> drawNumber;
        std::optional<QString> machine;
        std::optional<QString> ballSet;
    };

    explicit GeneratedKey(Fields fields);
    GeneratedKey()
        : GeneratedKey(Fields{})
    {
    }

    const QList<int>& numbers() const { return _f.numbers; }
    const QList<int>& stars() const { return _f.stars; }
    const std::optional<QString>& date() const { return _f.date; }
    const QString& source() const { return _f.source; }
    std::optional<int> matchedNumbers() const { return _f.matchedNumbers; }
    std::optional<int> matchedStars() const { return _f.matchedStars; }
    const DateTime& createdAt() const { return *_f.createdAt; }
    const std::optional<DateTime>& targetDrawDate() const { return _f.targetDrawDate; }
    std::optional<double> exclusivityScore() const { return _f.exclusivityScore; }
    const std::optional<QString>& exclusivityLevel() const { return _f.exclusivityLevel; }
    const std::optional<QString>& drawNumber() const { return _f.drawNumber; }
    const std::optional<QString>& machine() const { return _f.machine; }
    const std::optional<QString>& ballSet() const { return _f.ballSet; }
    const Fields& fields() const { return _f; }

    // App form: all thirteen entries, in order, absent values as null.
    OrderedRecord toJson() const;
    // Reads the app form; entries of the wrong kind throw RecordFormatError.
    static GeneratedKey fromJson(const QJsonObject& json);

    // Stored form (snake case) as kept in the local key box, without the box-only entries.
    OrderedRecord toStoredRecord() const;
    // Reads a stored record; entries of the wrong kind throw RecordFormatError.
    static GeneratedKey fromStoredRecord(const QJsonObject& record);

    GeneratedKey copyWith(std::optional<int> matchedNumbers, std::optional<int> matchedStars) const&;
    GeneratedKey copyWith(std::optional<int> matchedNumbers, std::optional<int> matchedStars) &&;

    // HH:mm of createdAt in local time.
    QString formattedTime() const;
    // dd/MM/yyyy HH:mm of createdAt in local time.
    QString formattedDateTime() const;
    // True without a target draw; otherwise whether now is after it.
    bool hasDrawOccurred() const;
    // "Sexta-feira 07/03" for the target draw as stored, "" without one.
    QString targetDrawFormatted() const;

    // Portuguese weekday name of a date, whatever the interface language.
    static QString getDayName(const DateTime& date);
    static DateTime getNextDrawDate(std::optional<DateTime> from = std::nullopt);
    // 0xAARRGGBB of an exclusivity level (exact, case-sensitive names; grey otherwise).
    static std::uint32_t getExclusivityColor(const std::optional<QString>& level);

    friend bool operator==(const GeneratedKey& a, const GeneratedKey& b);

private:
    Fields _f;
};
