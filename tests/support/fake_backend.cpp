#include "support/fake_backend.h"

#include <QTcpSocket>
#include <QTimer>

#include <utility>

QByteArray FakeBackend::Request::header(const QByteArray& name) const
{
    // Header names match in any case and the first match wins when a name is repeated. An absent
    // header and an empty one both give an empty array; hasHeader() tells them apart.
    for (const auto& [key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0) {
            return value;
        }
    }
    return {};
}

bool FakeBackend::Request::hasHeader(const QByteArray& name) const
{
    for (const auto& entry : headers) {
        if (entry.first.compare(name, Qt::CaseInsensitive) == 0) {
            return true;
        }
    }
    return false;
}

QList<QByteArray> FakeBackend::Request::headerNames() const
{
    QList<QByteArray> names;
    for (const auto& entry : headers) {
        names.append(entry.first);
    }
    return names;
}

FakeBackend::FakeBackend(QObject* parent)
    : QObject(parent)
{
    connect(&_server, &QTcpServer::newConnection, this, &FakeBackend::onConnection);
    // Port 0 lets the system pick a free port, which url() reads back from the server.
    _server.listen(QHostAddress::LocalHost, 0);
}

FakeBackend::~FakeBackend()
{
    _server.close();
}

QUrl FakeBackend::url() const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(_server.serverPort()));
}

void FakeBackend::on(const QByteArray& method, const QByteArray& path, Reply reply)
{
    // A route lives in one table at a time. Without this removal an older responder would win over
    // the new fixed reply, because lookup tries responders first.
    _responders.remove(method + ' ' + path);
    _routes.insert(method + ' ' + path, std::move(reply));
}

void FakeBackend::on(const QByteArray& method, const QByteArray& path, Responder responder)
{
    _routes.remove(method + ' ' + path);
    _responders.insert(method + ' ' + path, std::move(responder));
}

void FakeBackend::onConnection()
{
    // One signal may stand for several waiting connections, so the queue is drained.
    while (QTcpSocket* socket = _server.nextPendingConnection()) {
        socket->setParent(this);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadable(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            // The key is the socket's address, so an entry left behind could pass stale bytes to a
            // later socket allocated at the same place.
            _buffers.remove(socket);
            socket->deleteLater();
        });
    }
}

void FakeBackend::onReadable(QTcpSocket* socket)
{
    QByteArray& buffer = _buffers[socket];
    buffer += socket->readAll();
    for (;;) {
        const qsizetype headerEnd = buffer.indexOf("\r\n\r\n");
        if (headerEnd < 0) {
            return;
        }
        const QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
        Request request;
        const QList<QByteArray> requestLine = lines.constFirst().trimmed().split(' ');
        request.method = requestLine.value(0);
        request.target = requestLine.value(1);
        qsizetype contentLength = 0;
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const QByteArray line = lines[i].trimmed();
            const qsizetype colon = line.indexOf(':');
            if (colon <= 0) {
                continue;
            }
            const QByteArray name = line.left(colon).trimmed();
            const QByteArray value = line.mid(colon + 1).trimmed();
            request.headers.append({name, value});
            if (name.compare("Content-Length", Qt::CaseInsensitive) == 0) {
                contentLength = value.toLongLong();
            }
        }
        if (buffer.size() < headerEnd + 4 + contentLength) {
            return;
        }
        request.body = buffer.mid(headerEnd + 4, contentLength);
        buffer.remove(0, headerEnd + 4 + contentLength);
        _requests.append(request);
        const QByteArray route = request.method + ' ' + request.path();
        const auto responder = _responders.constFind(route);
        const Reply reply = responder != _responders.cend() ? (*responder)(request) : _routes.value(route, _fallback);
        if (reply.held) {
            _held.append({QPointer<QTcpSocket>(socket), reply});
        } else if (reply.delayMs > 0) {
            QPointer<QTcpSocket> guarded(socket);
            QTimer::singleShot(reply.delayMs, this, [this, guarded, reply] {
                if (guarded) {
                    answer(guarded, reply);
                }
            });
        } else {
            answer(socket, reply);
        }
    }
}

void FakeBackend::releaseHeld()
{
    const auto held = std::exchange(_held, {});
    for (const auto& [socket, reply] : held) {
        if (socket) {
            answer(socket, reply);
        }
    }
}

void FakeBackend::answer(QTcpSocket* socket, const Reply& reply)
{
    if (reply.closeWithoutAnswer) {
        socket->abort();
        return;
    }
    QByteArray head = "HTTP/1.1 " + QByteArray::number(reply.status) + " Scripted\r\n";
    if (!reply.contentType.isEmpty()) {
        head += "Content-Type: " + reply.contentType + "\r\n";
    }
    head += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n";
    for (const auto& [name, value] : reply.headers) {
        head += name + ": " + value + "\r\n";
    }
    head += "Connection: keep-alive\r\n\r\n";
    if (reply.hangUpMidBody) {
        socket->write(head + reply.body.left(reply.body.size() / 2));
        socket->flush();
        socket->disconnectFromHost();
        return;
    }
    socket->write(head + reply.body);
}
