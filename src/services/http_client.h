#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <QCoroTask>

#include <chrono>
#include <optional>
#include <stdexcept>

// A failed exchange: no connection, a time-out, a refused address, an answer
// that cannot be read. Caught inside every service operation.
class HttpError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct HttpResponse {
    int status = 0;
    QByteArray body;
    QByteArray contentType;

    // The body decoded by its declared charset; without one, JSON is read as
    // UTF-8 and anything else as Latin-1.
    QString text() const;
    // The body parsed as JSON; throws HttpError when it is not JSON.
    QJsonValue json() const;
};

using HttpHeaders = QList<QPair<QByteArray, QByteArray>>;

// Sends one request and waits for the whole answer, at most `timeout`. A late
// answer is dropped. Owns one long-lived network manager.
class HttpClient {
public:
    HttpClient();

    QCoro::Task<HttpResponse> send(QByteArray method, QUrl url, HttpHeaders headers, std::optional<QByteArray> body,
                                   std::chrono::milliseconds timeout);

    // Ends every request still under way: each fails with HttpError (its
    // caller resumes once the events are processed), so that nothing is left
    // waiting on a client about to go.
    void abortAll();
    bool hasRequestsUnderWay() const { return !_underWay.isEmpty(); }

    // One client shared by the services that keep no state of their own. It
    // lives for the whole process, never destroyed after the application object.
    static HttpClient& shared();

    // While on, only requests that change nothing on a service leave the
    // program: GET and the POSTs that merely ask (a generated key, an
    // explanation). Any other request fails with HttpError before it is sent.
    // For pictures of the screens made against a real service.
    static void setReadOnly(bool readOnly);
    // Whether `method` to `url` may be sent while read-only.
    static bool changesNothing(const QByteArray& method, const QUrl& url);

    // Tests shorten every time-out to this.
    static void setTimeoutOverrideForTests(std::optional<std::chrono::milliseconds> timeout);
    static std::chrono::milliseconds effectiveTimeout(std::chrono::milliseconds timeout);

private:
    QNetworkAccessManager _network;
    QList<QPointer<QNetworkReply>> _underWay;
};

// base + pathAndQuery (already encoded). Throws HttpError when the address is
// not https and not on this machine: credentials never travel in the clear.
QUrl backendRequestUrl(const QUrl& base, const QByteArray& pathAndQuery);
// base + pathAndQuery for a request that carries nothing secret and nothing
// personal (no token, no e-mail, no device identifier): http or https to any
// host. Throws HttpError for any other address.
QUrl publicRequestUrl(const QUrl& base, const QByteArray& pathAndQuery);

// Percent-encodes a text as a URI component: letters, digits and - _ . ! ~ * ' ( ) stay.
QByteArray encodeUriComponent(const QString& text);

// The answer's JSON value of the kind the caller expects; HttpError otherwise.
QJsonObject requireObject(const QJsonValue& value);
QJsonArray requireArray(const QJsonValue& value);
