#pragma once

#include <QString>
#include <QUrl>

#include <QCoroTask>

#include <optional>
#include <utility>

class HttpClient;

// The user's country from the IP-geolocation service, asked at most once a week.
class CountryDetectionService {
public:
    static CountryDetectionService& instance();

    // Asks the IP-geolocation service at `geoUrl` through `http`.
    CountryDetectionService(HttpClient& http, QUrl geoUrl)
        : _http(http)
        , _geoUrl(std::move(geoUrl))
    {
    }

    static constexpr qint64 kMaxAgeMs = 604'800'000; // 7 days

    QCoro::Task<std::optional<QString>> detectCountryIfNeeded();
    QCoro::Task<std::optional<QString>> detectCountry();
    std::optional<QString> getCachedCountry();
    // Countries with a national millionaire game: PT, ES, GB, FR (exact).
    static bool hasMillionaireGame(const std::optional<QString>& code);

private:
    HttpClient& _http;
    QUrl _geoUrl;
};
