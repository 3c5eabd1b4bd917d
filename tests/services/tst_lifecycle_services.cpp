#include "platform/app_config.h"
#include "platform/browser.h"
#include "platform/clock.h"
#include "platform/preferences_store.h"
#include "services/api_service.h"
#include "services/app_services.h"
#include "services/country_detection_service.h"
#include "services/version_service.h"
#include "support/fake_backend.h"
#include "support/isolated_profile.h"
#include "support/log_capture.h"
#include "support/test_environment.h"

#include <QNetworkProxy>
#include <QScopeGuard>
#include <QTest>

#include <QCoroTask>

namespace {

// Accepts every URL and only records it, so a refusal seen in a test must come from the service's
// own check and not from the browser.
class RecordingBrowser final : public Browser {
public:
    QList<QUrl> opened;
    bool canOpen(const QUrl&) override { return true; }
    bool open(const QUrl& url) override
    {
        opened.append(url);
        return true;
    }
};

// Inserts appVersion as raw JSON without quoting it, so callers can pass an object or the bare
// word null.
QByteArray health(const QByteArray& appVersion)
{
    return R"({"status":"ok","app_version":)" + appVersion + "}";
}

// 24 * 60 * 60 * 1000 milliseconds, the unit in which the last detection is stored.
constexpr qint64 kDayMs = 86'400'000;

} // namespace

// Country detection, the heartbeat and the version check.
class TestLifecycleServices : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // Cache ages are measured from this moment, so the day counts in the detection rows are
        // exact.
        TestEnvironment::pinClock(TestEnvironment::utc(2026, 12, 15, 12, 0));
        _backend = std::make_unique<FakeBackend>();
        _profile = std::make_unique<IsolatedProfile>(_backend->url());
    }
    void cleanup()
    {
        _profile.reset();
        _backend.reset();
        TestEnvironment::releaseClock();
        // Drops a recorder installed by a test, so that later tests do not keep using it.
        Browser::setInstance(nullptr);
    }

    // A cached country is returned without a request at 6 days (518,400,000 ms) but not at 8
    // (691,200,000 ms); a week is 604,800,000 ms. When an expired entry cannot be refreshed, the
    // caller gets no country, yet the old one remains readable through getCachedCountry.
    void detectionIsCachedForAWeek_data()
    {
        QTest::addColumn<int>("ageDays"); // -1: nothing cached
        QTest::addColumn<bool>("reachable");
        QTest::addColumn<QString>("expected"); // empty: none
        QTest::addColumn<bool>("asked");
        QTest::addColumn<QString>("cachedAfter");
        QTest::newRow("first run, no network") << -1 << false << "" << true << "";
        QTest::newRow("first run") << -1 << true << "PT" << true << "PT";
        QTest::newRow("6 days old") << 6 << true << "ES" << false << "ES";
        QTest::newRow("8 days old") << 8 << true << "PT" << true << "PT";
        QTest::newRow("8 days old, no network") << 8 << false << "" << true << "ES";
    }
    void detectionIsCachedForAWeek()
    {
        QFETCH(int, ageDays);
        QFETCH(bool, reachable);
        QFETCH(QString, expected);
        QFETCH(bool, asked);
        QFETCH(QString, cachedAfter);
        // The clock counts microseconds and the preference holds milliseconds, hence the division.
        const qint64 now = Clock::current().nowMicros() / 1000;
        if (ageDays >= 0) {
            // The cached country is ES while the backend answers PT, so the result tells which
            // source was used.
            PreferencesStore::instance().setString(QStringLiteral("detected_country_code"), QStringLiteral("ES"));
            PreferencesStore::instance().setInt(QStringLiteral("last_country_detection"), now - ageDays * kDayMs);
        }
        if (reachable) {
            _backend->on("GET", "/json", FakeBackend::json(200, R"({"countryCode":"PT"})"));
        } else {
            FakeBackend::Reply drop;
            // Dropping the connection stands for a missing network, yet the attempt is still
            // recorded, so "asked" can be true in the unreachable rows.
            drop.closeWithoutAnswer = true;
            _backend->on("GET", "/json", drop);
        }
        const auto code = QCoro::waitFor(CountryDetectionService::instance().detectCountryIfNeeded());
        QCOMPARE(code.value_or(QString()), expected);
        QCOMPARE(!_backend->requests().isEmpty(), asked);
        if (asked) {
            QCOMPARE(_backend->requests().first().target, QByteArray("/json?fields=countryCode"));
            QVERIFY(!_backend->requests().first().hasHeader("X-Device-ID"));
        }
        // A failed detection leaves the cache as it was.
        QCOMPARE(CountryDetectionService::instance().getCachedCountry().value_or(QString()), cachedAfter);
    }

    void detectionFailureIsLogged()
    {
        // The code arrives as a number instead of a string. A well-formed answer with the wrong
        // type is handled like a failed lookup: no value, one log line and nothing cached.
        _backend->on("GET", "/json", FakeBackend::json(200, R"({"countryCode":620})"));
        LogCapture log;
        QVERIFY(!QCoro::waitFor(CountryDetectionService::instance().detectCountry()));
        QCOMPARE(log.linesStartingWith(QStringLiteral("[CountryDetection] Erro ao detectar país: ")).size(), 1);
        QVERIFY(!CountryDetectionService::instance().getCachedCountry());
    }

    // The geolocation request carries nothing secret: a plain-http provider on
    // another host is asked. The backend at such an address stays refused.
    void plainHttpGeolocationProviderIsAsked()
    {
        AppConfig config = AppConfig::instance();
        config.geoUrl = QUrl(QStringLiteral("http://geo.example.test"));
        config.backendUrl = QUrl(QStringLiteral("http://api.example.test"));
        AppConfig::setInstance(config);
        AppServices::resetForTests();
        // The fake answers as the proxy of every request, whatever its host.
        QNetworkProxy::setApplicationProxy(
            QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), _backend->url().port()));
        const auto noProxy = qScopeGuard([] { QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy); });
        _backend->on("GET", "http://geo.example.test/json", FakeBackend::json(200, R"({"countryCode":"FR"})"));

        ApiService::instance().setUserEmail(QStringLiteral("ana@exemplo.pt"));
        ApiService::instance().setDeviceId(QStringLiteral("qv_1_2"));
        QCoro::waitFor(ApiService::instance().sendHeartbeat());
        const auto code = QCoro::waitFor(CountryDetectionService::instance().detectCountryIfNeeded());
        QCOMPARE(code.value_or(QString()), QStringLiteral("FR"));

        QCOMPARE(_backend->requests().size(), 1);
        const FakeBackend::Request& request = _backend->requests().constFirst();
        QCOMPARE(request.target, QByteArray("http://geo.example.test/json?fields=countryCode"));
        for (const char* secret : {"Authorization", "X-API-Key", "X-User-Email", "X-Device-ID", "Cookie"}) {
            QVERIFY2(!request.hasHeader(secret), secret);
        }
        QCOMPARE(CountryDetectionService::instance().getCachedCountry().value_or(QString()), QStringLiteral("FR"));
    }

    // The lookup takes exact upper-case codes: "GB" matches, while "UK" and "gb" do not. An absent
    // code yields false as well.
    void millionaireCountries_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("has");
        QTest::newRow("GB") << "GB" << true;
        QTest::newRow("PT") << "PT" << true;
        QTest::newRow("UK") << "UK" << false;
        QTest::newRow("gb") << "gb" << false;
        QTest::newRow("DE") << "DE" << false;
    }
    void millionaireCountries()
    {
        QFETCH(QString, code);
        QFETCH(bool, has);
        QCOMPARE(CountryDetectionService::hasMillionaireGame(code), has);
        QVERIFY(!CountryDetectionService::hasMillionaireGame(std::nullopt));
    }

    void heartbeatCarriesTheCurrentIdentity()
    {
        _backend->on("POST", "/api/heartbeat", FakeBackend::json(200, "{}"));
        ApiService& api = ApiService::instance();
        // Sent before any identity is set: both fields go out as empty strings instead of being
        // left out. The second heartbeat shows that the values are read at sending time.
        QCoro::waitFor(api.sendHeartbeat());
        api.setUserEmail(QStringLiteral("ana@exemplo.pt"));
        api.setDeviceId(QStringLiteral("qv_1_2"));
        QCoro::waitFor(api.sendHeartbeat());
        QCOMPARE(_backend->requests()[0].body, QByteArray(R"({"email":"","device_id":"","platform":"windows"})"));
        QCOMPARE(_backend->requests()[1].body,
                 QByteArray(R"({"email":"ana@exemplo.pt","device_id":"qv_1_2","platform":"windows"})"));
    }

    // Parts compare as numbers, so 9 is below 10 although it sorts after it as text. A missing
    // part counts as 0 and only three parts are looked at. In "2.5.9+12" the third part is "9+12",
    // which is not a number and becomes 0, making it equal to 2.5.0.
    void versionComparison_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<int>("expected");
        QTest::newRow("by number") << "2.5.9"
                                   << "2.5.10" << -1;
        QTest::newRow("missing part") << "2.6"
                                      << "2.6.0" << 0;
        QTest::newRow("newer installed") << "3.0.0"
                                         << "2.9.9" << 1;
        QTest::newRow("fourth part ignored") << "2.5.9"
                                             << "2.5.9.1" << 0;
        QTest::newRow("build suffix is zero") << "2.5.9+12"
                                              << "2.5.0" << 0;
    }
    void versionComparison()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, expected);
        QCOMPARE(VersionService::_compareVersions(a, b), expected);
    }

    // An update is offered only for a newer version in a well-formed description: a missing
    // minimum_version or a force_update given as text suppresses the offer, even with 9.0.0
    // available.
    void updateCheck_data()
    {
        QTest::addColumn<QByteArray>("appVersion");
        QTest::addColumn<bool>("offered");
        QTest::newRow("newer") << QByteArray(R"({"latest_version":"9.0.0","minimum_version":"1.0.0",)"
                                             R"("update_url_windows":null,"changelog":["a","b"]})")
                               << true;
        // The version macro is joined between two raw literals, so this row follows the built
        // version without being edited.
        QTest::newRow("same") << QByteArray(R"({"latest_version":")" QUINTARA_VERSION R"(","minimum_version":"1"})")
                              << false;
        QTest::newRow("minimum missing") << QByteArray(R"({"latest_version":"9.0.0"})") << false;
        QTest::newRow("force update mistyped")
            << QByteArray(R"({"latest_version":"9.0.0","minimum_version":"1","force_update":"yes"})") << false;
        QTest::newRow("no app_version") << QByteArray("null") << false;
    }
    void updateCheck()
    {
        QFETCH(QByteArray, appVersion);
        QFETCH(bool, offered);
        _backend->on("GET", "/health", FakeBackend::json(200, health(appVersion)));
        const auto info = QCoro::waitFor(VersionService::instance().checkForUpdates());
        QCOMPARE(info.has_value(), offered);
        // Only the "newer" row gets here, which is why the expected values can be fixed. Its null
        // update_url_windows is read as an empty string, not as an error.
        if (info) {
            QCOMPARE(info->currentVersion, QStringLiteral(QUINTARA_VERSION));
            QCOMPARE(info->latestVersion, QStringLiteral("9.0.0"));
            QCOMPARE(info->updateUrlWindows, QString());
            QCOMPARE(info->changelog, QStringList({"a", "b"}));
        }
    }

    void downloadOpensOnlyWebAddresses()
    {
        // The test keeps its own shared pointer so that it can read the recorded URLs after
        // handing the browser over.
        auto browser = std::make_shared<RecordingBrowser>();
        Browser::setInstance(browser);
        QVERIFY(VersionService::instance().openDownloadUrl(QStringLiteral("https://quintara.example/download")));
        QVERIFY(!VersionService::instance().openDownloadUrl(QString()));
        QVERIFY(!VersionService::instance().openDownloadUrl(QStringLiteral("file:///C:/Windows/System32/cmd.exe")));
        QVERIFY(!VersionService::instance().openDownloadUrl(QStringLiteral("javascript:alert(1)")));
        // Only the https address reached the browser; the empty, file and javascript ones were
        // rejected before any call to open.
        QCOMPARE(browser->opened.size(), 1);
    }

private:
    std::unique_ptr<FakeBackend> _backend;
    std::unique_ptr<IsolatedProfile> _profile;
};

QTEST_GUILESS_MAIN(TestLifecycleServices)
#include "tst_lifecycle_services.moc"
