#pragma once

#include "limits/rate_limits.h"

#include <QDate>
#include <QJsonObject>
#include <QString>

#include <optional>

namespace server {

// Operator settings kept in a JSON file (quintara-server.json in the data
// folder unless --config names another). A missing file is written with the
// defaults on first start, so the operator has something to edit.
struct ServerConfig {
    // Answered under "app_version" by /health: latest_version, minimum_version,
    // update_url_windows, update_url_android, force_update, changelog.
    QJsonObject appVersion;
    QString supportEmail = QStringLiteral("suporte@quintara.invalid");
    QString mailFrom = QStringLiteral("Quintara Pro <nao-responder@quintara.invalid>");
    int sessionDays = 90;
    // The announced jackpot of the next draw, when the operator knows it.
    struct NextJackpot {
        QDate drawDate;
        qint64 euros = 0;
    };
    std::optional<NextJackpot> nextJackpot;
    RateLimits rateLimits;
    // Where new draws are imported from after each draw time (a file path or
    // an https address, see ResultsSource); empty: by hand only.
    QString resultsSource;

    static ServerConfig defaults();
    QJsonObject toJson() const;
    // nullopt and *error when a member has the wrong kind or value.
    static std::optional<ServerConfig> fromJson(const QJsonObject& object, QString* error);
    // Reads the file, creating it with the defaults when it does not exist.
    static std::optional<ServerConfig> loadOrCreate(const QString& path, QString* error);
};

} // namespace server
