/*
 * Reads the add-on game's records from backend JSON through RecordReader and turns a result's date
 * into display form.
 */
#include "services/api_records.h"

M1lhaoResult M1lhaoResult::fromJson(const QJsonObject& json)
{
    return fromJson(QJsonValue(json), {});
}

M1lhaoResult M1lhaoResult::fromJson(const QJsonValue& value, const QString& path)
{
    const RecordReader reader = RecordReader::of(value, path);
    return {reader.text("draw_date"), reader.text("draw_number"), reader.text("code")};
}

QString M1lhaoResult::formattedDate() const
{
    if (drawDate.isEmpty()) {
        return {};
    }
    // "2024-03-15" gives three parts, joined in reverse as "15/03/2024"; "2024-03" gives two and
    // is returned as it is.
    const QStringList parts = drawDate.split(QLatin1Char('-'));
    if (parts.size() != 3) {
        return drawDate;
    }
    return parts[2] + QLatin1Char('/') + parts[1] + QLatin1Char('/') + parts[0];
}

M1lhaoSearchResult M1lhaoSearchResult::fromJson(const QJsonObject& json, RecordSkips& skips)
{
    const RecordReader reader(json);
    M1lhaoSearchResult result;
    result.found = reader.flag("found");
    result.message = reader.text("message");
    // fromJson is overloaded, so its bare name would be ambiguous here; the lambda picks the
    // overload that takes the element's path.
    result.matches = reader.list<M1lhaoResult>("matches", skips, [](const QJsonValue& value, const QString& path) {
        return M1lhaoResult::fromJson(value, path);
    });
    return result;
}
