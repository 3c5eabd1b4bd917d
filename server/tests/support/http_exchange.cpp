#include "http_exchange.h"

#include <QJsonArray>

#include <arpa/inet.h>
#include <cerrno>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

QByteArray TestReply::header(const std::string& lowerCaseName) const
{
    const auto it = headers.find(lowerCaseName);
    return it == headers.end() ? QByteArray() : QByteArray::fromStdString(it->second);
}

RawConnection::RawConnection(int port, const char* sourceAddress)
{
    _fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (_fd < 0)
        return;
    sockaddr_in source{};
    source.sin_family = AF_INET;
    ::inet_pton(AF_INET, sourceAddress, &source.sin_addr);
    sockaddr_in target{};
    target.sin_family = AF_INET;
    target.sin_port = htons(static_cast<std::uint16_t>(port));
    ::inet_pton(AF_INET, "127.0.0.1", &target.sin_addr);
    // Binding before connecting fixes the source address the server sees; the source port stays 0,
    // so the kernel picks a free one.
    if (::bind(_fd, reinterpret_cast<sockaddr*>(&source), sizeof source) != 0 ||
        ::connect(_fd, reinterpret_cast<sockaddr*>(&target), sizeof target) != 0) {
        ::close(_fd);
        _fd = -1;
    }
}

RawConnection::~RawConnection()
{
    if (_fd >= 0)
        ::close(_fd);
}

bool RawConnection::send(const QByteArray& bytes)
{
    qsizetype sent = 0;
    while (_fd >= 0 && sent < bytes.size()) {
        // The kernel may take only part of the bytes, so each pass continues after those already
        // sent. MSG_NOSIGNAL turns a write to a closed peer into an error return, where SIGPIPE
        // would end the whole test process.
        const ssize_t n =
            ::send(_fd, bytes.constData() + sent, static_cast<std::size_t>(bytes.size() - sent), MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        sent += n;
    }
    return _fd >= 0;
}

bool RawConnection::readSome(std::chrono::steady_clock::time_point deadline)
{
    if (_fd < 0 || _closed)
        return true;
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    // The cast drops fractions, so less than a millisecond left counts as a timeout. A negative
    // value must not reach poll(), which would then wait without limit.
    if (left.count() <= 0)
        return false;
    pollfd wait{_fd, POLLIN, 0};
    const int ready = ::poll(&wait, 1, static_cast<int>(left.count()));
    if (ready == 0)
        return false;
    char buffer[16384];
    const ssize_t n = ready < 0 ? -1 : ::recv(_fd, buffer, sizeof buffer, 0);
    // A failed poll() takes the same path as a failed recv(). EINTR is neither data nor a close:
    // the caller loops and the time left is worked out again from the same deadline.
    if (n <= 0)
        _closed = !(n < 0 && errno == EINTR);
    else
        _received.append(buffer, n);
    return true;
}

TestReply RawConnection::readReply(std::chrono::milliseconds timeout, bool interim)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    TestReply reply;
    for (;;) {
        const qsizetype end = _received.indexOf("\r\n\r\n");
        if (end >= 0) {
            const QList<QByteArray> lines = _received.left(end).split('\n');
            const QList<QByteArray> statusLine = lines.first().trimmed().split(' ');
            std::map<std::string, std::string> headers;
            for (qsizetype i = 1; i < lines.size(); ++i) {
                const qsizetype colon = lines[i].indexOf(':');
                if (colon > 0)
                    headers[lines[i].left(colon).trimmed().toLower().toStdString()] =
                        lines[i].mid(colon + 1).trimmed().toStdString();
            }
            const auto length = headers.find("content-length");
            const qsizetype bodySize = length == headers.end() ? 0 : std::stoll(length->second);
            // The 4 is the blank line's "\r\n\r\n". With 80 bytes before it and a Content-Length
            // of 20, the answer is complete at 104 bytes; without the header it ends at the blank
            // line.
            if (_received.size() >= end + 4 + bodySize) {
                const int status = statusLine.size() > 1 ? statusLine[1].toInt() : 0;
                if (status == 100 && !interim) { // the real answer follows
                    _received.remove(0, end + 4);
                    continue;
                }
                reply.status = status;
                reply.headers = std::move(headers);
                reply.body = _received.mid(end + 4, bodySize);
                reply.json = QJsonDocument::fromJson(reply.body);
                _received.remove(0, end + 4 + bodySize);
                return reply;
            }
        }
        // Tested only after parsing, so an answer that arrived whole before the close is still
        // returned.
        if (_closed || !readSome(deadline))
            return reply;
    }
}

bool RawConnection::waitForClose(std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!_closed)
        if (!readSome(deadline))
            return false;
    return true;
}

bool RawConnection::hasClosed()
{
    while (_fd >= 0 && !_closed) {
        pollfd probe{_fd, POLLIN, 0};
        if (::poll(&probe, 1, 0) <= 0)
            return false;
        char buffer[16384];
        const ssize_t n = ::recv(_fd, buffer, sizeof buffer, 0);
        if (n > 0)
            _received.append(buffer, n);
        else
            _closed = !(n < 0 && errno == EINTR);
    }
    return true;
}

TestReply httpExchange(int port, const QByteArray& request, const char* sourceAddress)
{
    RawConnection connection(port, sourceAddress);
    if (!connection.send(request))
        return {};
    return connection.readReply();
}
