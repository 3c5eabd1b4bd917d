#include "app/server_config.h"

#include "feed/results_feed.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSaveFile>

namespace server {

namespace {

// A missing member is undefined, which is neither text nor null, so callers check that it is
// present first.
bool isTextOrNull(const QJsonValue& value)
{
    return value.isString() || value.isNull();
}

// Returns the message for the first problem, or an empty string when the object is acceptable;
// fromJson() relies on that empty result.
QString checkAppVersion(const QJsonObject& version)
{
    // The two version texts are required: a missing one reads as undefined and fails isString().
    // The members checked after them may be absent.
    if (!version.value(QStringLiteral("latest_version")).isString())
        return QStringLiteral("app_version.latest_version must be a text");
    if (!version.value(QStringLiteral("minimum_version")).isString())
        return QStringLiteral("app_version.minimum_version must be a text");
    for (const char* name : {"update_url_windows", "update_url_android"})
        if (version.contains(QLatin1String(name)) && !isTextOrNull(version.value(QLatin1String(name))))
            return QStringLiteral("app_version.%1 must be a text or null").arg(QLatin1String(name));
    const QJsonValue force = version.value(QStringLiteral("force_update"));
    if (!force.isUndefined() && !force.isBool() && !force.isNull())
        return QStringLiteral("app_version.force_update must be true, false or null");
    const QJsonValue changelog = version.value(QStringLiteral("changelog"));
    if (!changelog.isUndefined() && !changelog.isNull()) {
        if (!changelog.isArray())
            return QStringLiteral("app_version.changelog must be a list of texts or null");
        // One entry that is not text refuses the whole list, while an empty list passes.
        for (const QJsonValue& line : changelog.toArray())
            if (!line.isString())
                return QStringLiteral("app_version.changelog must be a list of texts or null");
    }
    return {};
}

} // namespace

// Only appVersion needs filling in here; the other members take their defaults from their
// initialisers in the struct.
ServerConfig ServerConfig::defaults()
{
    ServerConfig config;
    config.appVersion = QJsonObject{
        {QStringLiteral("latest_version"), QStringLiteral(QUINTARA_VERSION)},
        {QStringLiteral("minimum_version"), QStringLiteral(QUINTARA_VERSION)},
        {QStringLiteral("update_url_windows"), QJsonValue::Null},
        {QStringLiteral("update_url_android"), QJsonValue::Null},
        {QStringLiteral("force_update"), false},
        {QStringLiteral("changelog"), QJsonArray()},
    };
    return config;
}

QJsonObject ServerConfig::toJson() const
{
    QJsonObject object{{QStringLiteral("app_version"), appVersion},
                       {QStringLiteral("support_email"), supportEmail},
                       {QStringLiteral("mail_from"), mailFrom},
                       {QStringLiteral("session_days"), sessionDays},
                       {QStringLiteral("next_jackpot"), QJsonValue::Null},
                       {QStringLiteral("rate_limits"), rateLimits.toJson()},
                       {QStringLiteral("results_source"), resultsSource}};
    if (nextJackpot)
        object.insert(QStringLiteral("next_jackpot"),
                      QJsonObject{{QStringLiteral("draw_date"), nextJackpot->drawDate.toString(Qt::ISODate)},
                                  {QStringLiteral("jackpot_euros"), QJsonValue(nextJackpot->euros)}});
    return object;
}

std::optional<ServerConfig> ServerConfig::fromJson(const QJsonObject& object, QString* error)
{
    ServerConfig config = defaults();
    if (object.contains(QStringLiteral("app_version"))) {
        const QJsonValue version = object.value(QStringLiteral("app_version"));
        *error =
            version.isObject() ? checkAppVersion(version.toObject()) : QStringLiteral("app_version must be an object");
        if (!error->isEmpty())
            return std::nullopt;
        config.appVersion = version.toObject();
    }
    for (auto [name, target] :
         {std::pair{"support_email", &config.supportEmail}, std::pair{"mail_from", &config.mailFrom}}) {
        const QJsonValue value = object.value(QLatin1String(name));
        if (value.isUndefined())
            continue;
        if (!value.isString() || value.toString().contains(u'\n') || value.toString().contains(u'\r')) {
            *error = QStringLiteral("%1 must be a one-line text").arg(QLatin1String(name));
            return std::nullopt;
        }
        *target = value.toString();
    }
    const QJsonValue source = object.value(QStringLiteral("results_source"));
    if (!source.isUndefined()) {
        if (!source.isString()) {
            *error = QStringLiteral("results_source must be a text");
            return std::nullopt;
        }
        if (!source.toString().trimmed().isEmpty() && !ResultsSource::parse(source.toString(), error))
            return std::nullopt;
        config.resultsSource = source.toString().trimmed();
    }
    const QJsonValue days = object.value(QStringLiteral("session_days"));
    if (!days.isUndefined()) {
        if (!days.isDouble() || days.toInt() < 1 || days.toInt() > 3650 || days.toDouble() != days.toInt()) {
            *error = QStringLiteral("session_days must be an integer from 1 to 3650");
            return std::nullopt;
        }
        config.sessionDays = days.toInt();
    }
    const QJsonValue next = object.value(QStringLiteral("next_jackpot"));
    if (next.isObject()) {
        const QDate date = QDate::fromString(next[QStringLiteral("draw_date")].toString(), Qt::ISODate);
        const QJsonValue euros = next[QStringLiteral("jackpot_euros")];
        if (!date.isValid() || !euros.isDouble() || euros.toDouble() <= 0) {
            *error =
                QStringLiteral("next_jackpot must be null or {\"draw_date\": \"yyyy-MM-dd\", \"jackpot_euros\": N}");
            return std::nullopt;
        }
        config.nextJackpot = NextJackpot{date, static_cast<qint64>(euros.toDouble())};
    } else if (!next.isUndefined() && !next.isNull()) {
        *error = QStringLiteral("next_jackpot must be null or an object");
        return std::nullopt;
    }
    const QJsonValue limits = object.value(QStringLiteral("rate_limits"));
    if (!limits.isUndefined()) {
        if (!limits.isObject()) {
            *error = QStringLiteral("rate_limits must be an object");
            return std::nullopt;
        }
        const auto rateLimits = RateLimits::fromJson(limits.toObject(), error);
        if (!rateLimits)
            return std::nullopt;
        config.rateLimits = *rateLimits;
    }
    return config;
}

std::optional<ServerConfig> ServerConfig::loadOrCreate(const QString& path, QString* error)
{
    QFile file(path);
    // Only a missing file is written. An existing one is never changed, even when it does not
    // parse, so the operator's edits stay.
    if (!file.exists()) {
        const ServerConfig config = defaults();
        // QSaveFile writes to a temporary file and puts it in place on commit(), so a failure part
        // way leaves no truncated configuration. The permissions are narrowed before the content
        // is written.
        QSaveFile out(path);
        if (!out.open(QIODevice::WriteOnly) || !out.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) ||
            out.write(QJsonDocument(config.toJson()).toJson(QJsonDocument::Indented)) < 0 || !out.commit()) {
            *error = QStringLiteral("cannot write %1: %2").arg(path, out.errorString());
            return std::nullopt;
        }
        return config;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
        return std::nullopt;
    }
    QJsonParseError parseError{};
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &parseError);
    // A top-level array is valid JSON but is refused as well, because fromJson() needs an object.
    if (parseError.error != QJsonParseError::NoError || !document.isObject()) {
        *error = QStringLiteral("%1 is not a JSON object: %2").arg(path, parseError.errorString());
        return std::nullopt;
    }
    auto config = fromJson(document.object(), error);
    // The path is put in front of the member's message, so the operator sees which file to edit.
    if (!config)
        *error = QStringLiteral("%1: %2").arg(path, *error);
    return config;
}

} // namespace server
