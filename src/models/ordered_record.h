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

// Helpers for reading record entries with the kinds they must have.
namespace RecordRead {

bool isInteger(const QJsonValue& value);
// An integer entry; throws RecordFormatError for another kind.
qint64 integer(const QJsonValue& value, const char* name);
// An integer or null/absent entry.
std::optional<qint64> optionalInteger(const QJsonValue& value, const char* name);
std::optional<double> optionalReal(const QJsonValue& value, const char* name);
std::optional<QString> optionalText(const QJsonValue& value, const char* name);
// A list of integers; null or absent gives an empty list.
QList<int> integerList(const QJsonValue& value, const char* name);
// Text rendering of any JSON value as a dynamic language would print it.
QString render(const QJsonValue& value);

} // namespace RecordRead

QJsonValue toJsonArray(const QList<int>& values);

// An optional value as JSON: the value, or null when absent.
QJsonValue orNull(const std::optional<QString>& value);
QJsonValue orNull(const std::optional<int>& value);
