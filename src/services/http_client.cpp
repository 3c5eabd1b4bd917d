#include "services/http_client.h"

#include "i18n/translations.h"
#include "platform/app_config.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkCookie>
#include <QNetworkCookieJar>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QStringDecoder>

#include <QCoroNetworkReply>

#include <memory>

namespace {

std::optional<std::chrono::milliseconds>& timeoutOverride()
{
    static std::optional<std::chrono::milliseconds> value;
    return value;
}

QByteArray charsetOf(const QByteArray& contentType)
{
    // The parameter name is matched in any case, but the value keeps its own: text/html;
    // Charset="UTF-8" gives UTF-8.
    for (const QByteArray& part : contentType.split(';')) {
        const QByteArray trimmed = part.trimmed();
        if (trimmed.toLower().startsWith("charset=")) {
            QByteArray charset = trimmed.mid(8).trimmed();
            // The size check keeps a lone quote from counting as both the opening and the closing
            // one.
            if (charset.size() >= 2 && charset.startsWith('"') && charset.endsWith('"')) {
                charset = charset.mid(1, charset.size() - 2);
            }
            return charset;
        }
    }
    return {};
}

bool isJsonType(const QByteArray& contentType)
{
    // split returns at least one part even for an empty type, so constFirst has an element to
    // read.
    const QByteArray mime = contentType.split(';').constFirst().trimmed().toLower();
    return mime == "application/json" || mime.endsWith("+json");
}

} // namespace

QString HttpResponse::text() const
{
    const QByteArray charset = charsetOf(contentType);
    if (charset.isEmpty()) {
        // Neither fallback throws: fromUtf8 puts replacement characters for bad bytes, and Latin-1
        // has a character for every byte. Only a declared charset is enforced below.
        return isJsonType(contentType) ? QString::fromUtf8(body) : QString::fromLatin1(body);
    }
    QStringDecoder decoder(charset.constData());
    if (!decoder.isValid()) {
        throw HttpError("unsupported charset " + charset.toStdString());
    }
    QString decoded = decoder.decode(body);
    // The decoder knows of bad bytes only after the conversion above has run, so this check must
    // follow it.
    if (decoder.hasError()) {
        throw HttpError("body is not valid " + charset.toStdString());
    }
    return decoded;
}

QJsonValue HttpResponse::json() const
{
    QJsonParseError error{};
    // fromJson reads UTF-8 only, so the decoded text is encoded again. The offset in the error
    // therefore counts bytes of that text, not of the received body.
    const QJsonDocument document = QJsonDocument::fromJson(text().toUtf8(), &error);
    if (error.error != QJsonParseError::NoError) {
        throw HttpError("invalid JSON: " + error.errorString().toStdString() + " at offset " +
                        std::to_string(error.offset));
    }
    if (document.isArray()) {
        return document.array();
    }
    return document.object();
}

namespace {

// Keeps nothing: no cookie a server sets is stored, none is ever sent.
class NoCookies final : public QNetworkCookieJar {
public:
    QList<QNetworkCookie> cookiesForUrl(const QUrl&) const override { return {}; }
    bool setCookiesFromUrl(const QList<QNetworkCookie>&, const QUrl&) override { return false; }
};

} // namespace

HttpClient::HttpClient()
{
    // The program identifies itself by its headers only; a cookie would let a
    // server follow every later request, heartbeats included.
    _network.setCookieJar(new NoCookies);
}

HttpClient& HttpClient::shared()
{
    static auto* client = new HttpClient;
    return *client;
}

namespace {

bool& readOnlyFlag()
{
    static bool value = false;
    return value;
}

} // namespace

void HttpClient::abortAll()
{
    const QList<QPointer<QNetworkReply>> underWay = _underWay;
    for (const QPointer<QNetworkReply>& reply : underWay) {
        if (reply) {
            reply->abort();
        }
    }
}

void HttpClient::setReadOnly(bool readOnly)
{
    readOnlyFlag() = readOnly;
}

bool HttpClient::changesNothing(const QByteArray& method, const QUrl& url)
{
    if (method == "GET" || method == "HEAD") {
        return true;
    }
    const QString path = url.path();
    return method == "POST" && (path.endsWith(QStringLiteral("/predict/next")) ||
                                path.endsWith(QStringLiteral("/public/draws/ai/explain")));
}

void HttpClient::setTimeoutOverrideForTests(std::optional<std::chrono::milliseconds> timeout)
{
    timeoutOverride() = timeout;
}

std::chrono::milliseconds HttpClient::effectiveTimeout(std::chrono::milliseconds timeout)
{
    return timeoutOverride().value_or(timeout);
}

QCoro::Task<HttpResponse> HttpClient::send(QByteArray method, QUrl url, HttpHeaders headers,
                                           std::optional<QByteArray> body, std::chrono::milliseconds timeout)
{
    if (readOnlyFlag() && !changesNothing(method, url)) {
        throw HttpError("not sent: this run writes nothing to the service");
    }
    QNetworkRequest request(url);
    // The service answers its messages in the interface language.
    request.setRawHeader("Accept-Language", AppTranslations::currentLanguage().toLatin1());
    for (const auto& [name, value] : headers) {
        request.setRawHeader(name, value);
    }
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);

    std::unique_ptr<QNetworkReply> reply(body ? _network.sendCustomRequest(request, method, *body)
                                              : _network.sendCustomRequest(request, method));
    const auto limit = effectiveTimeout(timeout);
    _underWay.append(reply.get());
    const bool finished = co_await qCoro(reply.get()).waitForFinished(limit);
    _underWay.removeAll(reply.get());
    if (!finished) {
        reply->abort();
        throw HttpError("timed out after " + std::to_string(limit.count()) + " ms");
    }

    HttpResponse response;
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid()) {
        throw HttpError(reply->errorString().toStdString());
    }
    response.status = status.toInt();
    response.contentType = reply->header(QNetworkRequest::ContentTypeHeader).toByteArray();
    response.body = reply->readAll();
    // A status arrived but the transfer broke off (connection closed mid-body).
    if (reply->error() != QNetworkReply::NoError && reply->error() < QNetworkReply::ContentAccessDenied) {
        throw HttpError(reply->errorString().toStdString());
    }
    co_return response;
}

namespace {

QUrl joined(const QUrl& base, const QByteArray& pathAndQuery)
{
    const QUrl url = QUrl::fromEncoded(base.toEncoded() + pathAndQuery, QUrl::StrictMode);
    if (!url.isValid()) {
        throw HttpError("invalid request address");
    }
    return url;
}

} // namespace

QUrl backendRequestUrl(const QUrl& base, const QByteArray& pathAndQuery)
{
    if (!AppConfig::isAllowedBackend(base)) {
        throw HttpError("refusing to contact " + base.toString().toStdString() +
                        ": the backend must use https unless it runs on this machine");
    }
    return joined(base, pathAndQuery);
}

QUrl publicRequestUrl(const QUrl& base, const QByteArray& pathAndQuery)
{
    const bool web = base.scheme() == u"https" || base.scheme() == u"http";
    if (!base.isValid() || !web || base.host().isEmpty()) {
        throw HttpError("refusing to contact " + base.toString().toStdString() + ": not an http or https address");
    }
    return joined(base, pathAndQuery);
}

QByteArray encodeUriComponent(const QString& text)
{
    // Other characters become their UTF-8 bytes in hex: a space gives %20 and é gives %C3%A9.
    return QUrl::toPercentEncoding(text, "!~*'()");
}

QJsonObject requireObject(const QJsonValue& value)
{
    // toObject would turn any other kind into an empty object, and a wrong answer would then look
    // like an empty one.
    if (!value.isObject()) {
        throw HttpError("expected a JSON object");
    }
    return value.toObject();
}

QJsonArray requireArray(const QJsonValue& value)
{
    if (!value.isArray()) {
        throw HttpError("expected a JSON array");
    }
    return value.toArray();
}
