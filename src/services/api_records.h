#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

// Records read from backend answers. fromJson throws RecordFormatError on a
// value of the wrong kind.

struct EngineOption {
    QString id;
    QString name;
    QString icon;
    double hitRate = 0;
    bool offered = false;

    static EngineOption fromJson(const QJsonObject& json);
};

struct EngineData {
    QString id;
    QString name;
    QString icon;
    QString type;
    QString framework;
    QStringList features;
    double hitRate = 0;
    double aiVsRng = 0;
    double consistency = 0;
    double trend = 0;
    bool hasRealData = false;
    qint64 totalPredictions = 0;

    static EngineData fromJson(const QJsonObject& json);
};

struct M1lhaoResult {
    QString drawDate;
    QString drawNumber;
    QString code;

    static M1lhaoResult fromJson(const QJsonObject& json);
    // dd/MM/yyyy of a yyyy-MM-dd date; other texts unchanged; "" without a date.
    QString formattedDate() const;
    friend bool operator==(const M1lhaoResult&, const M1lhaoResult&) = default;
};

struct M1lhaoSearchResult {
    bool found = false;
    QString message;
    QList<M1lhaoResult> matches;

    static M1lhaoSearchResult fromJson(const QJsonObject& json);
};

struct SupportResult {
    bool success = false;
    QString message;
};
