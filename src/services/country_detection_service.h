#pragma once

#include <QString>

#include <QCoroTask>

#include <optional>

// The user's country from the IP-geolocation service, asked at most once a week.
class CountryDetectionService {
public:
    static CountryDetectionService& instance();
    // Test seam: the next instance() starts afresh.
    static void resetForTests();

    static constexpr qint64 kMaxAgeMs = 604'800'000; // 7 days

    QCoro::Task<std::optional<QString>> detectCountryIfNeeded();
    QCoro::Task<std::optional<QString>> detectCountry();
    std::optional<QString> getCachedCountry();
    // Countries with a national millionaire game: PT, ES, GB, FR (exact).
    static bool hasMillionaireGame(const std::optional<QString>& code);
};
