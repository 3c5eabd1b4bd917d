#include "services/country_detection_service.h"

#include "models/m1lhao_rules.h"
#include "models/ordered_record.h"
#include "models/record_reader.h"
#include "platform/clock.h"
#include "services/http_client.h"
#include "services/log_line.h"
#include "services/settings.h"

using namespace std::chrono_literals;

namespace {

qint64 nowMs()
{
    return Clock::current().nowMicros() / 1000;
}

} // namespace

QCoro::Task<std::optional<QString>> CountryDetectionService::detectCountryIfNeeded()
{
    const auto cached = Settings::find(Settings::kDetectedCountry);
    const qint64 detectedAt = Settings::read(Settings::kCountryDetectedAt);
    if (!cached || nowMs() - detectedAt > kMaxAgeMs) {
        co_return co_await detectCountry();
    }
    co_return cached;
}

QCoro::Task<std::optional<QString>> CountryDetectionService::detectCountry()
{
    try {
        // The request carries no credentials, so a plain-http provider will do.
        const QUrl url = publicRequestUrl(_geoUrl, "/json?fields=countryCode");
        const HttpResponse response = co_await _http.send("GET", url, {}, std::nullopt, 5s);
        if (response.status != 200) {
            co_return std::nullopt;
        }
        const QJsonObject answer = requireObject(response.json());
        const auto code = RecordReader(answer).optionalText("countryCode");
        if (!code) {
            co_return std::nullopt;
        }
        Settings::write(Settings::kDetectedCountry, *code);
        Settings::write(Settings::kCountryDetectedAt, nowMs());
        co_return code;
    } catch (const std::exception& error) {
        logLine(QStringLiteral("[CountryDetection] Erro ao detectar país: ") + errorText(error));
    }
    co_return std::nullopt;
}

std::optional<QString> CountryDetectionService::getCachedCountry()
{
    return Settings::find(Settings::kDetectedCountry);
}

bool CountryDetectionService::hasMillionaireGame(const std::optional<QString>& code)
{
    return M1lhaoRules::hasGame(code);
}
