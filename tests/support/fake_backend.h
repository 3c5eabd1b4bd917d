#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QTcpServer>
#include <QUrl>

#include <functional>

class QTcpSocket;

// A loopback HTTP/1.1 server scripted per test. Answers by method and path
// (without the query) and records every request exactly as it arrived.
class FakeBackend final : public QObject {
    Q_OBJECT

public:
    struct Reply {
        int status = 200;
        QByteArray body;
        QByteArray contentType = "application/json";
        int delayMs = 0;            // answer only after this long
        bool hangUpMidBody = false; // announce the full length, send half, close
        bool closeWithoutAnswer = false;
        bool held = false;                              // answer only once releaseHeld() is called
        QList<QPair<QByteArray, QByteArray>> headers{}; // more header lines, as given
    };

    struct Request {
        QByteArray method;
        QByteArray target; // path and query, as sent
        QList<QPair<QByteArray, QByteArray>> headers;
        QByteArray body;

        QByteArray path() const { return target.split('?').constFirst(); }
        QByteArray query() const { return target.contains('?') ? target.mid(target.indexOf('?') + 1) : QByteArray(); }
        QByteArray header(const QByteArray& name) const;
        bool hasHeader(const QByteArray& name) const;
        QList<QByteArray> headerNames() const;
    };

    explicit FakeBackend(QObject* parent = nullptr);
    ~FakeBackend() override;

    QUrl url() const;
    void on(const QByteArray& method, const QByteArray& path, Reply reply);
    // Answers that depend on the request (its query, its body); replaces on() for that route.
    using Responder = std::function<Reply(const Request&)>;
    void on(const QByteArray& method, const QByteArray& path, Responder responder);
    // Answer for everything not scripted (404 by default).
    void setFallback(Reply reply) { _fallback = std::move(reply); }

    // Sends every held answer, in the order the requests came.
    void releaseHeld();
    int heldCount() const { return static_cast<int>(_held.size()); }

    const QList<Request>& requests() const { return _requests; }
    void clearRequests() { _requests.clear(); }

    static Reply json(int status, const QByteArray& body) { return Reply{status, body}; }

private:
    void onConnection();
    void onReadable(QTcpSocket* socket);
    void answer(QTcpSocket* socket, const Reply& reply);

    QTcpServer _server;
    QHash<QByteArray, Reply> _routes;
    QHash<QByteArray, Responder> _responders;
    Reply _fallback{404, R"({"detail":"Not Found"})"};
    QList<Request> _requests;
    QHash<QTcpSocket*, QByteArray> _buffers;
    QList<QPair<QPointer<QTcpSocket>, Reply>> _held;
};
