/*
 * Turns the raw strings of one request into Qt values for the handlers. An absent parameter or
 * header comes back as empty text or nullopt, while a parameter or body that is present but
 * unusable throws an ApiError with a Portuguese message. The request is held by reference, so it
 * must outlive this object.
 */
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
    // ok is false for empty text, for other characters and for values beyond int, so "?n=" is
    // refused although a missing n gives nullopt.
    if (!ok || value < min || value > max)
        throw ApiError::invalid(QStringLiteral("O parâmetro \"%1\" deve ser um inteiro entre %2 e %3.")
                                    .arg(QLatin1String(name))
                                    .arg(min)
                                    .arg(max));
    return value;
}

std::optional<QDate> ApiRequest::dateQuery(const char* name) const
{
    if (!hasQuery(name))
        return std::nullopt;
    const QString text = query(name);
    const QDate date = QDate::fromString(text, Qt::ISODate);
    // Qt also accepts an ISO date with a time after it, such as 2024-05-01T10:00; the length of 10
    // lets only the bare date through.
    if (text.size() != 10 || !date.isValid())
        throw ApiError::invalid(
            QStringLiteral("O parâmetro \"%1\" deve ser uma data aaaa-mm-dd.").arg(QLatin1String(name)));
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
        throw ApiError::badRequest(QStringLiteral("O pedido não tem corpo JSON."));
    QJsonParseError error{};
    // fromRawData() wraps the body without copying it, which holds because the request outlives
    // the parse.
    const QJsonDocument document = QJsonDocument::fromJson(
        QByteArray::fromRawData(_request.body.data(), static_cast<qsizetype>(_request.body.size())), &error);
    if (error.error != QJsonParseError::NoError)
        throw ApiError::badRequest(
            QStringLiteral("JSON inválido: %1 (posição %2).").arg(error.errorString()).arg(error.offset));
    if (!document.isObject())
        throw ApiError::badRequest(QStringLiteral("O corpo do pedido deve ser um objeto JSON."));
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

QString ApiRequest::text(const QString& portuguese) const
{
    return ServiceTexts::translate(portuguese, language());
}

} // namespace server
