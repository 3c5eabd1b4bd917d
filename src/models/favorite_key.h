#pragma once

#include "models/date_time.h"
#include "models/ordered_record.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

// A personal key the user keeps, under an identifier made from its creation
// moment. Equal when the identifiers are equal.
class FavoriteKey {
public:
    FavoriteKey(QString id, QList<int> numbers, QList<int> stars, std::optional<QString> name, DateTime createdAt,
                bool syncedToCloud = false);

    const QString& id() const { return _id; }
    const QList<int>& numbers() const { return _numbers; }
    const QList<int>& stars() const { return _stars; }
    const std::optional<QString>& name() const { return _name; }
    const DateTime& createdAt() const { return _createdAt; }
    bool syncedToCloud() const { return _syncedToCloud; }

    // Order-independent fingerprint: 3-17-22-40-45_2-9.
    QString hash() const { return hashOf(_numbers, _stars); }
    static QString hashOf(QList<int> numbers, QList<int> stars);
    // Numbers in stored order, " + ", stars: 3, 17, 22, 40, 45 + 2, 9.
    QString displayString() const;
    FavoriteKey copyWith(std::optional<QString> name) const;

    OrderedRecord toMap() const;
    // Requires "id" and a parsable "createdAt"; throws RecordFormatError otherwise.
    static FavoriteKey fromMap(const QJsonObject& map);

    friend bool operator==(const FavoriteKey& a, const FavoriteKey& b) { return a._id == b._id; }

private:
    QString _id;
    QList<int> _numbers;
    QList<int> _stars;
    std::optional<QString> _name;
    DateTime _createdAt;
    bool _syncedToCloud;
};

// "1-2-3" of a list in its given order.
QString joinInts(const QList<int>& values, const QString& separator);
