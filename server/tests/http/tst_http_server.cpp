#include "http/api_error.h"
#include "http/api_request.h"
#include "http/http_request.h"
#include "http/http_server.h"
#include "http_exchange.h"

#include <QTest>

#include <atomic>
#include <condition_variable>
#include <future>
#include <mutex>
#include <thread>

using namespace server;
using namespace std::chrono_literals;

namespace {

QByteArray getRequest(const QByteArray& path, const QByteArray& connection = "keep-alive")
{
    return "GET " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: " + connection + "\r\n\r\n";
}

// The framing must consist of complete header lines, each with its own line end; the last line end
// here then forms the blank line that closes the headers. Callers add the body themselves.
QByteArray postHeaders(const QByteArray& framing)
{
    return "POST /echo HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n" + framing + "\r\n";
}

// The size is written in hexadecimal, so 40000 bytes are announced as 9c40. Empty data would give
// the zero chunk that ends a body.
QByteArray chunk(const QByteArray& data)
{
    return QByteArray::number(data.size(), 16) + "\r\n" + data + "\r\n";
}

// The deadlines' clock: it stands still until the test moves it.
class TestClock {
public:
    std::chrono::steady_clock::time_point now() const
    {
        return std::chrono::steady_clock::time_point(std::chrono::nanoseconds(_now.load()));
    }
    void advance(std::chrono::milliseconds by) { _now += std::chrono::nanoseconds(by).count(); }

private:
    std::atomic<std::int64_t> _now{std::int64_t{1'000'000'000}};
};

// A server with small deadlines and caps on a clock of its own, and three
// routes: /fast answered on the network thread, /echo (the body's size) and
// /slow on the workers, which holds its worker until the test releases it.
class SmallServer {
public:
    explicit SmallServer(HttpServer::Settings settings)
        : _http(onOwnClock(std::move(settings)))
    {
        _http.get(
            "/fast",
            [](const ApiRequest&) {
                return Reply::json(QJsonObject{{"ok", true}});
            },
            HttpServer::Dispatch::Inline);
        _http.post("/echo", [](const ApiRequest& request) {
            return Reply::json(QJsonObject{{"size", request.jsonBody().object().value("text").toString().size()}});
        });
        _http.get("/slow", [this](const ApiRequest&) {
            ++_slowStarted;
            std::unique_lock lock(_gateMutex);
            _gate.wait(lock, [this] { return _released; });
            ++_slowFinished;
            return Reply::json(QJsonObject{{"ok", true}});
        });
        _http.get(
            "/cached",
            [this](const ApiRequest&) {
                return Reply::json(QJsonObject{{"from", "worker"}, {"after_slow", _slowFinished.load()}});
            },
            [this](const ApiRequest& request) -> std::optional<Reply> {
                ++_lookups;
                if (request.query("key") == QLatin1String("bad"))
                    throw ApiError::invalid(serviceText("field_required", QStringLiteral("key")));
                if (request.query("key") != QLatin1String("hit"))
                    return std::nullopt;
                return Reply::json(QJsonObject{{"from", "memory"}});
            });
        _port = _http.bind(QStringLiteral("127.0.0.1"), 0);
        _thread = std::thread([this] { _http.run(); });
        while (!_http.isRunning())
            std::this_thread::sleep_for(1ms);
    }
    ~SmallServer()
    {
        release();
        _http.stop();
        _thread.join();
    }

    int port() const { return _port; }
    // Moves the server's clock on and closes what is overdue by then.
    void advance(std::chrono::milliseconds by)
    {
        _clock.advance(by);
        _http.sweepDeadlines();
    }
    // Serves one request on a fresh connection. Connections are accepted in
    // order, so every connection made before has been accepted (its start
    // read on the clock); on a single network thread, which serves in order,
    // what arrived on them before has been read and answered too.
    void settle() { QCOMPARE(httpExchange(_port, getRequest("/fast", "close")).status, 200); }
    std::size_t queued() const { return _http.queuedRequests(); }
    int slowStarted() const { return _slowStarted; }
    int slowFinished() const { return _slowFinished; }
    // Requests to /cached looked up in memory (on the network thread).
    int lookups() const { return _lookups; }
    // Lets every /slow request, held or to come, finish.
    void release()
    {
        const std::lock_guard lock(_gateMutex);
        _released = true;
        _gate.notify_all();
    }

    static HttpServer::Settings settings()
    {
        HttpServer::Settings s;
        s.networkThreads = 2;
        s.workerThreads = 2;
        // Short limits keep the tests quick. The windows in the tests rest on them, for example
        // 700 to 2000 ms for the body deadline of 800 ms.
        s.headerDeadline = 400ms;
        s.bodyDeadline = 800ms;
        s.idleTimeout = 500ms;
        return s;
    }

private:
    HttpServer::Settings onOwnClock(HttpServer::Settings settings)
    {
        settings.clock = [this] {
            return _clock.now();
        };
        return settings;
    }

    TestClock _clock;
    HttpServer _http;
    int _port = -1;
    std::thread _thread;
    std::atomic<int> _slowStarted{0};
    std::atomic<int> _slowFinished{0};
    std::atomic<int> _lookups{0};
    std::mutex _gateMutex;
    std::condition_variable _gate;
    bool _released = false;
};

// Sends one byte per 50 ms of the server's clock, from the connection's start
// until 1 ms before `deadline`; true when the connection stayed open all along.
bool trickleUntilJustBefore(SmallServer& server, RawConnection& connection, const QByteArray& bytes,
                            std::chrono::milliseconds deadline)
{
    qsizetype i = 0;
    for (auto at = 0ms; at < deadline - 1ms;) {
        if (!connection.send(bytes.mid(i, 1)))
            return false;
        i = (i + 1) % bytes.size();
        const auto step = std::min(50ms, deadline - 1ms - at);
        server.advance(step);
        at += step;
        if (connection.hasClosed())
            return false;
    }
    return true;
}

} // namespace

// Each test that needs a server starts its own, so held connections, queues and counters do not
// carry over to the next.
class TestHttpServer : public QObject {
    Q_OBJECT

private slots:
    void targetsAreDecoded();
    void slowHeadersAreCutOffWhileOthersAreServed();
    void aTricklingBodyIsCutOffAtItsDeadline();
    void idleConnectionsCloseAndBusyOnesStay();
    void bodiesAreCappedForEveryFraming_data();
    void bodiesAreCappedForEveryFraming();
    void connectionsAreCappedPerClientAndInTotal();
    void aFullWorkQueueIsRefusedAtOnce();
    void answersFromMemoryDoNotWaitForWorkers();
    void refusalsAreJson_data();
    void refusalsAreJson();
    void expectContinueIsAnswered();
};

void TestHttpServer::targetsAreDecoded()
{
    HttpRequest request;
    // An escaped plus stays a plus, a bare one becomes a space, and %zz, which is not valid
    // hexadecimal, is kept as it came.
    request.setTarget("/public/draws/ai/battle/2026%2D08%2D21?email=a%2Bb%40c.pt&q=1+2&flag&bad=%zz");
    QCOMPARE(request.path, std::string("/public/draws/ai/battle/2026-08-21"));
    QCOMPARE(*request.queryValue("email"), std::string("a+b@c.pt"));
    QCOMPARE(*request.queryValue("q"), std::string("1 2"));
    QCOMPARE(*request.queryValue("flag"), std::string());
    QCOMPARE(*request.queryValue("bad"), std::string("%zz"));
    // A missing parameter gives a null pointer, whereas one without a value, like flag, gives an
    // empty string. Callers must check before dereferencing.
    QVERIFY(request.queryValue("absent") == nullptr);
}

// Bytes that keep coming do not extend the header deadline.
void TestHttpServer::slowHeadersAreCutOffWhileOthersAreServed()
{
    SmallServer server(SmallServer::settings());
    std::vector<std::unique_ptr<RawConnection>> slow;
    for (int i = 0; i < 20; ++i) {
        slow.push_back(std::make_unique<RawConnection>(server.port(), "127.0.0.2"));
        QVERIFY(slow.back()->send("GET /fast HTTP/1.1\r\n"));
    }

    // Answered while the clock stands still: no slow connection was given up to make room for it.
    QCOMPARE(httpExchange(server.port(), getRequest("/fast", "close")).status, 200);
    for (const auto& connection : slow)
        QVERIFY(!connection->hasClosed());

    QVERIFY(trickleUntilJustBefore(server, *slow.front(), "X-Pad: aaaa\r\n", 400ms));
    server.advance(1ms);
    for (const auto& connection : slow)
        QVERIFY(connection->waitForClose(5s));
}

void TestHttpServer::aTricklingBodyIsCutOffAtItsDeadline()
{
    HttpServer::Settings settings = SmallServer::settings();
    settings.networkThreads = 1; // for settle()
    SmallServer server(settings);
    RawConnection connection(server.port());
    QVERIFY(connection.send(postHeaders("Content-Length: 5000\r\n")));
    server.settle(); // the headers are read: from now on the body's deadline holds, not the headers'
    QVERIFY(trickleUntilJustBefore(server, connection, "{\"text\":\"aaaaaaaa", 800ms));
    server.advance(1ms);
    QVERIFY(connection.waitForClose(5s));
}

void TestHttpServer::idleConnectionsCloseAndBusyOnesStay()
{
    HttpServer::Settings settings = SmallServer::settings();
    settings.networkThreads = 1; // for settle()
    SmallServer server(settings);
    RawConnection busy(server.port());
    for (int i = 0; i < 4; ++i) { // 1.2 s in all, well past the idle timeout
        QVERIFY(busy.send(getRequest("/fast")));
        QCOMPARE(busy.readReply().status, 200);
        server.settle(); // the answer's write has ended: the idle time runs from here
        server.advance(300ms);
        QVERIFY(!busy.hasClosed());
    }

    RawConnection idle(server.port());
    QVERIFY(idle.send(getRequest("/fast")));
    QCOMPARE(idle.readReply().status, 200);
    server.settle();
    server.advance(499ms);
    QVERIFY(!idle.hasClosed());
    server.advance(1ms);
    QVERIFY(idle.waitForClose(5s));
}

void TestHttpServer::bodiesAreCappedForEveryFraming_data()
{
    QTest::addColumn<QByteArray>("head"); // sent first
    QTest::addColumn<QByteArray>("rest"); // sent next, unless the answer comes without it
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("answeredEarly"); // answered before the rest was sent

    const QByteArray fits = "{\"text\":\"" + QByteArray(64 * 1024 - 11, 'a') + "\"}"; // exactly 64 KB
    const QByteArray tooBig = "{\"text\":\"" + QByteArray(64 * 1024 - 10, 'a') + "\"}";
    QTest::newRow("length at the cap") << postHeaders("Content-Length: 65536\r\n") << fits << 200 << false;
    QTest::newRow("length over the cap") << postHeaders("Content-Length: 65537\r\n") << tooBig << 413 << true;
    QTest::newRow("length of 200 MB") << postHeaders("Content-Length: 209715200\r\n") << QByteArray() << 413 << true;
    QTest::newRow("chunked at the cap") << postHeaders("Transfer-Encoding: chunked\r\n") + chunk(fits.left(40000))
                                        << chunk(fits.mid(40000)) + "0\r\n\r\n"
                                        << 200 << false;
    QTest::newRow("one chunk of 200 MB") << postHeaders("Transfer-Encoding: chunked\r\n") + "C800000\r\n" +
                                                QByteArray(1000, 'a')
                                         << QByteArray() << 413 << true;
    QByteArray small;
    for (int i = 0; i < 9; ++i)
        small += chunk(QByteArray(8000, 'a'));
    QTest::newRow("small chunks adding up past the cap")
        << postHeaders("Transfer-Encoding: chunked\r\n") + chunk("{\"text\":\"") + small << QByteArray() << 413 << true;
}

void TestHttpServer::bodiesAreCappedForEveryFraming()
{
    QFETCH(QByteArray, head);
    QFETCH(QByteArray, rest);
    QFETCH(int, status);
    QFETCH(bool, answeredEarly);
    SmallServer server(SmallServer::settings());
    RawConnection connection(server.port());
    QVERIFY(connection.send(head));
    // An answer given before the whole body was read would be the first one read.
    if (!answeredEarly)
        QVERIFY(connection.send(rest));
    const TestReply reply = connection.readReply();
    QCOMPARE(reply.status, status);
    if (status == 413) {
        QVERIFY(!reply.detail().isEmpty());
        QCOMPARE(reply.header("connection"), QByteArray("close"));
        QVERIFY(connection.waitForClose(3s));
    } else {
        QCOMPARE(reply.object().value("size").toInt(), 64 * 1024 - 11);
    }
}

void TestHttpServer::connectionsAreCappedPerClientAndInTotal()
{
    HttpServer::Settings settings = SmallServer::settings();
    settings.headerDeadline = 10s;
    settings.maxConnectionsPerClient = 3;
    settings.maxConnections = 16; // at least 16 whatever is asked
    SmallServer server(settings);

    std::vector<std::unique_ptr<RawConnection>> held;
    for (int i = 0; i < 3; ++i) {
        held.push_back(std::make_unique<RawConnection>(server.port(), "127.0.0.2"));
        QVERIFY(held.back()->send("GET /fast HTTP/1.1\r\n"));
    }
    const TestReply refused = httpExchange(server.port(), getRequest("/fast"), "127.0.0.2");
    QCOMPARE(refused.status, 503);
    QVERIFY(!refused.detail().isEmpty());
    held.push_back(std::make_unique<RawConnection>(server.port(), "127.0.0.3"));
    QVERIFY(held.back()->send(getRequest("/fast"))); // kept open: its place stays taken
    QCOMPARE(held.back()->readReply().status, 200);

    for (int i = 0; i < 12; ++i) {
        const QByteArray address = "127.0.0." + QByteArray::number(10 + i / 3);
        held.push_back(std::make_unique<RawConnection>(server.port(), address.constData()));
        QVERIFY(held.back()->send("GET /fast HTTP/1.1\r\n"));
    }
    // Accepted in order: the ones above have their places when this one comes.
    QCOMPARE(httpExchange(server.port(), getRequest("/fast"), "127.0.0.6").status, 503); // 16 open in all

    held.resize(10); // closing some frees places
    QTRY_COMPARE_WITH_TIMEOUT(httpExchange(server.port(), getRequest("/fast", "close"), "127.0.0.6").status, 200, 2000);
}

void TestHttpServer::aFullWorkQueueIsRefusedAtOnce()
{
    HttpServer::Settings settings = SmallServer::settings();
    settings.workerThreads = 1;
    settings.maxQueuedRequests = 1;
    SmallServer server(settings);

    auto running = std::async(std::launch::async, [&] { return httpExchange(server.port(), getRequest("/slow")); });
    QTRY_COMPARE(server.slowStarted(), 1);
    auto queued = std::async(std::launch::async, [&] { return httpExchange(server.port(), getRequest("/slow")); });
    QTRY_COMPARE(server.queued(), std::size_t{1});

    // Refused, and /fast answered, while the worker is still held: neither waited for it.
    const TestReply refused = httpExchange(server.port(), getRequest("/slow"));
    QCOMPARE(refused.status, 503);
    QCOMPARE(refused.header("retry-after"), QByteArray("1"));
    QCOMPARE(httpExchange(server.port(), getRequest("/fast")).status, 200); // the network threads are free
    QCOMPARE(server.slowFinished(), 0);
    server.release();
    QCOMPARE(running.get().status, 200);
    QCOMPARE(queued.get().status, 200);
}

void TestHttpServer::answersFromMemoryDoNotWaitForWorkers()
{
    HttpServer::Settings settings = SmallServer::settings();
    settings.workerThreads = 1;
    SmallServer server(settings);
    auto busy = std::async(std::launch::async, [&] { return httpExchange(server.port(), getRequest("/slow")); });
    QTRY_COMPARE(server.slowStarted(), 1);

    // Answered while the only worker is held.
    QCOMPARE(httpExchange(server.port(), getRequest("/cached?key=hit")).object().value("from").toString(),
             QStringLiteral("memory"));
    QCOMPARE(httpExchange(server.port(), getRequest("/cached?key=bad")).status, 422);
    QCOMPARE(server.slowFinished(), 0);
    auto missed = std::async(std::launch::async,
                             [&] { return httpExchange(server.port(), getRequest("/cached?key=miss")).object(); });
    QTRY_COMPARE(server.lookups(), 3); // not in memory: handed to the worker, still held
    server.release();
    const QJsonObject fromWorker = missed.get();
    QCOMPARE(fromWorker.value("from").toString(), QStringLiteral("worker"));
    QCOMPARE(fromWorker.value("after_slow").toInt(), 1); // it waited for the worker
    QCOMPARE(busy.get().status, 200);
}

void TestHttpServer::refusalsAreJson_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<int>("status");
    // Empty means that no Allow header is expected; the 405 rows name the method that the path
    // does accept.
    QTest::addColumn<QByteArray>("allow");

    QTest::newRow("unknown path") << getRequest("/nothing") << 404 << QByteArray();
    QTest::newRow("POST to a GET path") << postHeaders("Content-Length: 2\r\n").replace("/echo", "/fast") + "{}" << 405
                                        << QByteArray("GET");
    QTest::newRow("GET of a POST path") << getRequest("/echo") << 405 << QByteArray("POST");
    QTest::newRow("DELETE") << QByteArray("DELETE /fast HTTP/1.1\r\nHost: x\r\n\r\n") << 405 << QByteArray("GET");
    // The length matches the three bytes sent, so the body is complete and is refused for its
    // JSON, not for a missing remainder.
    QTest::newRow("malformed JSON") << postHeaders("Content-Length: 3\r\n") + "{\"a" << 400 << QByteArray();
    QTest::newRow("not HTTP") << QByteArray("HELLO\r\n\r\n") << 400 << QByteArray();
    QTest::newRow("headers over 16 KB") << "GET /fast HTTP/1.1\r\nX-Pad: " + QByteArray(17 * 1024, 'a') + "\r\n\r\n"
                                        << 431 << QByteArray();
}

void TestHttpServer::refusalsAreJson()
{
    QFETCH(QByteArray, request);
    QFETCH(int, status);
    QFETCH(QByteArray, allow);
    SmallServer server(SmallServer::settings());
    const TestReply reply = httpExchange(server.port(), request);
    QCOMPARE(reply.status, status);
    QVERIFY(!reply.detail().isEmpty());
    QCOMPARE(reply.header("content-type"), QByteArray("application/json; charset=utf-8"));
    QCOMPARE(reply.header("allow"), allow);
}

void TestHttpServer::expectContinueIsAnswered()
{
    SmallServer server(SmallServer::settings());
    RawConnection connection(server.port());
    // The announced 14 bytes are the size of the JSON sent below. They are held back until the
    // interim reply 100 has come.
    QVERIFY(connection.send(postHeaders("Content-Length: 14\r\nExpect: 100-continue\r\n")));
    QCOMPARE(connection.readReply(1s, true).status, 100);
    QVERIFY(connection.send("{\"text\":\"abc\"}"));
    // The final reply arrives on the same connection after the interim one; its size counts the
    // three letters of the text, not the 14 bytes of the body.
    const TestReply reply = connection.readReply();
    QCOMPARE(reply.status, 200);
    QCOMPARE(reply.object().value("size").toInt(), 3);
}

QTEST_GUILESS_MAIN(TestHttpServer)
#include "tst_http_server.moc"
