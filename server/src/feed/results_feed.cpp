#include "feed/results_feed.h"

#include "storage/csv_table.h"
#include "storage/database.h"
#include "storage/draw_importer.h"
#include "storage/draw_store.h"
#include "storage/meta.h"

#include <QFile>
#include <QJsonArray>
#include <QRegularExpression>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

#include <algorithm>
#include <cstdio>
#include <map>
#include <sys/socket.h>
#include <sys/time.h>

namespace server {

namespace {

namespace net = boost::asio;
namespace ssl = boost::asio::ssl;
namespace beast = boost::beast;
namespace http = boost::beast::http;
using tcp = boost::asio::ip::tcp;

constexpr std::uint64_t kMaxBody = 16ull * 1024 * 1024;
constexpr int kTimeoutSeconds = 30;
constexpr int kFirstRetrySeconds = 600;
constexpr int kLongestRetrySeconds = 6 * 3600;
constexpr int kResultHour = 21; // an hour after the 20:00 draw

const QStringList kColumns = {
    QStringLiteral("draw_date"), QStringLiteral("draw_number"),  QStringLiteral("draw_number_in_year"),
    QStringLiteral("n1"),        QStringLiteral("n2"),           QStringLiteral("n3"),
    QStringLiteral("n4"),        QStringLiteral("n5"),           QStringLiteral("s1"),
    QStringLiteral("s2"),        QStringLiteral("jackpot_euros")};

bool isLoopbackHost(const QString& host)
{
    static const QRegularExpression ipv4(QStringLiteral("^127\\.\\d{1,3}\\.\\d{1,3}\\.\\d{1,3}$"));
    return host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0 || ipv4.match(host).hasMatch() ||
           host == QLatin1String("::1");
}

// Blocking reads, writes and connects give up after kTimeoutSeconds.
void limitWaits(tcp::socket& socket)
{
    timeval limit{kTimeoutSeconds, 0};
    ::setsockopt(socket.native_handle(), SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    ::setsockopt(socket.native_handle(), SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
}

template <class Stream>
std::optional<QByteArray> exchange(Stream& stream, const std::string& host, const std::string& target, QString* error)
{
    http::request<http::empty_body> request{http::verb::get, target, 11};
    request.set(http::field::host, host);
    request.set(http::field::user_agent, "quintara-server results feed");
    request.set(http::field::connection, "close");
    http::write(stream, request);
    beast::flat_buffer buffer;
    http::response_parser<http::string_body> parser;
    parser.body_limit(kMaxBody);
    http::read(stream, buffer, parser);
    const auto& response = parser.get();
    if (response.result_int() != 200) {
        *error = QStringLiteral("the source answered %1").arg(response.result_int());
        return std::nullopt;
    }
    return QByteArray::fromStdString(response.body());
}

std::optional<QByteArray> fetchUrl(const QUrl& url, QString* error)
{
    const bool secure = url.scheme() == QLatin1String("https");
    const std::string host = url.host().toStdString();
    const std::string port = std::to_string(url.port(secure ? 443 : 80));
    QByteArray target = url.path(QUrl::FullyEncoded).toUtf8();
    if (target.isEmpty())
        target = "/";
    if (url.hasQuery())
        target += '?' + url.query(QUrl::FullyEncoded).toUtf8();
    try {
        net::io_context io;
        tcp::resolver resolver(io);
        const auto endpoints = resolver.resolve(host, port);
        tcp::socket socket(io);
        boost::system::error_code failure = net::error::host_not_found;
        for (const auto& entry : endpoints) {
            boost::system::error_code ignored;
            socket.close(ignored);
            socket.open(entry.endpoint().protocol());
            limitWaits(socket);
            failure = socket.connect(entry.endpoint(), failure);
            if (!failure)
                break;
        }
        if (failure) {
            *error = QStringLiteral("cannot connect: %1").arg(QString::fromStdString(failure.message()));
            return std::nullopt;
        }
        if (!secure)
            return exchange(socket, host, target.toStdString(), error);
        ssl::context context(ssl::context::tls_client);
        context.set_default_verify_paths();
        context.set_verify_mode(ssl::verify_peer);
        ssl::stream<tcp::socket> stream(std::move(socket), context);
        // The server name for the handshake (what SSL_set_tlsext_host_name does).
        SSL_ctrl(stream.native_handle(), SSL_CTRL_SET_TLSEXT_HOSTNAME, TLSEXT_NAMETYPE_host_name,
                 static_cast<void*>(const_cast<char*>(host.c_str())));
        stream.set_verify_callback(ssl::host_name_verification(host));
        stream.handshake(ssl::stream_base::client);
        return exchange(stream, host, target.toStdString(), error);
    } catch (const std::exception& failure) {
        *error = QString::fromStdString(failure.what());
        return std::nullopt;
    }
}

QString ballsText(const Draw& draw)
{
    QStringList parts;
    for (int n : draw.numbers)
        parts << QString::number(n);
    return parts.join(u' ') + QStringLiteral(" + %1 %2").arg(draw.stars[0]).arg(draw.stars[1]);
}

bool sameDraw(const Draw& stored, const Draw& fed)
{
    return stored.date == fed.date && stored.numberInYear == fed.numberInYear && stored.numbers == fed.numbers &&
           stored.stars == fed.stars &&
           (!stored.jackpotEuros || !fed.jackpotEuros || *stored.jackpotEuros == *fed.jackpotEuros);
}

bool isDrawDay(const QDate& day)
{
    return day.dayOfWeek() == Qt::Tuesday || day.dayOfWeek() == Qt::Friday;
}

QDateTime expectedAt(const QDate& day)
{
    return QDateTime(day, QTime(kResultHour, 0));
}

// The last draw whose result is expected by now.
QDate lastExpectedDraw(const QDateTime& now)
{
    for (QDate day = now.date(); day >= now.date().addDays(-7); day = day.addDays(-1)) {
        if (isDrawDay(day) && expectedAt(day) <= now)
            return day;
    }
    return {};
}

bool isBehind(const QDateTime& now, const QDate& newestStored)
{
    return !newestStored.isValid() || newestStored < lastExpectedDraw(now);
}

} // namespace

std::optional<ResultsSource> ResultsSource::parse(const QString& text, QString* error)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) {
        *error = QStringLiteral("the results source is empty");
        return std::nullopt;
    }
    ResultsSource source;
    if (trimmed.startsWith(u'/')) {
        source.path = trimmed;
        return source;
    }
    const QUrl url(trimmed, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty()) {
        *error = QStringLiteral("the results source must be an absolute file path or an https address");
        return std::nullopt;
    }
    if (url.scheme() == QLatin1String("https") ||
        (url.scheme() == QLatin1String("http") && isLoopbackHost(url.host()))) {
        source.url = url;
        return source;
    }
    *error = url.scheme() == QLatin1String("http")
                 ? QStringLiteral("plain http is allowed only to this machine; use https for %1").arg(url.host())
                 : QStringLiteral("the results source must be an absolute file path or an https address");
    return std::nullopt;
}

std::optional<QByteArray> fetchResults(const ResultsSource& source, QString* error)
{
    if (!source.isFile())
        return fetchUrl(source.url, error);
    QFile file(source.path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read %1: %2").arg(source.path, file.errorString());
        return std::nullopt;
    }
    if (file.size() > static_cast<qint64>(kMaxBody)) {
        *error = QStringLiteral("%1 is larger than 16 MB").arg(source.path);
        return std::nullopt;
    }
    return file.readAll();
}

FeedOutcome applyResults(Database& db, const QByteArray& csv)
{
    FeedOutcome outcome;
    const CsvTable table = CsvTable::parse(QString::fromUtf8(csv));
    outcome.rows = static_cast<int>(table.rows().size());
    QStringList missing;
    for (const QString& column : kColumns) {
        if (!table.hasColumn(column))
            missing << column;
    }
    if (!missing.isEmpty()) {
        outcome.errors << QStringLiteral("line 1: missing columns: %1").arg(missing.join(QStringLiteral(", ")));
        return outcome;
    }
    std::vector<Draw> fed;
    for (int i = 0; i < outcome.rows; ++i) {
        QString error;
        if (auto draw = DrawImporter::parseRow(table, i, &error))
            fed.push_back(*draw);
        else if (outcome.errors.size() < 20)
            outcome.errors
                << QStringLiteral("line %1: %2").arg(table.rows()[static_cast<std::size_t>(i)].line).arg(error);
    }
    if (!outcome.errors.isEmpty())
        return outcome;
    std::map<int, Draw> stored;
    for (Draw& draw : DrawStore(db).loadDraws())
        stored.emplace(draw.drawNumber, std::move(draw));
    std::vector<Draw> fresh;
    for (const Draw& draw : fed) {
        const auto held = stored.find(draw.drawNumber);
        if (held == stored.end()) {
            fresh.push_back(draw);
        } else if (!sameDraw(held->second, draw)) {
            outcome.disagreements << QStringLiteral("draw %1 (%2): stored %3, source %4 (%5)")
                                         .arg(draw.drawNumber)
                                         .arg(held->second.date.toString(Qt::ISODate), ballsText(held->second),
                                              ballsText(draw), draw.date.toString(Qt::ISODate));
        }
    }
    if (fresh.empty())
        return outcome;
    try {
        db.transaction([&] {
            auto insert = db.prepare("INSERT INTO draws (draw_number, draw_date, number_in_year, n1, n2, n3, n4, n5, "
                                     "s1, s2, jackpot_euros, machine, ball_set) "
                                     "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
            for (const Draw& draw : fresh) {
                insert.reset();
                insert.bind(1, draw.drawNumber).bind(2, draw.date.toString(Qt::ISODate)).bind(3, draw.numberInYear);
                for (int i = 0; i < 5; ++i)
                    insert.bind(4 + i, draw.numbers[static_cast<std::size_t>(i)]);
                insert.bind(9, draw.stars[0]).bind(10, draw.stars[1]);
                insert.bind(11, draw.jackpotEuros).bind(12, draw.machine).bind(13, draw.ballSet);
                insert.run();
            }
            Meta::bumpDataRevision(db);
        });
        outcome.added = static_cast<int>(fresh.size());
    } catch (const DbError& failure) {
        outcome.errors << QString::fromStdString(failure.what());
    }
    return outcome;
}

std::chrono::seconds delayUntilNextCheck(const QDateTime& now, const QDate& newestStored, int triesBehind)
{
    QDate next = now.date();
    while (!isDrawDay(next) || expectedAt(next) <= now)
        next = next.addDays(1);
    const qint64 untilNext = std::max<qint64>(60, now.secsTo(expectedAt(next)));
    if (!isBehind(now, newestStored))
        return std::chrono::seconds(untilNext);
    const qint64 backoff =
        std::min<qint64>(kLongestRetrySeconds, qint64(kFirstRetrySeconds) << std::clamp(triesBehind, 0, 10));
    return std::chrono::seconds(std::min(backoff, untilNext));
}

std::chrono::seconds ResultsFeed::check(Database& db, const QDateTime& now)
{
    QString error;
    const std::optional<QByteArray> text = fetchResults(_source, &error);
    FeedOutcome outcome;
    if (text) {
        outcome = applyResults(db, *text);
        if (!outcome.errors.isEmpty())
            error = QStringLiteral("nothing taken from the source: ") + outcome.errors.join(QStringLiteral("; "));
    }
    QDate newest;
    try {
        const std::vector<Draw> draws = DrawStore(db).loadDraws();
        if (!draws.empty())
            newest = draws.back().date;
    } catch (const DbError& failure) {
        error = QString::fromStdString(failure.what());
    }
    if (outcome.added > 0)
        std::fprintf(stderr, "[feed] %d new draws from the results source; newest %s\n", outcome.added,
                     newest.toString(Qt::ISODate).toUtf8().constData());
    for (const QString& line : outcome.disagreements)
        std::fprintf(stderr, "[feed] the results source disagrees, stored draw kept: %s\n", line.toUtf8().constData());
    if (!error.isEmpty())
        std::fprintf(stderr, "[feed] results check failed: %s\n", error.toUtf8().constData());

    std::lock_guard guard(_mutex);
    _lastCheck = now;
    if (outcome.added > 0) {
        _lastAdded = now;
        _addedTotal += outcome.added;
    }
    if (!error.isEmpty())
        _lastFailure = now;
    _failing = !error.isEmpty();
    if (text && outcome.errors.isEmpty())
        _disagreements = outcome.disagreements;
    const std::chrono::seconds delay =
        _failing ? delayUntilNextCheck(now, QDate(), _tries) : delayUntilNextCheck(now, newest, _tries);
    _tries = _failing || isBehind(now, newest) ? _tries + 1 : 0;
    return delay;
}

QJsonObject ResultsFeed::status() const
{
    std::lock_guard guard(_mutex);
    QJsonArray disagreements;
    for (const QString& line : _disagreements)
        disagreements.append(line);
    QJsonObject answer{{QStringLiteral("source"), _source.isFile() ? QStringLiteral("file") : _source.url.scheme()},
                       {QStringLiteral("added"), _addedTotal},
                       {QStringLiteral("disagreements"), disagreements}};
    answer.insert(QStringLiteral("last_check"),
                  _lastCheck.isValid() ? QJsonValue(_lastCheck.toString(Qt::ISODate)) : QJsonValue());
    answer.insert(QStringLiteral("last_added"),
                  _lastAdded.isValid() ? QJsonValue(_lastAdded.toString(Qt::ISODate)) : QJsonValue());
    // What failed is in the service's log; the public answer says only that and when.
    answer.insert(QStringLiteral("failing"), _failing);
    answer.insert(QStringLiteral("last_failure"),
                  _lastFailure.isValid() ? QJsonValue(_lastFailure.toString(Qt::ISODate)) : QJsonValue());
    return answer;
}

} // namespace server
