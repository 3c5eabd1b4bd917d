#include "services/api_records.h"

#include "models/ordered_record.h"

#include <QJsonArray>

namespace {

QString text(const QJsonObject& json, const char* name, const QString& fallback = {})
{
    return RecordRead::optionalText(json.value(QLatin1String(name)), name).value_or(fallback);
}

double real(const QJsonObject& json, const char* name)
{
    return RecordRead::optionalReal(json.value(QLatin1String(name)), name).value_or(0.0);
}

bool flag(const QJsonObject& json, const char* name)
{
    const QJsonValue value = json.value(QLatin1String(name));
    if (value.isNull() || value.isUndefined()) {
        return false;
    }
    if (!value.isBool()) {
        throw RecordFormatError(std::string("entry \"") + name + "\" is not a boolean");
    }
    return value.toBool();
}

const QString kDefaultIcon = QStringLiteral("🤖");

} // namespace

EngineOption EngineOption::fromJson(const QJsonObject& json)
{
    EngineOption option;
    option.id = text(json, "id");
    option.name = text(json, "name");
    option.icon = text(json, "icon", kDefaultIcon);
    option.hitRate = real(json, "hit_rate");
    option.offered = flag(json, "is_pro");
    return option;
}

EngineData EngineData::fromJson(const QJsonObject& json)
{
    EngineData data;
    data.id = text(json, "id");
    data.name = text(json, "name");
    data.icon = text(json, "icon", kDefaultIcon);
    data.type = text(json, "type");
    data.framework = text(json, "framework");
    const QJsonValue features = json.value(QStringLiteral("features"));
    if (!features.isNull() && !features.isUndefined()) {
        if (!features.isArray()) {
            throw RecordFormatError("entry \"features\" is not a list");
        }
        for (const QJsonValue& feature : features.toArray()) {
            if (!feature.isString()) {
                throw RecordFormatError("entry \"features\" holds a value that is not a text");
            }
            data.features.append(feature.toString());
        }
    }
    data.hitRate = real(json, "hit_rate");
    data.aiVsRng = real(json, "ai_vs_rng");
    data.consistency = real(json, "consistency");
    data.trend = real(json, "trend");
    data.hasRealData = flag(json, "has_real_data");
    data.totalPredictions =
        RecordRead::optionalInteger(json.value(QStringLiteral("total_predictions")), "total_predictions").value_or(0);
    return data;
}

M1lhaoResult M1lhaoResult::fromJson(const QJsonObject& json)
{
    return {text(json, "draw_date"), text(json, "draw_number"), text(json, "code")};
}

QString M1lhaoResult::formattedDate() const
{
    if (drawDate.isEmpty()) {
        return {};
    }
    const QStringList parts = drawDate.split(QLatin1Char('-'));
    if (parts.size() != 3) {
        return drawDate;
    }
    return parts[2] + QLatin1Char('/') + parts[1] + QLatin1Char('/') + parts[0];
}

M1lhaoSearchResult M1lhaoSearchResult::fromJson(const QJsonObject& json)
{
    M1lhaoSearchResult result;
    result.found = flag(json, "found");
    result.message = text(json, "message");
    const QJsonValue matches = json.value(QStringLiteral("matches"));
    if (!matches.isNull() && !matches.isUndefined()) {
        if (!matches.isArray()) {
            throw RecordFormatError("entry \"matches\" is not a list");
        }
        for (const QJsonValue& match : matches.toArray()) {
            if (!match.isObject()) {
                throw RecordFormatError("entry \"matches\" holds a value that is not an object");
            }
            result.matches.append(M1lhaoResult::fromJson(match.toObject()));
        }
    }
    return result;
}
