#pragma once

#include "models/engine_records.h"
#include "models/record_reader.h"
#include "models/support_rules.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// Records of the add-on game and of support messages, read from backend
// answers. fromJson throws RecordFormatError on a value of the wrong kind.
// The records of draws, statistics and engines are in models/.

struct M1lhaoResult {
    QString drawDate;
    QString drawNumber;
    QString code;

    static M1lhaoResult fromJson(const QJsonObject& json);
    static M1lhaoResult fromJson(const QJsonValue& value, const QString& path);
    // dd/MM/yyyy of a yyyy-MM-dd date; other texts unchanged; "" without a date.
    QString formattedDate() const;
    friend bool operator==(const M1lhaoResult&, const M1lhaoResult&) = default;
};

struct M1lhaoSearchResult {
    bool found = false;
    QString message;
    QList<M1lhaoResult> matches;

    // A match that is not a result object is left out and noted.
    static M1lhaoSearchResult fromJson(const QJsonObject& json, RecordSkips& skips);
};

// Why a code search brought no answer.
struct M1lhaoSearchFailure {
    enum class Kind {
        Unreachable,  // no connection, time-out
        Rejected,     // the service refused the code (4xx); `detail` says why when it does
        ServiceError, // any other status
        Malformed,    // an answer that is not a search result
    };
    Kind kind = Kind::Unreachable;
    int status = 0;
    QString detail;
};

struct M1lhaoSearchOutcome {
    std::optional<M1lhaoSearchResult> result;
    // Set exactly when there is no result.
    std::optional<M1lhaoSearchFailure> failure;
};
