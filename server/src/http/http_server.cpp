#include "http/http_server.h"

#include "http/admission.h"
#include "http/api_request.h"
#include "http/connection_limits.h"
#include "http/http_request.h"
#include "http/worker_pool.h"

#include <boost/asio/dispatch.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/string.hpp>
#include <boost/beast/http.hpp>

#include <algorithm>
#include <atomic>
#include <climits>
#include <cstdio>
#include <ctime>
#include <mutex>
#include <optional>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <thread>
#include <unordered_set>
#include <vector>

namespace server {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;
using SteadyClock = std::chrono::steady_clock;

namespace {

constexpr char kJsonType[] = "application/json; charset=utf-8";
// Bytes read and thrown away after a refusal, so that the client can read the
// answer before the connection closes; never the rest of a large body.
constexpr std::size_t kDrainLimit = std::size_t{256} * 1024;
constexpr std::chrono::seconds kDrainTime{1};

// The IMF-fixdate of the current second, made once per second and thread
// (strftime would follow the process locale).
const std::string& httpDate()
{
    static constexpr const char* kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // Each thread has its own copy, so no lock is needed. The returned reference is good until the
    // same thread calls again in a later second.
    thread_local std::time_t second = -1;
    thread_local std::string text;
    const std::time_t now = std::time(nullptr);
    if (now != second) {
        std::tm utc{};
        gmtime_r(&now, &utc);
        char buffer[40];
        std::snprintf(buffer, sizeof buffer, "%s, %02d %s %04d %02d:%02d:%02d GMT", kDays[utc.tm_wday], utc.tm_mday,
                      kMonths[utc.tm_mon], utc.tm_year + 1900, utc.tm_hour, utc.tm_min, utc.tm_sec);
        text = buffer;
        second = now;
    }
    return text;
}

std::string clientOf(const asio::ip::address& address);

// The client named by a trusted proxy's X-Forwarded-For: the rightmost entry
// that is not itself a trusted proxy (entries further left are whatever the
// client chose to send). Empty when the header names no usable address.
std::string forwardedClient(std::string_view header, const std::vector<asio::ip::address>& proxies)
{
    while (!header.empty()) {
        const std::size_t comma = header.rfind(',');
        std::string_view item = comma == std::string_view::npos ? header : header.substr(comma + 1);
        header = comma == std::string_view::npos ? std::string_view() : header.substr(0, comma);
        while (!item.empty() && (item.front() == ' ' || item.front() == '\t'))
            item.remove_prefix(1);
        while (!item.empty() && (item.back() == ' ' || item.back() == '\t'))
            item.remove_suffix(1);
        beast::error_code ec;
        const asio::ip::address address = asio::ip::make_address(std::string(item), ec);
        if (ec)
            return {};
        if (std::find(proxies.begin(), proxies.end(), address) == proxies.end())
            return clientOf(address);
    }
    return {};
}

// The key under which ConnectionLimits counts a peer. An IPv4 peer seen through an IPv6 socket is
// turned back into plain IPv4; otherwise all such peers would fall into one /64 and share a single
// cap.
std::string clientOf(const asio::ip::address& address)
{
    if (!address.is_v6())
        return address.to_string();
    const asio::ip::address_v6 v6 = address.to_v6();
    if (v6.is_v4_mapped())
        return asio::ip::make_address_v4(asio::ip::v4_mapped, v6).to_string();
    asio::ip::address_v6::bytes_type bytes = v6.to_bytes();
    // Bytes 8 to 15 are the host half of the address; zeroing them gives all hosts of a /64 the
    // same text.
    std::fill(bytes.begin() + 8, bytes.end(), 0);
    return asio::ip::address_v6(bytes).to_string() + "/64";
}

// True once the peer has closed its side of the connection or it broke.
bool peerHasLeft(int descriptor)
{
    pollfd probe{descriptor, POLLRDHUP, 0};
    return ::poll(&probe, 1, 0) > 0 && (probe.revents & (POLLRDHUP | POLLHUP | POLLERR)) != 0;
}

// Raises the soft limit on open files to the hard one; returns the limit.
int openFileLimit()
{
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0)
        return 1024;
    if (limit.rlim_cur < limit.rlim_max) {
        rlimit raised = limit;
        raised.rlim_cur = limit.rlim_max;
        if (setrlimit(RLIMIT_NOFILE, &raised) == 0)
            limit = raised;
    }
    // RLIM_INFINITY is handled apart and larger limits are clamped, so the result fits an int and
    // the caller can subtract from it.
    if (limit.rlim_cur == RLIM_INFINITY)
        return INT_MAX;
    return static_cast<int>(std::min<rlim_t>(limit.rlim_cur, INT_MAX));
}

HttpServer::Settings completed(HttpServer::Settings settings)
{
    // The processors this process may run on, not those of the machine.
    const int cores = usableProcessors();
    if (settings.networkThreads <= 0)
        settings.networkThreads = cores;
    if (settings.workerThreads <= 0)
        settings.workerThreads = std::max(8, 4 * cores);
    // Descriptors for the database, the outbox and the listening socket stay free.
    settings.maxConnections = std::max(16, std::min(settings.maxConnections, openFileLimit() - 128));
    return settings;
}

// The whole answer to a connection over a cap, made once.
const std::string& connectionRefusal()
{
    static const std::string text = [] {
        const Reply reply = Reply::refusal(503, serviceText("http_too_many_connections"));
        return "HTTP/1.1 503 Service Unavailable\r\nContent-Type: " + std::string(kJsonType) +
               "\r\nRetry-After: 5\r\nConnection: close\r\nContent-Length: " + std::to_string(reply.body.size()) +
               "\r\n\r\n" + reply.body.toStdString();
    }();
    return text;
}

using Socket = asio::basic_stream_socket<tcp, asio::io_context::executor_type>;

// Stands for "no deadline": the sweep compares against the current time, which stays below this
// value.
constexpr std::int64_t kNever = INT64_MAX;

std::int64_t nanos(std::chrono::milliseconds duration)
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(duration).count();
}

class Session;

// The deadlines of the open connections, enforced by one periodic sweep
// rather than a timer armed for every read and write. An overdue connection
// is shut down through its descriptor: its pending read or write wakes with
// an error, and the connection closes itself on its own thread. A connection
// leaves the sweep before it closes its descriptor, so the sweep never
// touches a descriptor that may have been reused.
class Deadlines {
public:
    void add(Session* session)
    {
        std::lock_guard guard(_mutex);
        _sessions.insert(session);
    }
    void remove(Session* session)
    {
        std::lock_guard guard(_mutex);
        _sessions.erase(session);
    }
    void sweep(std::int64_t now);

private:
    std::mutex _mutex;
    // Plain pointers that keep no session alive; the Session destructor takes its own out before
    // the object goes.
    std::unordered_set<Session*> _sessions;
};

// What the connections share with the server.
struct Shared {
    explicit Shared(const HttpServer::Settings& requested)
        : settings(completed(requested))
        , limits(settings.maxConnections, settings.maxConnectionsPerClient)
    {
        for (const std::string& text : settings.trustedProxies) {
            beast::error_code ec;
            const auto address = asio::ip::make_address(text, ec);
            if (!ec)
                proxies.push_back(address);
            else
                std::fprintf(stderr, "[server] ignored trusted proxy \"%s\": not an IP address\n", text.c_str());
        }
    }

    // Nanoseconds on the deadlines' clock.
    std::int64_t now() const
    {
        const SteadyClock::time_point at = settings.clock ? settings.clock() : SteadyClock::now();
        return std::chrono::duration_cast<std::chrono::nanoseconds>(at.time_since_epoch()).count();
    }

    bool isProxy(asio::ip::address address) const
    {
        if (address.is_v6() && address.to_v6().is_v4_mapped())
            address = asio::ip::make_address_v4(asio::ip::v4_mapped, address.to_v6());
        return std::find(proxies.begin(), proxies.end(), address) != proxies.end();
    }

    HttpServer::Settings settings;
    std::vector<asio::ip::address> proxies;
    Router router;
    ConnectionLimits limits;
    Deadlines deadlines;
    std::unique_ptr<WorkerPool> workers; // made by run(), stopped before it returns
};

// One client connection: reads a request within its deadlines, has it
// answered inline or by a worker, writes the answer, and waits for the next
// one while the connection is kept alive. A connection has one operation
// pending at a time (a read, a write or a worker's job), so its handlers never
// run at once and need no strand.
class Session : public std::enable_shared_from_this<Session> {
public:
    Session(Socket socket, Shared& server, std::string client, bool fromProxy)
        : _socket(std::move(socket))
        , _descriptor(_socket.native_handle())
        , _buffer(server.settings.maxHeaderBytes + server.settings.maxBodyBytes + std::size_t{16} * 1024)
        , _server(server)
        , _client(std::move(client))
        , _fromProxy(fromProxy)
    {
        _server.deadlines.add(this);
    }
    ~Session()
    {
        _server.deadlines.remove(this);
        _server.limits.release(_client);
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    void start()
    {
        _requestStart = _server.now();
        readHeader();
    }

    // Called by the sweep with its lock held.
    void expireIfDue(std::int64_t now)
    {
        if (_deadline.load(std::memory_order_relaxed) > now)
            return;
        // Clearing the deadline keeps later sweeps from shutting the same connection down again.
        _deadline.store(kNever, std::memory_order_relaxed);
        ::shutdown(_descriptor, SHUT_RDWR);
    }

private:
    const HttpServer::Settings& settings() const { return _server.settings; }
    void setDeadline(std::int64_t at) { _deadline.store(at, std::memory_order_relaxed); }

    void readHeader()
    {
        _headOnly = false;
        // A Beast parser reads one message, so each request gets a new one. _buffer is kept, as it
        // may already hold the start of this request.
        _parser.emplace();
        _parser->header_limit(static_cast<std::uint32_t>(settings().maxHeaderBytes));
        _parser->body_limit(settings().maxBodyBytes);
        // Counted from the start of the request and not from now, so a client that sends a byte at
        // a time gains nothing.
        setDeadline(_requestStart + nanos(settings().headerDeadline));
        http::async_read_header(_socket, _buffer, *_parser,
                                [self = shared_from_this()](beast::error_code ec, std::size_t) {
                                    if (ec)
                                        return self->fail(ec);
                                    self->onHeader();
                                });
    }

    void onHeader()
    {
        const auto& message = parser().get();
        _version = message.version();
        _headOnly = message.method() == http::verb::head;
        if (parser().is_done() || !beast::iequals(message[http::field::expect], "100-continue"))
            return readBody();
        static constexpr char kContinue[] = "HTTP/1.1 100 Continue\r\n\r\n";
        setDeadline(_requestStart + nanos(settings().bodyDeadline));
        asio::async_write(_socket, asio::buffer(kContinue, sizeof kContinue - 1),
                          [self = shared_from_this()](beast::error_code ec, std::size_t) {
                              if (ec)
                                  return self->close();
                              self->readBody();
                          });
    }

    void readBody()
    {
        if (parser().is_done())
            return dispatch();
        setDeadline(_requestStart + nanos(settings().bodyDeadline));
        http::async_read(_socket, _buffer, parser(), [self = shared_from_this()](beast::error_code ec, std::size_t) {
            if (ec)
                return self->fail(ec);
            self->dispatch();
        });
    }

    // A request that could not be read: answered when the client can still
    // read an answer; else (deadline passed, end of stream, reset) the
    // connection just ends.
    void fail(beast::error_code ec)
    {
        if (ec == http::error::body_limit)
            return refuse(413);
        if (ec == http::error::header_limit)
            return refuse(431);
        // Any HTTP error code serves to name the parser's category. end_of_stream and
        // partial_message belong to it too, but they mean that the client stopped sending, which
        // is also how a shutdown by the sweep can show up here.
        if (ec.category() == http::make_error_code(http::error::bad_target).category() &&
            ec != http::error::end_of_stream && ec != http::error::partial_message)
            return refuse(400);
        close();
    }

    void refuse(int status)
    {
        if (settings().accessLog)
            std::fprintf(stderr, "[server] refused with %d\n", status);
        send(Reply::refusal(status, defaultDetail(status)), true);
    }

    void dispatch()
    {
        auto request = std::make_shared<HttpRequest>();
        auto& message = parser().get();
        request->method = std::string(message.method_string());
        request->setTarget(std::string_view(message.target().data(), message.target().size()));
        for (const auto& field : message)
            request->headers.emplace_back(std::string(field.name_string()), std::string(field.value()));
        request->body = std::move(message.body());
        request->client = _client;
        if (_fromProxy) {
            // Without a usable header the proxy itself is the client.
            const auto header = message["X-Forwarded-For"];
            std::string forwarded = forwardedClient(std::string_view(header.data(), header.size()), _server.proxies);
            if (!forwarded.empty())
                request->client = std::move(forwarded);
        }
        _keepAlive = message.keep_alive();
        if (settings().accessLog) {
            _logMethod = request->method;
            _logPath = request->path; // the path only: queries may carry e-mail addresses
        }
        const Router::Route* route = _server.router.find(*request);
        if (!route)
            return send(_server.router.unrouted(*request), false);
        if (route->dispatch == Router::Dispatch::Inline)
            return send(Router::respond(*route, *request), false);
        if (auto reply = Router::respondFast(*route, *request))
            return send(*reply, false);

        setDeadline(kNever); // the worker's time is not the client's
        auto self = shared_from_this();
        const auto arrived = SteadyClock::now();
        const bool queued = _server.workers->submit([self, route, request, arrived] {
            // The connection stays open while this runs (the session is held
            // and nothing reads it), so its descriptor is still this client's.
            const Admission admission{SteadyClock::now() - arrived, [descriptor = self->_descriptor] {
                                          return peerHasLeft(descriptor);
                                      }};
            const Admission::Scope scope(admission);
            Reply reply = Router::respond(*route, *request);
            asio::post(self->_socket.get_executor(), [self, reply = std::move(reply)] { self->send(reply, false); });
        });
        if (!queued) {
            Reply busy = Reply::refusal(503, defaultDetail(503), ApiRequest(*request).language());
            busy.headers.emplace_back("Retry-After", "1");
            send(busy, false);
        }
    }

    // closeAfter: the request was refused unread, so the connection ends
    // after the answer, whatever the client asked.
    void send(const Reply& reply, bool closeAfter)
    {
        if (settings().accessLog && !closeAfter)
            std::fprintf(stderr, "[server] %s %s %d\n", _logMethod.c_str(), _logPath.c_str(), reply.status);
        const bool keepAlive = _keepAlive && !closeAfter;
        const beast::string_view reason =
            http::obsolete_reason(http::int_to_status(static_cast<unsigned>(reply.status)));
        _out.clear();
        _out += _version == 10 ? "HTTP/1.0 " : "HTTP/1.1 ";
        _out += std::to_string(reply.status);
        _out += ' ';
        _out.append(reason.data(), reason.size());
        _out += "\r\nContent-Type: ";
        _out += kJsonType;
        _out += "\r\nDate: ";
        _out += httpDate();
        _out += "\r\n";
        for (const auto& [name, value] : reply.headers) {
            _out.append(name.constData(), static_cast<std::size_t>(name.size()));
            _out += ": ";
            _out.append(value.constData(), static_cast<std::size_t>(value.size()));
            _out += "\r\n";
        }
        _out += "Content-Length: ";
        _out += std::to_string(reply.body.size());
        if (!keepAlive && _version != 10)
            _out += "\r\nConnection: close";
        else if (keepAlive && _version == 10)
            _out += "\r\nConnection: keep-alive";
        _out += "\r\n\r\n";
        if (!_headOnly)
            _out.append(reply.body.constData(), static_cast<std::size_t>(reply.body.size()));
        setDeadline(_server.now() + nanos(settings().writeTimeout));
        asio::async_write(_socket, asio::buffer(_out),
                          [self = shared_from_this(), keepAlive, closeAfter](beast::error_code ec, std::size_t) {
                              if (ec)
                                  return self->close();
                              if (closeAfter)
                                  return self->drainAndClose();
                              if (!keepAlive)
                                  return self->shutdown();
                              self->awaitNextRequest();
                          });
    }

    // The next request's clock starts with its first byte.
    void awaitNextRequest()
    {
        if (_buffer.size() > 0) {
            _requestStart = _server.now();
            return readHeader();
        }
        setDeadline(_server.now() + nanos(settings().idleTimeout));
        _socket.async_read_some(_buffer.prepare(4096),
                                [self = shared_from_this()](beast::error_code ec, std::size_t bytes) {
                                    if (ec)
                                        return self->close();
                                    self->_buffer.commit(bytes);
                                    self->_requestStart = self->_server.now();
                                    self->readHeader();
                                });
    }

    void shutdown()
    {
        beast::error_code ignored;
        _socket.shutdown(tcp::socket::shutdown_send, ignored);
        close();
    }

    // Closing with unread bytes pending would reset the connection and could
    // destroy the answer before the client reads it: read a little first.
    void drainAndClose()
    {
        beast::error_code ignored;
        _socket.shutdown(tcp::socket::shutdown_send, ignored);
        _drained = 0;
        setDeadline(_server.now() + nanos(kDrainTime));
        drainSome();
    }

    void drainSome()
    {
        _buffer.clear();
        _socket.async_read_some(_buffer.prepare(std::size_t{16} * 1024),
                                [self = shared_from_this()](beast::error_code ec, std::size_t bytes) {
                                    self->_drained += bytes;
                                    if (ec || self->_drained > kDrainLimit)
                                        return self->close();
                                    self->drainSome();
                                });
    }

    void close()
    {
        // The sweep holds the same mutex while it uses descriptors, so once this returns it is
        // done with ours. The place in the limits is given back later, by the destructor.
        _server.deadlines.remove(this);
        beast::error_code ignored;
        _socket.close(ignored);
    }

    Socket _socket;
    const int _descriptor;
    beast::flat_buffer _buffer;
    std::optional<http::request_parser<http::string_body>> _parser;
    // Engaged by read() for each request, before any later step runs.
    http::request_parser<http::string_body>& parser() { return *_parser; } // NOLINT(bugprone-unchecked-optional-access)
    std::string _out;
    Shared& _server;
    std::string _client;
    bool _fromProxy = false;
    std::atomic<std::int64_t> _deadline{kNever};
    std::int64_t _requestStart = 0;
    unsigned _version = 11;
    bool _keepAlive = true;
    bool _headOnly = false;
    std::size_t _drained = 0;
    std::string _logMethod, _logPath;
};

void Deadlines::sweep(std::int64_t now)
{
    std::lock_guard guard(_mutex);
    for (Session* session : _sessions)
        session->expireIfDue(now);
}

// How often the deadlines are looked at: a quarter of the shortest, within 10 to 250 ms.
std::chrono::milliseconds sweepPeriod(const HttpServer::Settings& s)
{
    const auto shortest = std::min({s.headerDeadline, s.bodyDeadline, s.idleTimeout, s.writeTimeout,
                                    std::chrono::duration_cast<std::chrono::milliseconds>(kDrainTime)});
    // kDrainTime alone gives 1000 / 4 = 250 ms, so longer settings change nothing. A shortest
    // deadline of 20 ms gives 5 and is raised to 10. A connection can outlast its deadline by
    // about one period.
    return std::clamp(shortest / 4, std::chrono::milliseconds(10), std::chrono::milliseconds(250));
}

} // namespace

class HttpServer::Impl {
public:
    explicit Impl(const Settings& requested)
        : shared(requested)
        , ioc(shared.settings.networkThreads)
        , acceptor(asio::make_strand(ioc))
        , acceptPause(acceptor.get_executor())
        , sweepTimer(ioc)
    {
    }

    void accept();
    void onAccepted(Socket socket);
    void refuseConnection(Socket socket);
    void sweep();

    // Declared before the context: sessions still queued in it give their
    // place back to the limits when it is destroyed.
    Shared shared;
    asio::io_context ioc;
    // Runs on a strand, shared with acceptPause, so accepting, pausing and the close from stop()
    // do not overlap although several threads serve the context.
    tcp::acceptor acceptor;
    asio::steady_timer acceptPause;
    asio::steady_timer sweepTimer;
    std::atomic<bool> running{false};
};

void HttpServer::Impl::sweep()
{
    sweepTimer.expires_after(sweepPeriod(shared.settings));
    sweepTimer.async_wait([this](beast::error_code ec) {
        if (ec)
            return;
        shared.deadlines.sweep(shared.now());
        sweep();
    });
}

void HttpServer::Impl::accept()
{
    // New sockets get the context's own executor instead of the acceptor's strand, so connections
    // spread over all network threads.
    acceptor.async_accept(ioc.get_executor(), [this](beast::error_code ec, Socket socket) {
        // A closed acceptor ends the loop here; other errors, such as a client that gave up early,
        // fall through to the next accept.
        if (!acceptor.is_open())
            return;
        if (ec == asio::error::no_descriptors || ec == asio::error::no_buffer_space || ec == asio::error::no_memory) {
            // Out of descriptors: let connections end before accepting again.
            acceptPause.expires_after(std::chrono::milliseconds(50));
            acceptPause.async_wait([this](beast::error_code) { accept(); });
            return;
        }
        if (!ec)
            onAccepted(std::move(socket));
        accept();
    });
}

void HttpServer::Impl::onAccepted(Socket socket)
{
    beast::error_code ec;
    const tcp::endpoint peer = socket.remote_endpoint(ec);
    if (ec)
        return;
    socket.set_option(tcp::no_delay(true), ec);
    std::string client = clientOf(peer.address());
    const bool fromProxy = shared.isProxy(peer.address());
    if (!shared.limits.admit(client, !fromProxy))
        return refuseConnection(std::move(socket));
    std::make_shared<Session>(std::move(socket), shared, std::move(client), fromProxy)->start();
}

void HttpServer::Impl::refuseConnection(Socket socket)
{
    // A few hundred bytes: the kernel takes them at once, whether the client reads or not.
    auto refused = std::make_shared<Socket>(std::move(socket));
    // The handler's shared pointer keeps the socket open until the write ends, and the text is
    // static, so both outlive this call.
    asio::async_write(*refused, asio::buffer(connectionRefusal()), [refused](beast::error_code, std::size_t) {
        beast::error_code ignored;
        refused->shutdown(tcp::socket::shutdown_send, ignored);
        refused->close(ignored);
    });
}

HttpServer::HttpServer(const Settings& settings)
    : _impl(std::make_unique<Impl>(settings))
{
}

// stop() does not wait for the threads, and run() works on _impl to its end, so run() must have
// returned before the server is destroyed.
HttpServer::~HttpServer()
{
    stop();
}

void HttpServer::get(const char* pattern, Handler handler, Dispatch dispatch)
{
    _impl->shared.router.add("GET", pattern, std::move(handler), dispatch);
}

void HttpServer::get(const char* pattern, Handler handler, FastPath fastPath)
{
    // A route with a fast path is a worker route: the fast path is tried on the network thread
    // first, and the handler runs when it yields no reply.
    _impl->shared.router.add("GET", pattern, std::move(handler), Dispatch::Worker, std::move(fastPath));
}

void HttpServer::post(const char* pattern, Handler handler, Dispatch dispatch)
{
    _impl->shared.router.add("POST", pattern, std::move(handler), dispatch);
}

std::vector<std::pair<std::string, std::string>> HttpServer::routes() const
{
    return _impl->shared.router.routes();
}

// Returns the port in use, or -1. With port 0 the system picks a free one, and the return value
// tells which.
int HttpServer::bind(const QString& host, int port)
{
    beast::error_code ec;
    tcp::resolver resolver(_impl->ioc);
    const auto endpoints = resolver.resolve(host.toStdString(), std::to_string(port),
                                            tcp::resolver::passive | tcp::resolver::numeric_service, ec);
    if (ec || endpoints.empty())
        return -1;
    // Only the first address the name resolves to is tried.
    const tcp::endpoint endpoint = endpoints.begin()->endpoint();
    tcp::acceptor& acceptor = _impl->acceptor;
    acceptor.open(endpoint.protocol(), ec);
    if (!ec)
        acceptor.set_option(asio::socket_base::reuse_address(true), ec);
    if (!ec)
        acceptor.bind(endpoint, ec);
    if (!ec)
        acceptor.listen(1024, ec);
    if (ec) {
        // Leaves the acceptor closed after a failed step, which run() checks for.
        acceptor.close(ec);
        return -1;
    }
    return acceptor.local_endpoint().port();
}

bool HttpServer::run()
{
    Impl& impl = *_impl;
    // A stopped context is not restarted, so a server runs once; a stop() before run() makes it
    // return false.
    if (!impl.acceptor.is_open() || impl.ioc.stopped())
        return false;
    const Settings& settings = impl.shared.settings;
    // Made before the first connection can be accepted, because dispatch() uses the pointer
    // without a check.
    impl.shared.workers = std::make_unique<WorkerPool>(settings.workerThreads, settings.maxQueuedRequests);
    // No thread serves the context yet, so this just queues the first accept on the strand.
    asio::dispatch(impl.acceptor.get_executor(), [&impl] { impl.accept(); });
    impl.sweep();
    const auto serve = [&impl] {
        for (;;) {
            try {
                // An exception from a handler leaves ioc.run() but does not stop the context; the
                // loop goes back in, so the thread is not lost.
                impl.ioc.run();
                return;
            } catch (const std::exception& error) {
                std::fprintf(stderr, "[server] network thread: %s\n", error.what());
            }
        }
    };
    impl.running = true;
    std::vector<std::thread> threads;
    // Starts at 1 because the calling thread serves as well.
    for (int i = 1; i < settings.networkThreads; ++i)
        threads.emplace_back(serve);
    serve();
    for (std::thread& thread : threads)
        thread.join();
    beast::error_code ignored;
    // The network threads have ended, so the acceptor can be closed without its strand. A reply
    // posted by a worker from now on stays queued and is not sent.
    impl.acceptor.close(ignored);
    impl.shared.workers->stop();
    impl.running = false;
    return true;
}

void HttpServer::stop()
{
    Impl& impl = *_impl;
    // The close goes through the strand because accept() may be running there. The context may
    // stop before it gets its turn, in which case run() closes the acceptor.
    asio::dispatch(impl.acceptor.get_executor(), [&impl] {
        beast::error_code ignored;
        impl.acceptor.close(ignored);
        impl.acceptPause.cancel();
    });
    // Makes the network threads return without waiting for open connections, so requests in
    // progress may go unanswered.
    impl.ioc.stop();
}

bool HttpServer::isRunning() const
{
    return _impl->running;
}

void HttpServer::sweepDeadlines()
{
    _impl->shared.deadlines.sweep(_impl->shared.now());
}

std::size_t HttpServer::queuedRequests() const
{
    const auto& workers = _impl->shared.workers;
    return workers ? workers->queued() : 0;
}

} // namespace server
