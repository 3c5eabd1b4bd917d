#include "http/reply.h"

#include <QJsonDocument>

namespace server {

Reply Reply::json(const QJsonObject& object, int status)
{
    return {status, QJsonDocument(object).toJson(QJsonDocument::Compact), {}};
}

Reply Reply::json(const QJsonArray& array, int status)
{
    return {status, QJsonDocument(array).toJson(QJsonDocument::Compact), {}};
}

Reply Reply::refusal(int status, const ServiceText& detail, const QString& language)
{
    return json(QJsonObject{{QStringLiteral("detail"), ServiceTexts::text(detail, language)}}, status);
}

} // namespace server
