#pragma once

#include "models/ordered_record.h"

#include <QDate>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The elements of answer lists that were left out, one note each
// ("numbers.frequencies[3]: entry "count" is not an integer"). The backend
// client logs one line per note.
class RecordSkips {
public:
    void add(const QString& note) { _notes.append(note); }
    const QStringList& notes() const { return _notes; }
    bool isEmpty() const { return _notes.isEmpty(); }

private:
    QStringList _notes;
};

// The calendar date written at the start of an ISO-8601 date or date-time text,
// as written (an offset does not move it to another day). None when the text
// is not a date or date-time the lenient parser accepts.
std::optional<QDate> calendarDateOf(const QString& text);

// Reads the entries of one answer object with the kinds they must have. A
// missing or null entry gives the fallback; an entry of the wrong kind throws
// RecordFormatError naming its path in the answer ("period.total_draws").
class RecordReader {
public:
    explicit RecordReader(QJsonObject object = {}, QString path = {});
    // The value as an object; throws RecordFormatError for any other kind.
    static RecordReader of(const QJsonValue& value, const QString& path);

    // A number without a fractional part that a double holds exactly.
    static bool isInteger(const QJsonValue& value);
    // Text rendering of any JSON value as a dynamic language would print it.
    static QString render(const QJsonValue& value);

    const QJsonObject& object() const { return _object; }
    bool has(const char* name) const;

    std::optional<qint64> optionalInteger(const char* name) const;
    // An integer that must be there: missing or null throws too.
    qint64 requiredInteger(const char* name) const;
    int integer(const char* name, int fallback = 0) const;
    std::optional<double> optionalReal(const char* name) const;
    double real(const char* name, double fallback = 0) const;
    std::optional<QString> optionalText(const char* name) const;
    QString text(const char* name, const QString& fallback = {}) const;
    // Any value that is present, in its text form (a number as its digits).
    std::optional<QString> anyAsText(const char* name) const;
    std::optional<bool> optionalFlag(const char* name) const;
    bool flag(const char* name, bool fallback = false) const;
    // A date text; a text that is not a date throws too.
    std::optional<QDate> date(const char* name) const;
    QList<int> integers(const char* name) const;
    QStringList texts(const char* name) const;
    // A nested object; missing gives an empty reader.
    RecordReader child(const char* name) const;

    // Each element decoded by `decode(const QJsonValue&, const QString& path)`;
    // an element it rejects with RecordFormatError is left out and noted in
    // `skips`. A missing list is empty; a value that is not a list throws.
    template <typename T, typename Decode> QList<T> list(const char* name, RecordSkips& skips, Decode decode) const
    {
        const QJsonValue value = _object.value(QLatin1String(name));
        if (value.isNull() || value.isUndefined()) {
            return {};
        }
        if (!value.isArray()) {
            fail(name, "a list");
        }
        return elements<T>(value.toArray(), pathOf(name), skips, decode);
    }

    // The same for a list that is the whole answer; `where` names it in the notes.
    template <typename T, typename Decode>
    static QList<T> elements(const QJsonArray& array, const QString& where, RecordSkips& skips, Decode decode)
    {
        QList<T> out;
        out.reserve(array.size());
        for (qsizetype i = 0; i < array.size(); ++i) {
            const QString at = where + QLatin1Char('[') + QString::number(i) + QLatin1Char(']');
            try {
                out.append(decode(array.at(i), at));
            } catch (const RecordFormatError& error) {
                skips.add(at + QStringLiteral(": ") + QString::fromStdString(error.what()));
            }
        }
        return out;
    }

    QString pathOf(const char* name) const;
    [[noreturn]] void fail(const char* name, const char* expected) const;

private:
    QJsonValue present(const char* name) const;

    QJsonObject _object;
    QString _path;
};
