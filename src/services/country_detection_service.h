#pragma once

#include <QString>

#include <QCoroTask>

#include <optional>

// The user's country from the IP-geolocation service, asked at most once a week.
class CountryDetectionService {
public:
    static constexpr qint64 kMaxAgeMs = 604'800'000; // 7 days

    static QCoro::Task<std::optional<QString>> detectCountryIfNeeded();
    static QCoro::Task<std::optional<QString>> detectCountry();
    static std::optional<QString> getCachedCountry();
    // Countries with a national millionaire game: PT, ES, GB, FR (exact).
    static bool hasMillionaireGame(const std::optional<QString>& code);
};
