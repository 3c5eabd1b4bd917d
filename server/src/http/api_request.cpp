#include "http/api_request.h"

#include "http/api_error.h"
#include "http/http_request.h"
#include "http/service_texts.h"

#include <QJsonDocument>
#include <QJsonParseError>

namespace server {

bool ApiRequest::hasQuery(const char* name) const
{
    return _request.queryValue(name) != nullptr;
}

QString ApiRequest::query(const char* name) const
{
    const std::string* value = _request.queryValue(name);
    return value ? QString::fromStdString(*value) : QString();
}

std::optional<int> ApiRequest::intQuery(const char* name, int min, int max) const
{
    if (!hasQuery(name))
        return std::nullopt;
    bool ok = false;
    const int value = query(name).toInt(&ok);
    if (!ok || value < min || value > max)
        throw ApiError::invalid(serviceText("query_integer_range", QLatin1String(name), min, max));
    return value;
}

std::optional<QDate> ApiRequest::dateQuery(const char* name) const
{
    if (!hasQuery(name))
        return std::nullopt;
    const QString text = query(name);
    const QDate date = QDate::fromString(text, Qt::ISODate);
    if (text.size() != 10 || !date.isValid())
        throw ApiError::invalid(serviceText("query_date", QLatin1String(name)));
    return date;
}

QString ApiRequest::pathGroup(int index) const
{
    // The negative check comes first, because -1 cast to size_t would become a huge index.
    if (index < 0 || static_cast<std::size_t>(index) >= _request.pathGroups.size())
        return {};
    return QString::fromStdString(_request.pathGroups[static_cast<std::size_t>(index)]);
}

QString ApiRequest::header(const char* name) const
{
    const std::string* value = _request.header(name);
    return value ? QString::fromStdString(*value) : QString();
}

std::optional<QString> ApiRequest::bearerToken() const
{
    const QString value = header("Authorization").trimmed();
    const QLatin1String prefix("Bearer ");
    if (!value.startsWith(prefix, Qt::CaseInsensitive))
        return std::nullopt;
    // The scheme matches in any case, and blanks between it and the token are dropped: "bearer
    // abc" gives "abc".
    const QString token = value.mid(prefix.size()).trimmed();
    if (token.isEmpty())
        return std::nullopt;
    return token;
}

JsonFields ApiRequest::jsonBody() const
{
    if (_request.body.empty())
        throw ApiError::badRequest(serviceText("request_no_body"));
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(
        QByteArray::fromRawData(_request.body.data(), static_cast<qsizetype>(_request.body.size())), &error);
    if (error.error != QJsonParseError::NoError)
        throw ApiError::badRequest(serviceText("request_json_invalid", error.errorString(), error.offset));
    if (!document.isObject())
        throw ApiError::badRequest(serviceText("request_not_object"));
    return JsonFields(document.object());
}

QString ApiRequest::client() const
{
    return QString::fromStdString(_request.client);
}

QString ApiRequest::language() const
{
    return ServiceTexts::languageOf(header("Accept-Language"));
}

QString ApiRequest::text(const ServiceText& message) const
{
    return ServiceTexts::text(message, language());
}

} // namespace server
