#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <chrono>
#include <map>
#include <string>

// One answer as a test sees it.
struct TestReply {
    int status = 0; // 0: no answer at all
    QByteArray body;
    QJsonDocument json;
    std::map<std::string, std::string> headers; // names in lower case

    QJsonObject object() const { return json.object(); }
    QJsonArray array() const { return json.array(); }
    QString detail() const { return object().value(QStringLiteral("detail")).toString(); }
    // The header's value, or an empty text.
    QByteArray header(const std::string& lowerCaseName) const;
};

// A blocking loopback connection for tests that speak HTTP byte by byte.
// Every call gives up after its timeout; nothing here throws.
class RawConnection {
public:
    // Connects to 127.0.0.1:port from the given loopback source address.
    explicit RawConnection(int port, const char* sourceAddress = "127.0.0.1");
    ~RawConnection();
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    bool isConnected() const { return _fd >= 0; }
    // False when the bytes could not all be written (the peer closed).
    bool send(const QByteArray& bytes);
    // Reads one answer (headers and a Content-Length body); an interim 100
    // answer is skipped unless asked for.
    TestReply readReply(std::chrono::milliseconds timeout = std::chrono::seconds(10), bool interim = false);
    // Waits until the server closes the connection; false on timeout.
    bool waitForClose(std::chrono::milliseconds timeout);
    // Whether what has arrived so far ends with the server's close; does not wait.
    bool hasClosed();

private:
    // Appends what arrives within the time left; false on timeout, true on data or close.
    bool readSome(std::chrono::steady_clock::time_point deadline);

    int _fd = -1;
    bool _closed = false;
    QByteArray _received;
};

// One request on a fresh connection, answered and closed.
TestReply httpExchange(int port, const QByteArray& request, const char* sourceAddress = "127.0.0.1");
