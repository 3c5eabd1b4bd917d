#include "models/favorite_key.h"

#include "models/record_reader.h"

#include <algorithm>

QString joinInts(const QList<int>& values, const QString& separator)
{
    QStringList parts;
    parts.reserve(values.size());
    for (int v : values) {
        parts.append(QString::number(v));
    }
    return parts.join(separator);
}

FavoriteKey::FavoriteKey(QString id, QList<int> numbers, QList<int> stars, std::optional<QString> name,
                         DateTime createdAt, bool syncedToCloud)
    : _id(std::move(id))
    , _numbers(std::move(numbers))
    , _stars(std::move(stars))
    , _name(std::move(name))
    , _createdAt(createdAt)
    , _syncedToCloud(syncedToCloud)
{
}

QString FavoriteKey::hashOf(QList<int> numbers, QList<int> stars)
{
    // Both lists are the function's own copies, so the stored order is untouched. Sorting is
    // numeric and comes before joining: 45, 3, 17 with 9, 2 gives "3-17-45_2-9".
    std::sort(numbers.begin(), numbers.end());
    std::sort(stars.begin(), stars.end());
    return joinInts(numbers, QStringLiteral("-")) + QLatin1Char('_') + joinInts(stars, QStringLiteral("-"));
}

QString FavoriteKey::displayString() const
{
    return joinInts(_numbers, QStringLiteral(", ")) + QStringLiteral(" + ") + joinInts(_stars, QStringLiteral(", "));
}

// The name is replaced even by an empty value, which removes it. The id is kept, so the copy still
// equals the original.
FavoriteKey FavoriteKey::copyWith(std::optional<QString> name) const
{
    FavoriteKey copy = *this;
    copy._name = std::move(name);
    return copy;
}

OrderedRecord FavoriteKey::toMap() const
{
    OrderedRecord map;
    map.append(QStringLiteral("id"), _id);
    map.append(QStringLiteral("numbers"), toJsonArray(_numbers));
    map.append(QStringLiteral("stars"), toJsonArray(_stars));
    map.append(QStringLiteral("name"), orNull(_name));
    map.append(QStringLiteral("createdAt"), _createdAt.toIsoString());
    map.append(QStringLiteral("syncedToCloud"), _syncedToCloud);
    return map;
}

FavoriteKey FavoriteKey::fromMap(const QJsonObject& map)
{
    const RecordReader read(map);
    const QJsonValue id = map.value(QStringLiteral("id"));
    if (!id.isString()) {
        throw RecordFormatError("entry \"id\" is not a text");
    }
    const QJsonValue created = map.value(QStringLiteral("createdAt"));
    const auto createdAt = created.isString() ? DateTime::parseStrict(created.toString()) : std::nullopt;
    if (!createdAt) {
        throw RecordFormatError("entry \"createdAt\" is not a date-time");
    }
    const QJsonValue synced = map.value(QStringLiteral("syncedToCloud"));
    if (!synced.isUndefined() && !synced.isNull() && !synced.isBool()) {
        throw RecordFormatError("entry \"syncedToCloud\" is not a boolean");
    }
    return FavoriteKey(id.toString(), read.integers("numbers"), read.integers("stars"), read.optionalText("name"),
                       *createdAt, synced.toBool(false));
}
