#include "routes/addon_routes.h"

#include "app/service_context.h"
#include "domain/addon_code.h"
#include "domain/snapshot_holder.h"
#include "http/api_error.h"
#include "http/api_request.h"
#include "http/http_server.h"

#include <QJsonArray>
#include <QRegularExpression>

namespace server::AddonRoutes {

namespace {

// Counted after trimming but with inner spaces: 40 characters pass, 41 are refused.
constexpr int kMaxCodeLength = 40;

QString requestedCountry(const ApiRequest& request)
{
    if (!request.hasQuery("country"))
        return QStringLiteral("PT");
    QString country = request.query("country").trimmed().toUpper();
    if (country == QLatin1String("GB"))
        country = QStringLiteral("UK");
    if (!AddonCode::isKnownCountry(country))
        throw ApiError::invalid(serviceText("addon_unknown_country", request.query("country"),
                                            AddonCode::countries().join(QStringLiteral(", "))));
    return country;
}

// Every value the client reads as text is sent as text; an unknown draw
// number is left out.
QJsonObject entry(const AddonResult& result)
{
    QJsonObject object{{QStringLiteral("country"), result.country},
                       {QStringLiteral("draw_date"), result.drawDate},
                       {QStringLiteral("code"), result.code},
                       {QStringLiteral("position"), result.position}};
    if (result.drawNumber)
        object.insert(QStringLiteral("draw_number"), *result.drawNumber);
    return object;
}

Reply latest(const ServiceContext& context, const ApiRequest& request)
{
    const QString country = requestedCountry(request);
    const auto snapshot = context.data.current();
    const auto results = snapshot->addonResults(country); // newest first, then by position
    if (results.empty())
        return Reply::json(
            QJsonObject{{QStringLiteral("country"), country},
                        {QStringLiteral("code"), QJsonValue::Null},
                        {QStringLiteral("message"), request.text(serviceText("addon_no_codes", country))}});
    QJsonObject answer = entry(*results.front());
    QJsonArray codes;
    for (const AddonResult* result : results) {
        if (result->drawDate != results.front()->drawDate)
            break;
        codes.append(result->code);
    }
    answer.insert(QStringLiteral("codes"), codes);
    return Reply::json(answer);
}

Reply list(const ServiceContext& context, const ApiRequest& request)
{
    // The limit counts results, not draws, so a draw with several codes can be cut in the middle;
    // 50 applies when none is given.
    const int limit = request.intQuery("limit", 1, 1000).value_or(50);
    const QString country = requestedCountry(request);
    const auto snapshot = context.data.current();
    QJsonArray answer;
    for (const AddonResult* result : snapshot->addonResults(country)) {
        if (answer.size() >= limit)
            break;
        answer.append(entry(*result));
    }
    return Reply::json(answer);
}

Reply search(const ServiceContext& context, const ApiRequest& request)
{
    const QString code = request.query("code").trimmed();
    if (code.isEmpty())
        throw ApiError::invalid(serviceText("addon_code_missing"));
    static const QRegularExpression allowed(QStringLiteral("^[A-Za-z0-9 ]+$"));
    if (code.size() > kMaxCodeLength || !allowed.match(code).hasMatch())
        throw ApiError::invalid(serviceText("addon_code_malformed", kMaxCodeLength));
    const auto snapshot = context.data.current();
    const auto matches = snapshot->findAddonCode(AddonCode::comparisonKey(code));
    QJsonArray found;
    for (const AddonResult* result : matches)
        found.append(entry(*result));
    ServiceText message;
    if (matches.empty())
        message = serviceText("addon_code_not_found", code.toUpper());
    else if (matches.size() == 1)
        message = serviceText("addon_code_won", QDate::fromString(matches.front()->drawDate, Qt::ISODate),
                              matches.front()->country);
    else
        message = serviceText("addon_code_found_in", matches.size());
    return Reply::json(QJsonObject{{QStringLiteral("found"), !matches.empty()},
                                   {QStringLiteral("message"), request.text(message)},
                                   {QStringLiteral("code"), AddonCode::comparisonKey(code)},
                                   {QStringLiteral("matches"), found}});
}

} // namespace

// The handlers hold context by reference, so it must outlive them.
void install(HttpServer& http, ServiceContext& context)
{
    http.get("/public/m1lhao/latest", [&context](const ApiRequest& r) { return latest(context, r); });
    http.get("/public/m1lhao/resultados", [&context](const ApiRequest& r) { return list(context, r); });
    http.get("/public/m1lhao/search", [&context](const ApiRequest& r) { return search(context, r); });
}

} // namespace server::AddonRoutes
