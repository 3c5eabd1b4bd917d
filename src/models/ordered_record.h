#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <optional>
#include <stdexcept>

// A JSON-style record that keeps its entries in the order they were written.
// Records that are stored or sent have a fixed entry order; QJsonObject sorts
// its keys, so the ordered form is kept here and turned into text by hand.
class OrderedRecord {
public:
    struct Entry {
        QString name;
        QJsonValue value;
        friend bool operator==(const Entry&, const Entry&) = default;
    };

    void append(const QString& name, const QJsonValue& value) { _entries.append({name, value}); }
    // Replaces the value of an existing entry in place, or appends it.
    void set(const QString& name, const QJsonValue& value);

    const QList<Entry>& entries() const { return _entries; }
    bool contains(const QString& name) const;
    QJsonValue value(const QString& name) const;
    qsizetype size() const { return _entries.size(); }

    QJsonObject toObject() const;
    // Compact JSON text with the entries in order.
    QByteArray toJsonText() const;

    friend bool operator==(const OrderedRecord&, const OrderedRecord&) = default;

private:
    QList<Entry> _entries;
};

// A record entry of the wrong kind, or a required entry that is missing.
class RecordFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

QJsonValue toJsonArray(const QList<int>& values);

// An optional value as JSON: the value, or null when absent.
QJsonValue orNull(const std::optional<QString>& value);
QJsonValue orNull(const std::optional<int>& value);
